#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/loading/loadable_cache.h"
#include "content/versions/manifest_record.h"
#include "engine/assets/asset_bundle.h"

namespace zorn::asset {

/// One bundle of a manifest. Unloading it destroys every object that was loaded from it.
class Bundle : public Loadable {
public:
    using Loader = runtime::Delegate<std::shared_ptr<Bundle>(const std::string& url, const ManifestBundlePtr& info)>;

    /// Whether a bundle that the device lacks is downloaded. If not, loading it throws IoError.
    static inline bool AutoUpdate = true;

    /// Asked first for each new bundle; null declines.
    static inline Loader customLoader;

    /// The cached or new bundle, with a reference taken. Throws InvalidOperationError for null.
    static std::shared_ptr<Bundle> LoadInternal(const ManifestBundlePtr& info);

    /// By file name.
    [[nodiscard]] static LoadableCache<Bundle>& Cache();

    /// The engine's open bundles by their plain names.
    [[nodiscard]] static const std::unordered_map<std::string, engine::Ref<engine::AssetBundle>>& AssetBundles();

    Bundle(std::string url, ManifestBundlePtr record);

    const ManifestBundlePtr info;

    /// Null unless it is open.
    [[nodiscard]] std::shared_ptr<engine::AssetBundle> assetBundle() const;

    /// For a file that would not open, or from which an asset would not load: if it was downloaded and does not match
    /// its manifest, it is deleted, with the reason logged, so that the bundle's next load fetches it again. The
    /// package's files stay. Whether it deleted the file.
    bool DiscardIfDamaged(std::string_view failure);

protected:
    /// Both skip the header of an encrypted file.
    [[nodiscard]] engine::BundleRequest LoadAssetBundleAsync(const std::string& url);
    [[nodiscard]] std::shared_ptr<engine::AssetBundle> LoadAssetBundle(const std::string& url);

    /// Ends the load; it has failed if the bundle is null.
    void OnLoaded(std::shared_ptr<engine::AssetBundle> engineBundle);
    void OnUnload() override;

private:
    std::shared_ptr<engine::AssetBundle> mAssetBundle;
    /// The file that was opened.
    std::string mOpened;
};

/// A bundle whose file is on the device.
class LocalBundle final : public Bundle {
public:
    using Bundle::Bundle;

    void LoadImmediate() override;

private:
    void OnLoad() override;
    void OnUpdate() override;

    std::optional<engine::BundleRequest> mRequest;
};

}  // namespace zorn::asset
