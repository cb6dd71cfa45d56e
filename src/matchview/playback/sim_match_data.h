#pragma once

#include <array>
#include <cstdint>

/// One decoded match frame, as the frame unpacker gives it. Plain values with fixed arrays, so that decoding into one
/// again allocates nothing.
namespace Game::DreyG2ToG3Parse {

enum class PlayerConst : std::int32_t { MAX_PLAYERS_ON_FIELD_PER_TEAM = 11 };

inline constexpr int kPlayersPerTeam = static_cast<int>(PlayerConst::MAX_PLAYERS_ON_FIELD_PER_TEAM);
inline constexpr int kRefereeCount = 3;
inline constexpr int kJointCount = 25;

struct SimVector3 {
    std::array<float, 3> f{};
};

/// x, y, z, w.
struct SimQuaternion {
    std::array<float, 4> f{0, 0, 0, 1};
};

/// Column by column: floats 0 to 3 are the first column, 12 to 14 the translation.
struct SimMatrix44 {
    std::array<float, 16> f{};
};

struct SimBallData {
    SimVector3 position;
    SimQuaternion rotation;
};

struct SimPlayerData {
    std::int32_t id = 0;
    SimVector3 position;
    /// In the order of the joint table, in model space.
    std::array<SimMatrix44, kJointCount> mJointMatrix{};
};

struct SimMatchData {
    /// -1 marks a frame that could not be fetched.
    std::int32_t mTimeStamp = -1;
    std::int32_t mHomePlayerCnt = 0;
    std::int32_t mAwayPlayerCnt = 0;
    SimBallData mBallInfo;
    std::array<SimPlayerData, kPlayersPerTeam> mHomePlayers{};
    std::array<SimPlayerData, kPlayersPerTeam> mAwayPlayers{};
    std::array<SimPlayerData, kRefereeCount> mRefs{};
};

}  // namespace Game::DreyG2ToG3Parse
