#pragma once

#include <functional>
#include <ranges>
#include <vector>

#include "core/containers/dict.h"

namespace Zorn::Core {

/// A one-to-one map that looks up in both directions. What is null or missing reads as the default and removes nothing.
template <class K, class V>
class DoubleMap {
public:
    DoubleMap() = default;

    explicit DoubleMap(int capacity) {
        if (capacity < 0) throw runtime::RangeError("The capacity is negative.");
        kv.Reserve(static_cast<std::size_t>(capacity));
        vk.Reserve(static_cast<std::size_t>(capacity));
    }

    /// Ignores a pair of which either side is null or already taken.
    void Add(const K& key, const V& value) {
        if (detail::IsNullKey(key) || detail::IsNullKey(value) || ContainsKey(key) || ContainsValue(value)) return;
        kv.Add(key, value);
        vk.Add(value, key);
    }

    [[nodiscard]] V GetValueByKey(const K& key) const { return ContainsKey(key) ? kv.At(key) : V(); }
    [[nodiscard]] K GetKeyByValue(const V& value) const { return ContainsValue(value) ? vk.At(value) : K(); }

    void RemoveByKey(K key) {
        if (!ContainsKey(key)) return;
        vk.Remove(kv.At(key));
        kv.Remove(key);
    }

    void RemoveByValue(const V& value) {
        if (ContainsValue(value)) RemoveByKey(vk.At(value));
    }

    void Clear() {
        kv.Clear();
        vk.Clear();
    }

    [[nodiscard]] bool ContainsKey(const K& key) const { return kv.Contains(key); }
    [[nodiscard]] bool ContainsValue(const V& value) const { return vk.Contains(value); }

    /// The two need not be a pair.
    [[nodiscard]] bool Contains(const K& key, const V& value) const { return ContainsKey(key) && ContainsValue(value); }

    /// Both in slot order, so that they match index by index.
    [[nodiscard]] std::vector<K> Keys() const { return KeysOf(kv); }
    [[nodiscard]] std::vector<V> Values() const { return KeysOf(vk); }

    /// Throws InvalidOperationError if `action` changes the map.
    void ForEach(const std::function<void(K, V)>& action) const {
        if (!action) return;
        for (const auto& [key, value] : kv) action(key, value);
    }

private:
    template <class From, class To>
    static std::vector<From> KeysOf(const runtime::SlotMap<From, To>& map) {
        const auto keys = map | std::views::keys;
        return {keys.begin(), keys.end()};
    }

    runtime::SlotMap<K, V> kv;
    runtime::SlotMap<V, K> vk;
};

}  // namespace Zorn::Core
