#pragma once

#include "core/containers/dict.h"
#include "core/containers/versioned_list.h"

namespace Zorn::Core {

/// A Dict together with its keys in the order in which they were first added.
template <class TKey, class TValue>
class IndexedDict {
public:
    /// Throws ArgumentError if the key is present.
    void Add(const TKey& rKey, TValue rValue) {
        mDictionary.Add(rKey, std::move(rValue));
        mKeyList.Add(rKey);
    }

    void Set(const TKey& rKey, TValue rValue) {
        if (!DictExpand::ContainsKey(mDictionary, rKey)) mKeyList.Add(rKey);
        mDictionary.Set(rKey, std::move(rValue));
    }

    const TValue& operator[](const TKey& rKey) const { return mDictionary[rKey]; }
    [[nodiscard]] int Count() const { return mDictionary.Count(); }

    [[nodiscard]] Core::Dict<TKey, TValue>& Dict() { return mDictionary; }
    [[nodiscard]] const Core::Dict<TKey, TValue>& Dict() const { return mDictionary; }
    [[nodiscard]] VersionedList<TKey>& Keys() { return mKeyList; }
    [[nodiscard]] const VersionedList<TKey>& Keys() const { return mKeyList; }

private:
    Core::Dict<TKey, TValue> mDictionary;
    VersionedList<TKey> mKeyList;
};

/// "First" and "last" follow the slots of the inner Dict, not the key list.
namespace IndexedDictExpand {

template <class K, class V>
bool TryGetValue(const IndexedDict<K, V>& rIndexedDict, const std::type_identity_t<K>& rKey, V& rValue) {
    return DictExpand::TryGetValue(rIndexedDict.Dict(), rKey, rValue);
}

template <class K, class V>
[[nodiscard]] bool ContainsKey(const IndexedDict<K, V>& rIndexedDict, const std::type_identity_t<K>& key) {
    return rIndexedDict.Count() > 0 && DictExpand::ContainsKey(rIndexedDict.Dict(), key);
}

template <class K, class V>
[[nodiscard]] auto First(const IndexedDict<K, V>& rIndexedDict) {
    return DictExpand::First(rIndexedDict.Dict());
}

template <class K, class V>
[[nodiscard]] auto Last(const IndexedDict<K, V>& rIndexedDict) {
    return DictExpand::Last(rIndexedDict.Dict());
}

template <class K, class V>
[[nodiscard]] K FirstKey(const IndexedDict<K, V>& rIndexedDict) {
    return DictExpand::FirstKey(rIndexedDict.Dict());
}

template <class K, class V>
[[nodiscard]] V FirstValue(const IndexedDict<K, V>& rIndexedDict) {
    return DictExpand::FirstValue(rIndexedDict.Dict());
}

template <class K, class V>
[[nodiscard]] K LastKey(const IndexedDict<K, V>& rIndexedDict) {
    return DictExpand::LastKey(rIndexedDict.Dict());
}

template <class K, class V>
[[nodiscard]] V LastValue(const IndexedDict<K, V>& rIndexedDict) {
    return DictExpand::LastValue(rIndexedDict.Dict());
}

template <class K, class V>
void Clear(IndexedDict<K, V>& rIndexedDict) {
    DictExpand::Clear(rIndexedDict.Dict());
    rIndexedDict.Keys().Clear();
}

/// The key is taken by value, because it may well be an element of the key list.
template <class K, class V>
bool Remove(IndexedDict<K, V>& rIndexedDict, std::type_identity_t<K> key) {
    rIndexedDict.Keys().Remove(key);
    return DictExpand::Remove(rIndexedDict.Dict(), key);
}

}  // namespace IndexedDictExpand
}  // namespace Zorn::Core
