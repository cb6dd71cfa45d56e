#pragma once

#include <cstdint>
#include <string>

#include "core/base/singleton.h"
#include "engine/native/plugin_bridge.h"

namespace Zorn::Core {

/// The developer's device helper among the platform's plug-in classes. What a call into it throws reaches the caller.
/// Main thread only.
class PluginTool : public TSingleton<PluginTool> {
public:
    static constexpr std::string_view PluginName = "com.quillgame.utils.PluginTool";

    /// Made on first use and kept.
    [[nodiscard]] const engine::PluginObject& obj_Activity();

    bool Initialize();
    std::string GetMobileCPUInfo();
    std::string GetMemInfo();

    /// The width of the screen's notch in pixels for the present orientation, or -1 when the device tells none.
    std::int32_t GetNotchLength();

private:
    friend TSingleton;
    PluginTool() = default;

    engine::PluginObject m_Obj_Activity;
};

}  // namespace Zorn::Core
