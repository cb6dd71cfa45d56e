#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/base/singleton.h"
#include "engine/scene/node.h"
#include "runtime/type_name.h"

namespace Game {

/// The parked components of one type, inactive under the node "{type}_Pool", and the hidden template "{type}_t" that
/// new ones are cloned from. Main thread only.
class ComponentCache {
public:
    using AddComponent = std::function<engine::Ref<engine::Component>(engine::Node&)>;

    ComponentCache(const std::type_info& type, engine::Ref<engine::Node> poolRoot);

    [[nodiscard]] int Count() const { return static_cast<int>(_monoList.size()); }

    static constexpr int kDefaultLimit = 20;

    /// The most that the pool holds beyond the one that the limit still lets in.
    [[nodiscard]] int Limit() const { return mLimit; }
    void SetLimit(int limit) { mLimit = limit; }
    [[nodiscard]] const std::string& TemplateName() const { return _templeteName; }

    /// Made on first need; null if the pool root is gone.
    [[nodiscard]] engine::Ref<engine::Node> RootTran();

    /// Made on first need, once it is known how to make a component of the type; null until then.
    [[nodiscard]] engine::Ref<engine::Component> Template();
    void SetTemplateFactory(AddComponent factory);

    /// Strips the component's node to this one component, switches it off and parks it under the pool's node. False
    /// if it is waiting in the pool already; one that was taken out may come back at once.
    bool PrepareAdd(const engine::Ref<engine::Component>& component);

    /// Makes a parked component available; one that is queued already is not queued twice.
    void DoAdd(const engine::Ref<engine::Component>& component);

    /// A parked one, inactive under the pool's node; else a clone of the template, inactive and without a parent.
    /// Null without a template.
    [[nodiscard]] engine::Ref<engine::Component> GetPooledComponent();

    /// Destroys the pool's node with all that it holds.
    void Clear();

private:
    std::deque<engine::Ref<engine::Component>> _monoList;
    engine::Ref<engine::Node> _rootTran;
    engine::Ref<engine::Component> _templete;
    std::string _templeteName;
    std::type_index _type;
    engine::Ref<engine::Node> mPoolRoot;
    int mLimit = kDefaultLimit;
    AddComponent mFactory;
};

/// Pools of deactivated scene objects, by the type of one component on them, for effects that come and go. A
/// returned component becomes available after the next Tick. A pool holds at most 21, unless its limit is set.
/// Main thread only.
class ComponentPool final : public Zorn::Core::TSingleton<ComponentPool> {
public:
    /// The most that a pool holds beyond the one that the limit still lets in.
    static constexpr int kLimit = ComponentCache::kDefaultLimit;

    template <std::derived_from<engine::Component> T>
    [[nodiscard]] engine::Ref<T> GetPooledComponent() {
        auto* cache = FindOrCreate(typeid(T));
        if (cache == nullptr) return nullptr;
        cache->SetTemplateFactory(
            [](engine::Node& node) { return engine::Ref<engine::Component>(node.AddComponent<T>()); });
        return cache->GetPooledComponent().template As<T>();
    }

    /// Lets the pool of `T` hold more, or fewer, than kLimit, for components that come and go by the hundred.
    template <std::derived_from<engine::Component> T>
    void SetLimit(int limit) {
        if (auto* cache = FindOrCreate(typeid(T))) cache->SetLimit(limit);
    }

    /// Parks the component, or destroys its node when the pool is full. Null or destroyed ones are ignored.
    void AddToCache(const engine::Ref<engine::Component>& component);

    template <std::derived_from<engine::Component> T>
    void ClearPool() {
        ClearPool(typeid(T));
    }
    void ClearPool(std::type_index type);

    /// Null if the type has a pool already.
    ComponentCache* CreatePool(const std::type_info& type);

    [[nodiscard]] engine::Ref<engine::Node> GetRootPoolTran();

    /// Makes what was returned since the last Tick available.
    void Tick();

    [[nodiscard]] ComponentCache* Find(std::type_index type);

private:
    friend TSingleton;
    ComponentPool() = default;

    ComponentCache* FindOrCreate(const std::type_info& type);

    std::vector<engine::Ref<engine::Component>> _delayCacheList;
    std::unordered_map<std::type_index, std::unique_ptr<ComponentCache>> _monoPool;
    engine::Ref<engine::Node> _poolRoot;
};

}  // namespace Game
