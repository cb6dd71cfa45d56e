/*
 * Answers four method names from the engine's device and screen facts and leaves any other name to
 * the base class. The objects keep no state, so the arguments of their construction are ignored.
 */
#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "standins/plugins/plugins.h"

namespace standins {
namespace {

/// In pixels, or -1 without a notch.
std::int32_t NotchLength(engine::ScreenOrientation orientation) {
    using enum engine::ScreenOrientation;
    const auto& insets = engine::Screen().safeInsets;
    const bool upright = orientation == Portrait || orientation == PortraitUpsideDown;
    // The larger of two opposite insets counts, so the notch is found at either end: upright, with
    // y 0 and w 88.6, the result is 88.
    const float length = upright ? std::max(insets.y, insets.w) : std::max(insets.x, insets.z);
    // An inset below one pixel counts as none, so 0.5 gives -1 and never 0.
    return length >= 1 ? static_cast<std::int32_t>(length) : -1;
}

class DeviceTool final : public engine::PluginPeer {
public:
    runtime::Value Invoke(std::string_view method, const runtime::ValueList& arguments) override {
        if (method == "Init") return true;
        if (method == "GetCpuInfo") return engine::Device().processorType;
        if (method == "GetMemInfo") return fmt::format("MemTotal: {} MB", engine::Device().memoryMegabytes);
        if (method == "GetNotchLength") {
            return NotchLength(static_cast<engine::ScreenOrientation>(runtime::At(arguments, 0).As<std::int32_t>()));
        }
        return PluginPeer::Invoke(method, arguments);
    }
};

}  // namespace

void DescribeDeviceTool(engine::PluginClassTable& classes) {
    classes["com.quillgame.utils.PluginTool"].construct = [](const auto&) { return std::make_shared<DeviceTool>(); };
}

}  // namespace standins
