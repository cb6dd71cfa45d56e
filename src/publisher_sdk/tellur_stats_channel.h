#pragma once

#include "publisher_sdk/stats_channel.h"

namespace Game {

/// Statistics to the publisher. Each event carries the last level and diamond count.
class TellurStatsChannel final : public IStats {
public:
    /// Lasts as long as BeaconSdkWrapper::InitializeSdk, and fails if the SDK's start does.
    runtime::Task<> Init(engine::Ref<engine::Component> mono) override;
    void UpdateInfo(const Brae::TextMap&) override {}
    void UpdateGameUid(const std::string& value) override;
    void UpdateGameUnionId(const std::string&) override {}
    void UpdateGameLevel(std::int32_t level) override { _gameLevel = level; }
    void UpdateGameDiamond(std::int64_t count) override { _diamondCnt = count; }
    void SendEvent(const std::string& key, const Brae::OptionalMap& param) override;
    void OnApplicationQuit() override;

private:
    std::int32_t _gameLevel = 0;
    std::int64_t _diamondCnt = 0;
};

}  // namespace Game
