/*
 * Passes usage reports to the channels in statsSdklist, all through FanOut. Init starts the
 * publisher's channel, adds it, and then sends the user details ahead of the launch events.
 * Whether this is the first run is kept in the preferences and read once per run.
 */
#include "publisher_sdk/stats_manager.h"

#include "core/utility/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/device/region.h"
#include "publisher_sdk/tellur_stats_channel.h"
#include "runtime/log.h"
#include "runtime/text.h"

namespace Game {
namespace {

// A missing key reads as 1, so a new installation returns true. The 0 is saved at once, and later
// runs return false.
bool TakeFirstLaunchFlag() {
    constexpr std::string_view kKey = "Stats_FirstLaunch";
    auto& preferences = engine::Preferences::Instance();
    if (preferences.GetInt(kKey, 1) != 1) return false;
    preferences.SetInt(kKey, 0);
    preferences.Save();
    return true;
}

Brae::TextMap UserInfo() {
    // The receivers know the country by its currency symbol.
    return {{"openId", engine::Device().uniqueIdentifier},
            {"version", engine::Application().version},
            {"country", engine::CurrencySymbol()}};
}

runtime::ValueMap ParseParameters(std::string_view text) {
    runtime::ValueMap parameters;
    for (const auto& piece : runtime::Split(text, ';')) {
        const auto parts = runtime::Split(piece, '=');
        // Values stay text: "a=1" adds "1" under "a". A piece such as "a" has one part, so index 1
        // goes through At for its range check.
        parameters.Add(parts.front(), runtime::At(parts, 1));
    }
    return parameters;
}

}  // namespace

bool AppData::IsFirstSession() {
    // The static keeps the first answer. Init asks twice, and without it the second call would
    // find the flag cleared and skip the first-launch event.
    static const bool _isFirstSession = TakeFirstLaunchFlag();
    return _isFirstSession;
}

// Arguments go as const references and are not moved, because each channel needs them whole. A
// channel added during the loop gets the same call, as the size is read anew each time.
template <class Operation, class... Arguments>
void StatsManager::FanOut(Operation operation, const Arguments&... arguments) {
    // By index, since a channel may add another.
    for (std::size_t i = 0; i < statsSdklist.size(); ++i) {
        std::invoke(operation, runtime::Require(statsSdklist[i], "The channel"), arguments...);
    }
}

runtime::Task<> StatsManager::Init() {
    // Set before the first wait, so it is true while the start is still going on and stays true if
    // that fails.
    mInit = true;
    if (AppData::IsFirstSession()) Zorn::Core::Utility::Log::PrintWarning("AppData: IsFirstSession");
    runtime::LogInfo("BI Stats Init! ");

    auto channel = std::make_unique<TellurStatsChannel>();
    co_await channel->Init(nullptr);
    // Added only once its Init has ended: until then reports do not reach it, and if Init throws,
    // the channel is destroyed and never listed.
    statsSdklist.push_back(std::move(channel));

    UpdateCustomInfo(UserInfo());
    // A first run sends "first_launch" and then "launch"; later runs send "launch" alone.
    if (AppData::IsFirstSession()) SentEvent(FixedBIEvent::FirstLaunch);
    SentEvent(FixedBIEvent::Launch);
}

void StatsManager::UpdateCustomInfo(const Brae::TextMap& paramMap) { FanOut(&IStats::UpdateInfo, paramMap); }

void StatsManager::UpdateGameLevel(std::int32_t level) { FanOut(&IStats::UpdateGameLevel, level); }

void StatsManager::UpdateGameDiamond(std::int64_t count) { FanOut(&IStats::UpdateGameDiamond, count); }

void StatsManager::UpdateGameUid(const std::string& value) { FanOut(&IStats::UpdateGameUid, value); }

void StatsManager::UpdateGameUnionId(const std::string& value) { FanOut(&IStats::UpdateGameUnionId, value); }

// The try block covers the sending too, so an error from a channel is logged and passed on just
// like one from parsing.
void StatsManager::SentEvent(const std::string& actionId, std::string_view msg) {
    try {
        SentData(actionId, ParseParameters(msg));
    } catch (...) {
        runtime::LogInfo("BI SentEvent keyValues error");
        throw;
    }
}

void StatsManager::SentData(const std::string& step, const Brae::OptionalMap& paramMap) {
    FanOut(&IStats::SendEvent, step, paramMap);
}

void StatsManager::OnApplicationQuit() { FanOut(&IStats::OnApplicationQuit); }

}  // namespace Game
