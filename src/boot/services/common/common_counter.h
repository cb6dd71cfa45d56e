#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "runtime/slot_map.h"

namespace Game {
namespace detail {

template <class T>
[[nodiscard]] bool IsAbsent(const T& value) {
    if constexpr (requires { value.InstanceId(); }) {
        return value.InstanceId() == 0;
    } else {
        return value == nullptr;
    }
}

/// Destroys `value` if it is an engine object; false if it is none.
template <class T>
bool DestroyIfEngineObject(const T& value) {
    if constexpr (requires { engine::Ref<engine::Object>(value); }) {
        engine::DestroyNow(engine::Ref<engine::Object>(value));
        return true;
    } else {
        return false;
    }
}

}  // namespace detail

/// Lists of values by key, in the order in which the keys came. `TValue` is a handle or a pointer; a maximum length
/// makes AddValue destroy surplus engine objects instead of adding them. Main thread only.
template <class TType, class TValue>
class CommonCounter {
public:
    using List = std::vector<TValue>;

    static constexpr std::size_t kListCapacity = 32;

    void maxCount(std::int32_t count) { m_MaxCount = count; }

    /// The list's new length. At the maximum, with `autoDestory`, an engine object is destroyed and not added.
    std::int32_t AddValue(const TType& type, const TValue& value, bool autoDestory, bool autoDelRepeat) {
        if (detail::IsAbsent(value)) return 0;
        auto& list = *GetList(type, true);
        if (autoDelRepeat && std::ranges::find(list, value) != list.end()) return Length(list);
        if (!(std::ssize(list) >= m_MaxCount && autoDestory && detail::DestroyIfEngineObject(value)))
            list.push_back(value);
        return Length(list);
    }

    /// Null for a missing key, unless `autoAdd` makes its list.
    List* GetList(const TType& type, bool autoAdd) {
        if (auto* list = mPool.Find(type)) return list;
        if (!autoAdd) return nullptr;
        List list;
        list.reserve(kListCapacity);
        mPool.Add(type, std::move(list));
        return mPool.Find(type);
    }

    [[nodiscard]] std::vector<TType> GetAllTypes() const {
        std::vector<TType> types;
        for (const auto& [type, list] : mPool) types.push_back(type);
        return types;
    }

    [[nodiscard]] std::int32_t GetTotalCount() const {
        std::int32_t total = 0;
        for (const auto& [type, list] : mPool) total += Length(list);
        return total;
    }

    [[nodiscard]] std::int32_t GetTypeCount(const TType& type) const {
        const auto* list = mPool.Find(type);
        return list ? Length(*list) : 0;
    }

    [[nodiscard]] std::int32_t GetTypeCount(std::span<const TType> types) const {
        std::int32_t total = 0;
        for (const auto& type : types) total += GetTypeCount(type);
        return total;
    }

    /// The last value of the key, taken out; the key goes with its last value. None if there is none.
    TValue PopupValue(const TType& type) {
        auto* list = mPool.Find(type);
        if (list == nullptr || list->empty()) return TValue();
        auto value = std::move(list->back());
        list->pop_back();
        if (list->empty()) mPool.Remove(type);
        return value;
    }

    /// The list's length afterwards; the key goes with its last value, and then this is 0.
    std::int32_t RemoveValue(const TType& type, const TValue& value) {
        if (detail::IsAbsent(value)) return 0;
        auto* list = mPool.Find(type);
        if (list == nullptr) return 0;
        if (const auto found = std::ranges::find(*list, value); found != list->end()) list->erase(found);
        if (!list->empty()) return Length(*list);
        mPool.Remove(type);
        return 0;
    }

    void RemoveType(const TType& type) { mPool.Remove(type); }
    void Clear() { mPool = {}; }

private:
    static std::int32_t Length(const List& list) { return static_cast<std::int32_t>(list.size()); }

    runtime::SlotMap<TType, List> mPool;
    std::int32_t m_MaxCount = std::numeric_limits<std::int32_t>::max();
};

}  // namespace Game
