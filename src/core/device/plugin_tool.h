#pragma once

#include <optional>
#include <string>

#include "core/base/singleton.h"
#include "engine/native/plugin_bridge.h"

namespace Zorn::Core {

/// The developer's plug-in class on the device: CPU name, memory and the screen's notch. A failing call raises the
/// bridge's error. Main thread.
class PluginTool final : public TSingleton<PluginTool> {
public:
    static constexpr const char* PluginName = "com.quillgame.utils.PluginTool";

    /// The plug-in object, made on first use and kept.
    [[nodiscard]] const engine::PluginObject& obj_Activity();

    bool Initialize();
    [[nodiscard]] std::string GetMobileCPUInfo();
    [[nodiscard]] std::string GetMemInfo();
    /// The notch's length in pixels for the screen's present orientation, or -1 when the device does not tell.
    [[nodiscard]] int GetNotchLength();

private:
    friend TSingleton<PluginTool>;
    PluginTool() = default;

    std::optional<engine::PluginObject> m_Obj_Activity;
};

}  // namespace Zorn::Core
