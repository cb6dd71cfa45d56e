/*
 * Recycles scene nodes, sorted by the exact type of the one component that matters on them.
 * AddToCache strips and parks a node at once but puts its component on a waiting list; Tick moves
 * it to its type's queue, and GetPooledComponent takes from there or clones a template. Nodes of
 * parked components and templates hang under one root that outlives scene changes.
 */
#include "boot/services/caches/component_pool.h"

#include <algorithm>

#include "engine/scene/clone.h"
#include "engine/scene/scene.h"

namespace Game {
namespace {

/// The type of the object itself, not of the handle's.
const std::type_info& DynamicType(const engine::Component& component) { return typeid(component); }

}  // namespace

ComponentCache::ComponentCache(const std::type_info& type, engine::Ref<engine::Node> poolRoot)
    : _templeteName(runtime::ShortTypeName(type)), _type(type), mPoolRoot(std::move(poolRoot)) {}

// For a type named Spark this makes "Spark_Pool". A node that was cleared or destroyed is made
// again at the next need.
engine::Ref<engine::Node> ComponentCache::RootTran() {
    if (!_rootTran && mPoolRoot) {
        _rootTran = engine::Node::Create(_templeteName + "_Pool", mPoolRoot);
    }
    return _rootTran;
}

// The first factory stays. ComponentPool passes one at each request, and the later ones change
// nothing.
void ComponentCache::SetTemplateFactory(AddComponent factory) {
    if (!mFactory) mFactory = std::move(factory);
}

engine::Ref<engine::Component> ComponentCache::Template() {
    if (_templete || !mFactory) return _templete;
    const auto root = RootTran();
    if (!root) return nullptr;
    const auto node = engine::Node::Create(_templeteName + "_t", root);
    // Switched off before the factory runs, so that the component is added to an inactive node and
    // the clones start inactive too.
    node->SetActive(false);
    _templete = mFactory(*node);
    return _templete;
}

bool ComponentCache::PrepareAdd(const engine::Ref<engine::Component>& component) {
    auto& node = component->GetNode();
    const auto root = RootTran();
    if (!root || std::ranges::find(_monoList, component) != _monoList.end()) return false;
    const auto components = node.Components();
    std::vector<engine::Ref<engine::Component>> others;
    // The others are gathered before the first is destroyed, because destroying them changes the
    // node's components. Walking backwards removes the later ones before the earlier ones.
    for (auto index = std::ssize(components) - 1; index >= 0; --index) {
        const engine::Ref<engine::Component> other(components[static_cast<std::size_t>(index)]);
        if (other != component) others.push_back(other);
    }
    for (const auto& other : others) engine::DestroyNow(other);
    node.SetActive(false);
    node.SetName(_templeteName);
    node.SetParent(root, engine::Keep::LocalPlacement);
    node.ResetLocalPlacement();
    return true;
}

void ComponentCache::DoAdd(const engine::Ref<engine::Component>& component) {
    if (std::ranges::find(_monoList, component) == _monoList.end()) _monoList.push_back(component);
}

engine::Ref<engine::Component> ComponentCache::GetPooledComponent() {
    // The longest parked goes out first, and those destroyed while parked are passed over. The
    // component is still under the pool's node, so a caller that keeps it must move it, or Clear
    // destroys it as well.
    while (!_monoList.empty()) {
        auto component = _monoList.front();
        _monoList.pop_front();
        if (component) return component;
    }
    const auto model = Template();
    if (!model) return nullptr;
    const auto clone = engine::Instantiate(engine::Ref<engine::Node>(&model->GetNode()));
    if (!clone) return nullptr;
    clone->SetName(_templeteName);
    for (const auto& component : clone->Components()) {
        // Compares exact types: a component of a derived class on the clone does not count.
        if (std::type_index(DynamicType(*component)) == _type) return engine::Ref<engine::Component>(component);
    }
    return nullptr;
}

void ComponentCache::Clear() {
    // The parked nodes and the template are children of this node and go with it. The factory is
    // kept, so the template can be made again.
    engine::DestroyNow(_rootTran);
    _rootTran = nullptr;
    _templete = nullptr;
    _monoList = {};
}

void ComponentPool::AddToCache(const engine::Ref<engine::Component>& component) {
    if (!component) return;
    // The object's own type picks the pool, not the handle's, so that it returns to the one that
    // GetPooledComponent asks for by the same type.
    auto* cache = FindOrCreate(DynamicType(*component));
    // Returned already and not yet made available: it is parked once.
    if (cache == nullptr || !cache->RootTran() ||
        std::ranges::find(_delayCacheList, component) != _delayCacheList.end())
        return;
    // With a limit of 20 and nothing waiting, a pool of 20 still takes one more; at 21 the
    // returned node is destroyed.
    if (cache->Count() + std::ssize(_delayCacheList) > cache->Limit()) {
        engine::DestroyNow(engine::Ref<engine::Node>(&component->GetNode()));
        return;
    }
    if (cache->PrepareAdd(component)) _delayCacheList.push_back(component);
}

// The limit and the factory go with the pool, so a pool made later for the type starts from the
// default limit.
void ComponentPool::ClearPool(std::type_index type) {
    const auto found = _monoPool.find(type);
    if (found == _monoPool.end()) return;
    found->second->Clear();
    _monoPool.erase(found);
}

ComponentCache* ComponentPool::CreatePool(const std::type_info& type) {
    if (_monoPool.contains(type)) return nullptr;
    auto& cache = _monoPool[type];
    cache = std::make_unique<ComponentCache>(type, GetRootPoolTran());
    return cache.get();
}

engine::Ref<engine::Node> ComponentPool::GetRootPoolTran() {
    if (!_poolRoot) {
        _poolRoot = engine::Node::Create("ComponentPoolRoot");
        engine::KeepAcrossScenes(*_poolRoot);
    }
    return _poolRoot;
}

void ComponentPool::Tick() {
    // Takes the whole list and leaves it empty. Components destroyed while waiting are skipped, as
    // are those whose pool has been cleared.
    for (const auto& component : std::exchange(_delayCacheList, {})) {
        if (!component) continue;
        if (auto* cache = Find(DynamicType(*component))) cache->DoAdd(component);
    }
}

ComponentCache* ComponentPool::Find(std::type_index type) {
    const auto found = _monoPool.find(type);
    return found != _monoPool.end() ? found->second.get() : nullptr;
}

ComponentCache* ComponentPool::FindOrCreate(const std::type_info& type) {
    if (auto* cache = Find(type)) return cache;
    // Cannot be null here: CreatePool refuses only a type that has a pool, and Find has just ruled
    // that out.
    return CreatePool(type);
}

}  // namespace Game
