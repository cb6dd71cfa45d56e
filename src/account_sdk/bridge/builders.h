#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <utility>

/// What the bridge's reader fills collections with, one item at a time, in the order in which a block holds them.
namespace Ostra::Foundation::Utilities::Builders {

template <class TCollection>
concept KeyedMap = requires {
    typename TCollection::key_type;
    typename TCollection::mapped_type;
};

template <class TCollection>
concept KeyedSet = requires { typename TCollection::key_type; } && !KeyedMap<TCollection>;

/// Makes a `TCollection` of `T`s: a list keeps every item, a set keeps a repeated item once, and a map (whose items
/// are key and value pairs) refuses a repeated key. Items that come in the collection's own order, as a writer on
/// either side lays them out, go in at the end without a search; any other order still ends up sorted.
template <class T, class TCollection>
class CollectionBuilder {
public:
    /// Makes room for `count` items where the collection can. The count comes from outside, so a reservation does
    /// not trust it beyond a sane size.
    void Reserve(std::int32_t count) {
        if constexpr (requires { mCollection.reserve(std::size_t()); }) {
            mCollection.reserve(static_cast<std::size_t>(std::clamp(count, 0, 1 << 16)));
        }
    }

    /// False, with nothing added, for a key that the map holds already.
    [[nodiscard]] bool Add(T&& item) {
        if constexpr (KeyedMap<TCollection>) {
            if (mCollection.empty() || mCollection.key_comp()(mCollection.rbegin()->first, item.first)) {
                mCollection.emplace_hint(mCollection.end(), std::move(item));
                return true;
            }
            return mCollection.try_emplace(std::move(item.first), std::move(item.second)).second;
        } else if constexpr (KeyedSet<TCollection>) {
            mCollection.insert(mCollection.end(), std::move(item));
            return true;
        } else {
            mCollection.push_back(std::move(item));
            return true;
        }
    }

    [[nodiscard]] TCollection Build() && { return std::move(mCollection); }

private:
    TCollection mCollection;
};

}  // namespace Ostra::Foundation::Utilities::Builders
