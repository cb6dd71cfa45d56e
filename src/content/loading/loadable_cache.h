#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "content/loading/loadable.h"

namespace zorn::asset {

/// The loadables of one kind by path, from their first request until they are unloaded.
template <class T>
class LoadableCache {
public:
    [[nodiscard]] auto begin() const { return mItems.begin(); }
    [[nodiscard]] auto end() const { return mItems.end(); }
    [[nodiscard]] std::size_t size() const { return mItems.size(); }
    [[nodiscard]] bool empty() const { return mItems.empty(); }

    /// Null if there is none.
    [[nodiscard]] std::shared_ptr<T> Find(const std::string& key) const {
        const auto found = mItems.find(key);
        return found == mItems.end() ? nullptr : found->second;
    }

    /// The cached item, or else the one that `make` gives. A failure that nobody holds any more is not handed out
    /// again, so that asking a second time tries a second time.
    template <class Make>
    std::shared_ptr<T> Obtain(const std::string& key, Make make) {
        if (const auto cached = Find(key)) {
            Loadable& item = *cached;
            if (item.status() != LoadableStatus::FailedToLoad || item.referenceCount() > 0) return cached;
            item.Unload();
        }
        std::shared_ptr<T> made = make();
        runtime::Require(made, "The new loadable");
        return mItems[key] = std::move(made);
    }

    /// Only if `item` is what the key leads to.
    void Remove(const std::string& key, const T& item) {
        if (Find(key).get() == &item) mItems.erase(key);
    }

    void Clear() { mItems.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<T>> mItems;
};

}  // namespace zorn::asset
