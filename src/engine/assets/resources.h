#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset_type.h"

/// The assets that the package carries outside any bundle, in its folder "Resources". A name is a path in that folder,
/// with or without its extension. Loading a name again gives the same objects. Main thread only.
namespace engine::Resources {

/// Null, silently, if no such file has an object of that type; a file that cannot be loaded is logged.
[[nodiscard]] std::shared_ptr<Object> Load(std::string_view name, AssetType type = {});

template <class T>
[[nodiscard]] std::shared_ptr<T> Load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(Load(name, AssetType::Of<T>()));
}

[[nodiscard]] AssetObjects LoadWithSubAssets(std::string_view name, AssetType type = {});

/// Starts reading and decoding the files that `name` can mean on the dispatcher's workers, so that loading it later
/// only builds its objects. What goes wrong is told by that load, as it would be without this.
void Prefetch(std::string_view name);

/// Frees the resources that nobody holds by `shared_ptr` any more.
void UnloadUnused();

}  // namespace engine::Resources
