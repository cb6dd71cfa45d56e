#pragma once

#include <map>
#include <optional>
#include <set>

namespace Ostra::Foundation::Utilities {

/// A map from each key to a set of values, sorted by key. It crosses the bridge as a map whose values are sets.
template <class Key, class Value>
class MultiValueDictionary : public std::map<Key, std::set<Value>> {
public:
    using Values = std::set<Value>;

    /// Adds `value` to the key's set, making the set if the key is new; a value already there stays once.
    void Add(const Key& key, const Value& value) { (*this)[key].insert(value); }

    [[nodiscard]] bool ContainsValue(const Key& key, const Value& value) const {
        const auto found = this->find(key);
        return found != this->end() && found->second.contains(value);
    }

    /// Removes `value` from the key's set, and the key once its set is empty.
    void Remove(const Key& key, const Value& value) {
        const auto found = this->find(key);
        if (found == this->end()) return;
        found->second.erase(value);
        if (found->second.empty()) this->erase(found);
    }

    /// Adds every value of every key of `other`.
    void Merge(const MultiValueDictionary* other) {
        if (!other) return;
        for (const auto& [key, values] : *other) (*this)[key].insert(values.begin(), values.end());
    }

    /// The key's set. For an absent key: a new empty set, which is not stored, if `returnEmptySet`; else nothing.
    [[nodiscard]] std::optional<Values> GetValues(const Key& key, bool returnEmptySet) const {
        const auto found = this->find(key);
        if (found != this->end()) return found->second;
        if (returnEmptySet) return Values();
        return std::nullopt;
    }
};

}  // namespace Ostra::Foundation::Utilities
