#include "core/base/singleton_mono.h"

#include "engine/scene/scene.h"

namespace Zorn::Core {
namespace {

constexpr const char* kRootName = "SingletonMono";

engine::Ref<engine::Node> SingletonMonoNode;

}  // namespace

bool detail::HasSingletonNode(std::string_view name) {
    const auto root = engine::FindNode(kRootName);
    return root && root->Find(name);
}

void detail::AdoptSingletonNode(engine::Node& node) {
    if (!SingletonMonoNode) SingletonMonoNode = engine::FindNode(kRootName);
    if (!SingletonMonoNode) SingletonMonoNode = engine::Node::Create(kRootName);
    // Also a root that came with a scene: its children would go down with it otherwise.
    engine::KeepAcrossScenes(*SingletonMonoNode);
    node.SetParent(SingletonMonoNode);
}

}  // namespace Zorn::Core
