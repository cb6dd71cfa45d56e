/*
 * Defines the interface through which StatsManager reaches its channels: each is started by Init,
 * fed with user details and events, and ended by OnApplicationQuit.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "publisher_sdk/common/arguments.h"
#include "runtime/task.h"

namespace Game {

/// One destination for statistics; see StatsManager. Main thread only.
class IStats {
public:
    // StatsManager owns channels as std::unique_ptr<IStats>, so they are deleted through this
    // base.
    virtual ~IStats() = default;

    /// `mono` may be null.
    virtual runtime::Task<> Init(engine::Ref<engine::Component> mono) = 0;
    virtual void UpdateInfo(const Brae::TextMap& userInfo) = 0;
    virtual void UpdateGameUid(const std::string& value) = 0;
    virtual void UpdateGameUnionId(const std::string& value) = 0;
    virtual void UpdateGameLevel(std::int32_t level) = 0;
    virtual void UpdateGameDiamond(std::int64_t count) = 0;
    virtual void SendEvent(const std::string& key, const Brae::OptionalMap& param) = 0;
    virtual void OnApplicationQuit() = 0;
};

}  // namespace Game
