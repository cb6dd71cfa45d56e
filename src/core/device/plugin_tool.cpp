/*
 * Forwards each query by method name to one plug-in object, which obj_Activity creates at the
 * first call, whichever method makes it.
 */
#include "core/device/plugin_tool.h"

#include "engine/device/screen.h"

namespace Zorn::Core {

const engine::PluginObject& PluginTool::obj_Activity() {
    // If Create throws, the optional stays empty and the next call tries again.
    if (!m_Obj_Activity) m_Obj_Activity = engine::PluginObject::Create(PluginName);
    return *m_Obj_Activity;
}

bool PluginTool::Initialize() { return obj_Activity().Call<bool>("Init"); }

std::string PluginTool::GetMobileCPUInfo() { return obj_Activity().Call<std::string>("GetCpuInfo"); }

std::string PluginTool::GetMemInfo() { return obj_Activity().Call<std::string>("GetMemInfo"); }

int PluginTool::GetNotchLength() {
    return obj_Activity().Call<int>("GetNotchLength", static_cast<int>(engine::Screen().orientation));
}

}  // namespace Zorn::Core
