#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/bytes.h"

/// The sample's match, played out from a seed: two short halves of 22 players and 3 referees who run, pass and shoot,
/// written as a match stream. The same seed gives the same bytes.
namespace sample {

struct MatchPlan {
    std::uint32_t seed = 7;
    /// Frames a second; time stamps count frames from 1.
    int framesPerSecond = 10;
    int secondsPerHalf = 40;
};

/// A goal as the stream tells it.
struct Goal {
    std::int32_t timeStamp;
    std::int32_t team;
    std::int32_t playerId;
    bool ownGoal;
};

struct PlayedMatch {
    runtime::Bytes stream;
    std::vector<Goal> goals;
    std::int32_t frames = 0;
};

[[nodiscard]] PlayedMatch PlayMatch(const MatchPlan& plan);

}  // namespace sample
