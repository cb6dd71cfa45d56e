/*
 * Reads the JSON events that the scan found in the stream and answers questions about them for the
 * time shown. ParseEventJson takes positions and lengths from _eventIdxAndSizeDic, parses the
 * texts that have arrived and sorts them into lists by name. The lookups then search those lists,
 * so they know nothing of an event that has not been parsed yet. ClearEvents empties the parsed
 * results and forgets who holds the ball.
 */
#include <charconv>
#include <limits>

#include "matchview/playback/g2_consts.h"
#include "matchview/playback/g2_file_load.h"

namespace Game {
namespace {

using nlohmann::json;

// The pointer leads into the event and ends with it.
const json* Field(const json& event, std::string_view key) {
    const auto found = event.find(key);
    return found == event.end() ? nullptr : &*found;
}

/// An integer as the event wrote it: a number, or a text of digits.
std::optional<std::int32_t> Integer(const json& event, std::string_view key) {
    const auto* value = Field(event, key);
    if (!value) return std::nullopt;
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    if (value->is_number_float()) {
        const auto number = value->get<double>();
        // Written as a negated range test, so that NaN fails it too; what passes loses its
        // fraction, 12.9 giving 12.
        if (!(number >= std::numeric_limits<std::int32_t>::min() &&
              number <= std::numeric_limits<std::int32_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text has to be digits with at most a leading minus: "12" gives 12, while "12a"
        // and " 12" give nothing.
        if (error == std::errc() && end == text.data() + text.size()) return number;
    }
    return std::nullopt;
}

bool IsName(const json& event, std::string_view name) {
    const auto* value = Field(event, DreyG2Consts::NameKeyStr);
    return value && value->is_string() && value->get_ref<const std::string&>() == name;
}

// A number counts as true when it is not 0, a text when it is 1 or, in whatever case, true; null,
// lists and objects are false.
bool IsTrue(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) {
        auto text = value.get<std::string>();
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text == "true" || text == "1";
    }
    return false;
}

}  // namespace

void DreyG2FileLoad::ClearEvents() {
    _eventJsonDic.clear();
    _startHalfEventData.clear();
    _gainPosEventDic.clear();
    _goalEventData.clear();
    _nowGainBallTime = -1;
    mNowGainBallPlayerId = -1;
    mNowGainBallPlayerQlId = -1;
    mNowGainBallTeamId = -1;
}

void DreyG2FileLoad::ParseEventJson() {
    const auto bytes = Bytes();
    if (bytes.empty()) return;
    for (auto record = _eventIdxAndSizeDic.begin(); record != _eventIdxAndSizeDic.end();) {
        const auto [position, length] = *record;
        if (position <= 0 || length <= 0) {
            record = _eventIdxAndSizeDic.erase(record);
            continue;
        }
        // The bytes have not all come yet, so the record stays for a later call.
        if (!IsUsable(position, length)) {
            ++record;
            continue;
        }
        record = _eventIdxAndSizeDic.erase(record);
        const auto text = bytes.subspan(static_cast<std::size_t>(position), static_cast<std::size_t>(length));
        _eventDataByte.resize(text.size());
        // Each byte above 0x7F becomes one question mark, so that text outside ASCII cannot make
        // the parse fail; its characters are lost.
        std::ranges::transform(text, _eventDataByte.begin(),
                               [](std::uint8_t c) { return c > 0x7F ? '?' : static_cast<char>(c); });
        // A text that does not parse now never will: it is dropped, so that it holds up no later event.
        auto event = json::parse(_eventDataByte, nullptr, false);
        if (!event.is_object() || event.empty()) continue;

        const auto time = Integer(event, DreyG2Consts::TimeStampKeyStr);
        const bool named = Field(event, DreyG2Consts::NameKeyStr) != nullptr;
        if (named && time) {
            if (IsName(event, DreyG2Consts::StartHalfKeyStr) || IsName(event, DreyG2Consts::EndHalfKeyStr)) {
                _startHalfEventData.push_back(event);
            } else if (IsName(event, DreyG2Consts::GainPosKeyStr)) {
                _gainPosEventDic.insert_or_assign(*time, event);
            } else if (IsName(event, DreyG2Consts::GoalKeyStr)) {
                _goalEventData.push_back(event);
            }
        }
        // Moved only now, since the lists above take copies; an event without a name or a time is
        // kept here alone.
        _eventJsonDic.insert_or_assign(position, std::move(event));
    }
}

// Finds the latest StartHalf event not after the given time, a negative time standing for the last
// one shown. With starts at 0 and 3000, time 2999 gives the first and 3000 the second. The pointer
// leads into the stored events and ends with ClearEvents.
const json* DreyG2FileLoad::GetNowTimeHalfJson(std::int32_t fileTimeStamp) const {
    if (_startHalfEventData.empty()) return nullptr;
    if (fileTimeStamp < 0) fileTimeStamp = mLastShowFileTimeStamp;
    if (fileTimeStamp < 0) return nullptr;
    const json* best = nullptr;
    std::int32_t bestTime = 0;
    for (const auto& event : _startHalfEventData) {
        const auto time = Integer(event, DreyG2Consts::TimeStampKeyStr);
        if (!time || !IsName(event, DreyG2Consts::StartHalfKeyStr) || *time > fileTimeStamp) continue;
        if (!best || *time > bestTime) {
            best = &event;
            bestTime = *time;
        }
    }
    return best;
}

// Of several matching EndHalf events the last in the list wins; -1 says that no end is known.
std::int32_t DreyG2FileLoad::GetHalfEndTimeStamp(std::int32_t halfNum) const {
    std::int32_t end = -1;
    for (const auto& event : _startHalfEventData) {
        const auto time = Integer(event, DreyG2Consts::TimeStampKeyStr);
        const auto half = Integer(event, DreyG2Consts::HalfKeyStr);
        if (time && half && IsName(event, DreyG2Consts::EndHalfKeyStr) && *half == halfNum) end = *time;
    }
    return end;
}

const json* DreyG2FileLoad::GetGoalEventJson() const {
    // Widened so that the window cannot overflow. With 100 shown, a goal from 81 to 109 is found,
    // the first in the list winning.
    const auto shown = static_cast<std::int64_t>(mLastShowFileTimeStamp);
    for (const auto& goal : _goalEventData) {
        const auto time = Integer(goal, DreyG2Consts::TimeStampKeyStr);
        if (time && shown - 19 <= *time && *time <= shown + 9) return &goal;
    }
    return nullptr;
}

void DreyG2FileLoad::GetMatchNowTimeScore(std::int32_t& homeScore, std::int32_t& awayScore) const {
    homeScore = 0;
    awayScore = 0;
    if (mLastShowFileTimeStamp < 0) return;
    for (const auto& goal : _goalEventData) {
        const auto time = Integer(goal, DreyG2Consts::TimeStampKeyStr);
        const auto team = Integer(goal, DreyG2Consts::TeamIdKeyStr);
        if (!time || !team || *time > mLastShowFileTimeStamp) continue;
        const auto* ownGoal = Field(goal, DreyG2Consts::IsOwnGoalStr);
        // An own goal turns the side round: team 0 scores for home, but with an own goal for away,
        // and another team's own goal counts for home.
        const bool forHome = (*team == 0) != (ownGoal && IsTrue(*ownGoal));
        ++(forHome ? homeScore : awayScore);
    }
}

void DreyG2FileLoad::CheckGainPosEventJson() {
    if (mLastShowFileTimeStamp < 0) return;
    // Only an event at exactly the shown time counts; without one the former holder of the ball
    // stays.
    const auto found = _gainPosEventDic.find(mLastShowFileTimeStamp);
    if (found == _gainPosEventDic.end()) return;
    const auto& event = found->second;
    const auto time = Integer(event, DreyG2Consts::TimeStampKeyStr);
    const auto player = Integer(event, DreyG2Consts::PlayerIdKeyStr);
    const auto team = Integer(event, DreyG2Consts::TeamIdKeyStr);
    // Checked before the first write, so that time, player and team change together or not at all.
    if (!time || !player || !team) return;
    _nowGainBallTime = *time;
    mNowGainBallPlayerId = *player;
    mNowGainBallTeamId = *team;
    // An event without a database id names none.
    mNowGainBallPlayerQlId = Integer(event, DreyG2Consts::PlayerDbIdKey).value_or(-1);
}

}  // namespace Game
