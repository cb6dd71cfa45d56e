#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "publisher_sdk/stats_channel.h"

namespace Game {

/// The events that the client itself sends.
namespace FixedBIEvent {
inline constexpr char Launch[] = "launch";
inline constexpr char FirstLaunch[] = "first_launch";
inline constexpr char EnterGame[] = "enter_game";
inline constexpr char VersionUpdateCheck[] = "update_check";
inline constexpr char VersionUpdateStart[] = "update_start";
inline constexpr char VersionUpdateFinish[] = "update_finish";
}  // namespace FixedBIEvent

namespace AppData {

/// True throughout the first run in which it is asked.
[[nodiscard]] bool IsFirstSession();

}  // namespace AppData

/// Where the game reports usage. Every call goes to every channel, in order; what one throws reaches the caller, and
/// the rest are not called. While there is no channel, nothing is kept. Main thread only.
class StatsManager : public Zorn::Core::TSingleton<StatsManager> {
public:
    static constexpr bool mEnabled = true;

    /// Whether Init has been called.
    static inline bool mInit = false;

    /// Starts the publisher's channel, adds it, and reports the launch. A Beacon::CrashReportingInit must be in the
    /// scene for it to end.
    runtime::Task<> Init();

    void UpdateCustomInfo(const Brae::TextMap& paramMap);
    void UpdateGameLevel(std::int32_t level);
    void UpdateGameDiamond(std::int64_t count);
    void UpdateGameUid(const std::string& value);
    void UpdateGameUnionId(const std::string& value);

    void SentEvent(const std::string& actionId, const Brae::OptionalMap& paramMap = {}) {
        SentData(actionId, paramMap);
    }

    /// With the parameters as "a=1;b=2". Throws ArgumentError for a piece without "=" or a name that repeats.
    void SentEvent(const std::string& actionId, std::string_view msg);
    void SentData(const std::string& step, const Brae::OptionalMap& paramMap);

    /// Ends the channels. It is for the scripts to call; the engine does not.
    void OnApplicationQuit();

    /// A script may add channels of its own.
    std::vector<std::unique_ptr<IStats>> statsSdklist;

private:
    friend TSingleton;
    StatsManager() { statsSdklist.reserve(2); }

    template <class Operation, class... Arguments>
    void FanOut(Operation operation, const Arguments&... arguments);
};

}  // namespace Game
