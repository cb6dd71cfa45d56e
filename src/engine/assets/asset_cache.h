#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/assets/asset_kinds.h"

namespace engine {

/// The objects that have been loaded from one place, by path, so that each file is loaded once. Main thread only.
class AssetCache {
public:
    /// Whether the file is loaded and its main object has not been destroyed since.
    [[nodiscard]] bool Contains(const std::string& path) const;

    /// The file's objects, built with `decode` unless they are here. If that fails, or if the file turns out to refer
    /// to itself, the reason is logged and there are none.
    AssetObjects Load(const std::string& path, const std::function<AssetBuilder()>& decode);

    /// Lets go of the objects, which their users keep.
    void Forget();

    /// Lets go of the files whose objects nobody else holds.
    void ForgetUnused();

    /// Destroys the objects, whoever holds them.
    void Destroy();

private:
    std::unordered_map<std::string, AssetObjects> mLoaded;
};

}  // namespace engine
