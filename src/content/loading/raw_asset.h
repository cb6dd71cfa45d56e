#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/loading/loadable_cache.h"
#include "content/loading/notifying_loadable.h"
#include "content/loading/raw_asset_handler.h"

namespace zorn::asset {

/// A content file that is no bundle. Loading it puts it into the download folder, from the package or the server.
class RawAsset final : public NotifyingLoadable<RawAsset> {
public:
    /// Gives the handler for a file that has to be brought; null declines.
    static inline std::function<std::unique_ptr<IRawAssetHandler>(const ManifestBundlePtr&)> customHandler;

    /// Both take a reference, and throw IoError for a path that no manifest has. Load is done on return.
    static std::shared_ptr<RawAsset> LoadAsync(const std::string& filename);
    static std::shared_ptr<RawAsset> Load(const std::string& filename);
    using Loadable::Load;

    /// Where the file is or will be; none if no manifest has it.
    [[nodiscard]] static std::optional<std::string> GetSavePath(const std::string& filename);

    [[nodiscard]] static LoadableCache<RawAsset>& Cache();

    /// The content is `size` bytes from `offset` on in the file at `savePath`.
    [[nodiscard]] const std::string& savePath() const { return mHandler ? mHandler->savePath : mSavePath; }
    [[nodiscard]] std::uint64_t offset() const { return mHandler ? mHandler->offset : 0; }
    [[nodiscard]] std::int64_t size() const { return mSize; }

    void LoadImmediate() override;

private:
    void OnLoad() override;
    void OnUpdate() override;
    void OnUnload() override;

    void UseInPlace();
    void Bring(const ManifestBundlePtr& info);

    std::unique_ptr<IRawAssetHandler> mHandler;
    std::string mSavePath;
    std::int64_t mSize = 0;
};

}  // namespace zorn::asset
