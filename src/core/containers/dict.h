#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "runtime/format.h"
#include "runtime/slot_map.h"
#include "runtime/type_name.h"

namespace Zorn::Core {
namespace detail {

/// Whether a pointer or an optional is null. A handle to a destroyed object is not: it keeps its identity.
template <class T>
[[nodiscard]] bool IsNullKey(const T& key) {
    if constexpr (requires { key.InstanceId(); }) {
        return key.InstanceId() == 0;
    } else if constexpr (requires { key.IsNull(); }) {
        return key.IsNull();
    } else if constexpr (
        std::is_pointer_v<T> || requires { typename T::element_type; } || requires { key.has_value(); }) {
        return !key;
    } else {
        return false;
    }
}

template <class T>
const T& CheckKey(const T& key) {
    if (IsNullKey(key)) throw runtime::ArgumentError("The key is null.");
    return key;
}

}  // namespace detail

/// A copy of one entry of a Dict.
template <class TKey, class TValue>
struct CKeyValuePair {
    [[nodiscard]] std::string ToString() const {
        return runtime::Format("CKeyValuePair<{0},{1}>({2}, {3})", runtime::FullTypeName<TKey>(),
                               runtime::FullTypeName<TValue>(), Key, Value);
    }

    TKey Key;
    TValue Value;
};

/// A Dict's entries for code that knows neither of its types. A key or value of another type is a CastError.
class IUntypedStore {
public:
    /// Copies, in slot order.
    [[nodiscard]] virtual std::vector<CKeyValuePair<runtime::Value, runtime::Value>> Entries() const = 0;
    virtual void SetObject(const runtime::Value& key, const runtime::Value& value) = 0;
    virtual bool RemoveObject(const runtime::Value& key) = 0;

protected:
    ~IUntypedStore() = default;
};

class IDict {
public:
    virtual ~IDict() = default;

    virtual void AddObject(const runtime::Value& key, const runtime::Value& value) = 0;
    [[nodiscard]] virtual int Count() const = 0;

    /// Live, not a copy.
    [[nodiscard]] virtual IUntypedStore& OriginCollection() = 0;
};

/// The framework's dictionary: a missing key reads as the default value, and entries come in slot order (see
/// runtime::SlotMap). A null key is an ArgumentError. Not for several threads at once.
template <class TKey, std::copyable TValue>
class Dict final : public IDict, private IUntypedStore {
public:
    using Pair = CKeyValuePair<TKey, TValue>;
    using Store = runtime::SlotMap<TKey, TValue>;

    /// Gives copies of the entries. Advancing after any change of the dictionary throws InvalidOperationError.
    class Enumerator {
    public:
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;
        using Position = decltype(std::declval<const Store&>().begin());

        Enumerator() = default;
        explicit Enumerator(Position position) : mCurrent(position) {}

        [[nodiscard]] Pair Current() const { return {mCurrent->first, mCurrent->second}; }
        Pair operator*() const { return Current(); }

        Enumerator& operator++() {
            ++mCurrent;
            return *this;
        }

        Enumerator operator++(int) { return Enumerator(mCurrent++); }
        bool operator==(const Enumerator&) const = default;

    private:
        Position mCurrent;
    };

    /// Throws ArgumentError if the key is present.
    void Add(const TKey& key, TValue value) { Collection.Add(detail::CheckKey(key), std::move(value)); }
    void AddObject(const runtime::Value& key, const runtime::Value& value) override {
        Add(key.As<TKey>(), value.As<TValue>());
    }

    /// Adds, or replaces the value in its slot.
    void Set(const TKey& key, TValue value) { Collection.Set(detail::CheckKey(key), std::move(value)); }

    /// The reference is good until the dictionary changes.
    const TValue& operator[](const TKey& key) const {
        static const TValue kMissing{};
        const auto* value = Collection.Find(detail::CheckKey(key));
        return value ? *value : kMissing;
    }

    [[nodiscard]] int Count() const override { return static_cast<int>(Collection.size()); }
    [[nodiscard]] IUntypedStore& OriginCollection() override { return *this; }

    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(Collection.begin()); }
    [[nodiscard]] Enumerator begin() const { return GetEnumerator(); }
    [[nodiscard]] Enumerator end() const { return Enumerator(Collection.end()); }

