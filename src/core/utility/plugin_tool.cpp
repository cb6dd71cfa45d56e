/*
 * Forwards each query by method name to one shared plug-in object, which the first call of any of
 * them creates.
 */
#include "core/utility/plugin_tool.h"

#include "engine/device/screen.h"

namespace Zorn::Core {

const engine::PluginObject& PluginTool::obj_Activity() {
    if (!m_Obj_Activity) m_Obj_Activity = engine::PluginObject::Create(PluginName);
    return m_Obj_Activity;
}

bool PluginTool::Initialize() { return obj_Activity().Call<bool>("Init"); }

std::string PluginTool::GetMobileCPUInfo() { return obj_Activity().Call<std::string>("GetCpuInfo"); }

std::string PluginTool::GetMemInfo() { return obj_Activity().Call<std::string>("GetMemInfo"); }

std::int32_t PluginTool::GetNotchLength() {
    // Read anew on each call, so the answer follows a screen that has been turned since.
    const auto orientation = static_cast<std::int32_t>(engine::Screen().orientation);
    return obj_Activity().Call<std::int32_t>("GetNotchLength", orientation);
}

}  // namespace Zorn::Core
