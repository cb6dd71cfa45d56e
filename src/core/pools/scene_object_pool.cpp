/*
 * Lends out clones of a template node and takes them back through a TObjectPool, whose callbacks
 * clone, park under the root and destroy.
 */
#include "core/pools/scene_object_pool.h"

#include "engine/scene/clone.h"

namespace Zorn::Core {
using engine::Node;
using engine::Ref;

namespace {

Ref<Node> CreateRoot(std::string name) {
    const auto root = Node::Create(std::move(name));
    root->SetPosition({0, 1000, 0});
    return root;
}

}  // namespace

SceneObjectPool::SceneObjectPool(std::string rPoolName, Ref<Node> rTemplateGo, int rInitCount)
    : SceneObjectPool(CreateRoot(std::move(rPoolName)), rTemplateGo, rInitCount) {}

SceneObjectPool::SceneObjectPool(Ref<Node> rRootGo, Ref<Node> rTemplateGo, int rInitCount)
    : mTemplateGo(rTemplateGo),
      mRootGo(rRootGo),
      mObjectPool([this] { return engine::Instantiate(mTemplateGo); }, [this](Ref<Node> node) { Park(*node); },
                  engine::DestroyNow) {
    mRootGo->SetActive(false);
    std::vector<Ref<Node>> clones;
    // All clones are taken before one is freed; alternating would hand out the same clone again,
    // and a count of 3 would create just one.
    for (int i = 0; i < rInitCount; ++i) clones.push_back(Alloc());
    for (const auto& clone : clones) Free(clone);
}

Ref<Node> SceneObjectPool::Alloc() {
    const auto node = mObjectPool.Alloc();
    node->SetParent(nullptr, engine::Keep::LocalPlacement);
    return node;
}

void SceneObjectPool::Free(Ref<Node> rGo) {
    if (rGo) mObjectPool.Free(rGo);
}

void SceneObjectPool::Destroy() {
    // The pool is finished after this: the template is released, so there is nothing left to clone
    // from.
    mTemplateGo = nullptr;
    mObjectPool.Destroy();
    engine::DestroyNow(mRootGo);
}

void SceneObjectPool::Park(Node& node) const {
    // Runs before the node joins the free list; the inactive root is what hides it.
    node.SetParent(mRootGo);
    node.ResetLocalPlacement();
}

}  // namespace Zorn::Core