    Store Collection;

private:
    [[nodiscard]] std::vector<CKeyValuePair<runtime::Value, runtime::Value>> Entries() const override {
        std::vector<CKeyValuePair<runtime::Value, runtime::Value>> entries;
        for (const auto& [key, value] : Collection) entries.push_back({key, value});
        return entries;
    }

    void SetObject(const runtime::Value& key, const runtime::Value& value) override {
        Set(key.As<TKey>(), value.As<TValue>());
    }
    bool RemoveObject(const runtime::Value& key) override {
        return Collection.Remove(detail::CheckKey(key.As<TKey>()));
    }
};

/// "First" and "last" follow the slot order. What needs an entry throws InvalidOperationError without one.
namespace DictExpand {

template <class K, class V>
bool TryGetValue(const Dict<K, V>& rDict, const std::type_identity_t<K>& key, V& value) {
    const auto* found = rDict.Collection.Find(detail::CheckKey(key));
    value = found ? *found : V();
    return found != nullptr;
}

template <class K, class V>
[[nodiscard]] bool ContainsKey(const Dict<K, V>& rDict, const std::type_identity_t<K>& key) {
    return rDict.Collection.Contains(detail::CheckKey(key));
}

template <class K, class V>
[[nodiscard]] bool ContainValue(const Dict<K, V>& rDict, const std::type_identity_t<V>& value) {
    return std::ranges::any_of(rDict.Collection, [&](const auto& entry) { return entry.second == value; });
}

template <class K, class V>
[[nodiscard]] std::optional<CKeyValuePair<K, V>> First(const Dict<K, V>& rDict) {
    return rDict.Count() == 0 ? std::nullopt : std::optional(*rDict.begin());
}

template <class K, class V>
[[nodiscard]] std::optional<CKeyValuePair<K, V>> Last(const Dict<K, V>& rDict) {
    return rDict.Count() == 0 ? std::nullopt : std::optional(*std::ranges::next(rDict.begin(), rDict.Count() - 1));
}

template <class K, class V>
[[nodiscard]] K FirstKey(const Dict<K, V>& rDict) {
    return runtime::Require(First(rDict), "The first entry").Key;
}

template <class K, class V>
[[nodiscard]] V FirstValue(const Dict<K, V>& rDict) {
    return runtime::Require(First(rDict), "The first entry").Value;
}

template <class K, class V>
[[nodiscard]] K LastKey(const Dict<K, V>& rDict) {
    return runtime::Require(Last(rDict), "The last entry").Key;
}

template <class K, class V>
[[nodiscard]] V LastValue(const Dict<K, V>& rDict) {
    return runtime::Require(Last(rDict), "The last entry").Value;
}

template <class K, class V>
void Clear(Dict<K, V>& rDict) {
    rDict.Collection.Clear();
}

template <class K, class V>
bool Remove(Dict<K, V>& rDict, const std::type_identity_t<K>& key) {
    return rDict.Collection.Remove(detail::CheckKey(key));
}

template <class K, class V>
void RemoveFirst(Dict<K, V>& rDict) {
    Remove(rDict, FirstKey(rDict));
}

template <class K, class V>
void RemoveLast(Dict<K, V>& rDict) {
    Remove(rDict, LastKey(rDict));
}

/// Unlike a plain copy it has no free slots, so what is added to it comes last.
template <class K, class V>
[[nodiscard]] Dict<K, V> Clone(const Dict<K, V>& rDict) {
    Dict<K, V> clone;
    for (const auto& [key, value] : rDict.Collection) clone.Add(key, value);
    return clone;
}

/// `cmpAlgo` takes two pairs and is negative if the first comes first. If it throws, nothing changes.
template <class K, class V, class Comparison>
Dict<K, V>& Sort(Dict<K, V>& rDict, Comparison cmpAlgo) {
    std::vector<CKeyValuePair<K, V>> pairs;
    std::ranges::copy(rDict, std::back_inserter(pairs));
    std::ranges::stable_sort(pairs, [&](const auto& a, const auto& b) { return cmpAlgo(a, b) < 0; });
    Clear(rDict);
    for (auto& [key, value] : pairs) rDict.Add(key, std::move(value));
    return rDict;
}

}  // namespace DictExpand
}  // namespace Zorn::Core
