/*
 * Names the JSON fields and event kinds by which the event code reads the stream; names are
 * compared exactly, case included.
 */
#pragma once

#include <string_view>

namespace Game {

/// The keys and names of match events.
struct DreyG2Consts {
    static constexpr std::string_view NameKeyStr = "name";
    static constexpr std::string_view TimeStampKeyStr = "timestamp";
    static constexpr std::string_view HalfKeyStr = "half";
    // This and the next three are values of the name field; an event of another name is kept but
    // sorted into no list.
    static constexpr std::string_view StartHalfKeyStr = "StartHalf";
    static constexpr std::string_view EndHalfKeyStr = "EndHalf";
    static constexpr std::string_view GainPosKeyStr = "GainPossesion";
    static constexpr std::string_view GoalKeyStr = "Goal";
    static constexpr std::string_view IsOwnGoalStr = "IsOwnGoal";
    static constexpr std::string_view PlayerIdKeyStr = "PlayerID";
    static constexpr std::string_view PlayerDbIdKey = "PlayerDBID";
    static constexpr std::string_view TeamIdKeyStr = "TeamID";
};

}  // namespace Game
