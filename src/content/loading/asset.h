#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/loading/loadable_cache.h"
#include "content/loading/notifying_loadable.h"
#include "engine/assets/asset_type.h"

namespace zorn::asset {

/// One asset, by its full path or its alias. Each of the four loaders takes a reference, and gives null, with an error
/// logged, for a path that no manifest has. The type counts only for the load that finds nothing cached.
class Asset : public NotifyingLoadable<Asset> {
public:
    /// Makes the assets; at first BundledAsset::Create.
    static std::function<std::shared_ptr<Asset>(const std::string& path, engine::AssetType type)> Creator;

    static std::shared_ptr<Asset> LoadAsync(std::string path, engine::AssetType type = {},
                                            const Callback& completed = {});
    static std::shared_ptr<Asset> LoadWithSubAssetsAsync(std::string path, engine::AssetType type = {});

    /// Done on return; missing bundles are downloaded meanwhile.
    static std::shared_ptr<Asset> Load(std::string path, engine::AssetType type = {});
    static std::shared_ptr<Asset> LoadWithSubAssets(std::string path, engine::AssetType type = {});
    using Loadable::Load;

    /// Throws ArgumentError for an empty path.
    [[nodiscard]] static std::shared_ptr<Asset> CreateInstance(const std::string& path, engine::AssetType type);

    /// By full path.
    [[nodiscard]] static LoadableCache<Asset>& Cache();

    engine::AssetType type;
    bool isSubAssets = false;

    /// Null unless it is loaded. Unloading its bundle destroys the object, whoever still points to it.
    [[nodiscard]] std::shared_ptr<engine::Object> asset() const { return type.First(mObjects); }

    /// Every object of the type in the file, if any load asked for sub-assets.
    [[nodiscard]] engine::AssetObjects subAssets() const {
        return isSubAssets ? type.Select(mObjects) : engine::AssetObjects();
    }

    /// Null if it is not loaded or no `T`.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Get() const {
        return std::dynamic_pointer_cast<T>(asset());
    }

protected:
    /// Ends the load with these objects; it has failed if there are none.
    void OnLoaded(engine::AssetObjects objects);
    void OnUnload() override;

private:
    engine::AssetObjects mObjects;
};

}  // namespace zorn::asset
