#pragma once

#include "publisher_sdk/stats_channel.h"

namespace Game {

/// Statistics to the developer's own collector, through QuillStats::BIManager. It is dormant until a script adds it to
/// the StatsManager and calls its Init.
class QuillStatsChannel final : public IStats {
public:
    /// The settings, read by Init.
    static inline std::string _projectId = "ugma_hvhb_nxnj_92";
    static inline bool _isDebug = false;
    /// With a port if need be. The default never resolves.
    static inline std::string CollectionHost = "collector.invalid";

    runtime::Task<> Init(engine::Ref<engine::Component> mono) override;
    void UpdateInfo(const Brae::TextMap& userInfo) override;
    void UpdateGameUid(const std::string& value) override;
    void UpdateGameUnionId(const std::string& value) override;

    /// The collector has no field for these two.
    void UpdateGameLevel(std::int32_t) override {}
    void UpdateGameDiamond(std::int64_t) override {}

    void SendEvent(const std::string& key, const Brae::OptionalMap& param) override;
    void OnApplicationQuit() override;
};

}  // namespace Game
