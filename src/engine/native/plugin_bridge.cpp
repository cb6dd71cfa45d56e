#include "engine/native/plugin_bridge.h"

#include <fmt/format.h>

namespace engine {
namespace {

thread_local int tFrameDepth = 0;

}  // namespace

PluginObject PluginObject::Create(std::string_view className, const runtime::ValueList& arguments) {
    const auto construct = FindPluginClass(className).construct;
    if (!construct) throw PluginError(fmt::format("The plug-in class '{}' has no constructor.", className));
    return PluginObject(construct(arguments));
}

PluginObject PluginObject::Class(std::string_view className) {
    const auto statics = FindPluginClass(className).statics;
    return PluginObject(statics ? statics : std::make_shared<PluginPeer>());
}

runtime::Value PluginObject::Invoke(std::string_view method, const runtime::ValueList& arguments) const {
    // The call may lead to this handle being released.
    const auto peer = mPeer;
    return runtime::Require(peer, "The plug-in object").Invoke(method, arguments);
}

LocalFrame::LocalFrame() : mIsOpen(tFrameDepth < kMaxDepth) {
    if (mIsOpen) ++tFrameDepth;
}

LocalFrame::~LocalFrame() {
    if (mIsOpen) --tFrameDepth;
}

int LocalFrame::Depth() { return tFrameDepth; }

}  // namespace engine
