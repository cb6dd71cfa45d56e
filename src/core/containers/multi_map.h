#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/containers/dict.h"
#include "core/containers/versioned_list.h"

namespace Zorn::Core {

/// A sorted map from a key to a list of values. Emptied lists are kept for the next new key, so keys that come and go
/// allocate nothing; a list that was handed out may therefore turn up under another key. A null key is an
/// ArgumentError.
template <class T, class K>
class MultiMap {
public:
    using List = VersionedList<K>;
    using Dictionary = std::map<T, std::shared_ptr<List>>;

    void Add(const T& t, K k) {
        auto found = dictionary.find(detail::CheckKey(t));
        if (found == dictionary.end()) found = AddKey(t);
        found->second->Add(std::move(k));
    }

    /// Removes the first occurrence, and the key with its last value.
    bool Remove(const T& t, const K& k) {
        const auto list = (*this)[t];
        if (!list || !list->Remove(k)) return false;
        if (list->Count() == 0) Remove(t);
        return true;
    }

    bool Remove(const T& t) {
        auto entry = dictionary.extract(detail::CheckKey(t));
        if (!entry) return false;
        entry.mapped()->Clear();
        if (queue.size() <= kSpareLimit) queue.push_back(std::move(entry));
        return true;
    }

    /// The live list; null for a missing key.
    std::shared_ptr<List> operator[](const T& t) const {
        const auto found = dictionary.find(detail::CheckKey(t));
        return found == dictionary.end() ? nullptr : found->second;
    }

    [[nodiscard]] std::vector<K> GetAll(const T& t) const {
        const auto list = (*this)[t];
        return list ? list->ToArray() : std::vector<K>();
    }

    /// The first value, or the default.
    [[nodiscard]] K GetOne(const T& t) const {
        const auto list = (*this)[t];
        return list && list->Count() > 0 ? (*list)[0] : K();
    }

    [[nodiscard]] bool Contains(const T& t, const K& k) const {
        const auto list = (*this)[t];
        return list && list->Contains(k);
    }

    [[nodiscard]] bool ContainsKey(const T& t) const { return dictionary.contains(detail::CheckKey(t)); }

    /// Of keys, not of values.
    [[nodiscard]] int Count() const { return static_cast<int>(dictionary.size()); }

    /// The smallest key with its live list. Throws InvalidOperationError if the map is empty.
    [[nodiscard]] typename Dictionary::value_type First() const {
        if (dictionary.empty()) throw runtime::InvalidOperationError("The map is empty.");
        return *dictionary.begin();
    }

    [[nodiscard]] T FirstKey() const { return First().first; }
    [[nodiscard]] Dictionary& GetDictionary() { return dictionary; }

private:
    static constexpr std::size_t kSpareLimit = 100;

    typename Dictionary::iterator AddKey(const T& t) {
        if (queue.empty()) return dictionary.emplace(t, std::make_shared<List>()).first;
        auto entry = std::move(queue.front());
        queue.erase(queue.begin());
        entry.key() = t;
        entry.mapped()->Clear();
        return dictionary.insert(std::move(entry)).position;
    }

    Dictionary dictionary;

    /// The spare lists, oldest first, each still in its tree node.
    std::vector<typename Dictionary::node_type> queue;
};

}  // namespace Zorn::Core
