#pragma once

#include "engine/native/plugin_bridge.h"
#include "runtime/errors.h"

namespace Brae::JniUtil {

/// Runs `action` inside a local frame of the plug-in bridge and gives its result.
/// Throws InvalidOperationError, running nothing, if there is no room for a frame.
template <class Action>
decltype(auto) CallInLocalFrame(Action&& action) {
    const engine::LocalFrame frame;
    if (!frame.IsOpen()) throw runtime::InvalidOperationError("Can't create a local frame");
    return action();
}

}  // namespace Brae::JniUtil
