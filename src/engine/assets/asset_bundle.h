#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_cache.h"
#include "engine/assets/background_work.h"
#include "engine/assets/bundle_file.h"

namespace engine {

/// What unloading a bundle does to the objects that were loaded from it.
enum class LoadedObjects { Keep, Destroy };

/// An open bundle. It stays open, and its assets can be found by others' references, until it is unloaded.
/// Bad data gives null or nothing, and a logged reason. Main thread only.
class AssetBundle final : public Object {
public:
    /// `offset` is where the bundle starts in the file or the bytes. Only its table of contents is read.
    [[nodiscard]] static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& path, std::uint64_t offset = 0);
    [[nodiscard]] static std::shared_ptr<AssetBundle> OpenFromMemory(runtime::Bytes bytes, std::uint64_t offset = 0);

    /// Oldest first.
    [[nodiscard]] static std::vector<std::shared_ptr<AssetBundle>> AllOpen();
    static void UnloadAll(LoadedObjects objects);

    /// The newest open bundle that has a file of that path, or null.
    [[nodiscard]] static std::shared_ptr<AssetBundle> Holding(const std::string& path);

    /// Only through the ways of opening.
    class Key {
        friend AssetBundle;
        Key() = default;
    };
    AssetBundle(Key /*key*/, std::string name, std::shared_ptr<const BundleFile> file)
        : Object(std::move(name)), mFile(std::move(file)) {}

    /// Its table of contents; null once it is unloaded.
    [[nodiscard]] const std::shared_ptr<const BundleFile>& File() const { return mFile; }

    /// The first object of that type in the file. Loading a path again gives the same objects.
    [[nodiscard]] std::shared_ptr<Object> Load(const std::string& path, AssetType type = {});
    [[nodiscard]] AssetObjects LoadWithSubAssets(const std::string& path, AssetType type = {});

    /// Closes and destroys the bundle. Doing so again does nothing.
    void Unload(LoadedObjects objects);

private:
    friend class AssetRequest;
    friend class BundleRequest;

    static std::shared_ptr<AssetBundle> Adopt(const std::string& name, const std::function<BundleFile()>& read);

    /// The work of reading and decoding a file, which any thread may then do. Null if there is no such file.
    [[nodiscard]] std::function<AssetBuilder()> Decoding(const std::string& path) const;
    void Dismantle() override;

    std::shared_ptr<const BundleFile> mFile;
    AssetCache mCache;
};

/// Opens a bundle in the background.
class BundleRequest {
public:
    explicit BundleRequest(const std::filesystem::path& path, std::uint64_t offset = 0);

    [[nodiscard]] bool IsDone() const { return !mWork || mWork->IsReady(); }
    [[nodiscard]] float Progress() const { return IsDone() ? 1 : 0; }
    [[nodiscard]] bool KeepWaiting() const { return !IsDone(); }

    /// Null on failure. Asking before the request is done completes it.
    [[nodiscard]] std::shared_ptr<AssetBundle> Bundle();

private:
    std::string mPath;
    std::optional<BackgroundWork<BundleFile>> mWork;
    std::shared_ptr<AssetBundle> mBundle;
};

/// Reads and decodes an asset in the background. Its objects are made when they are first asked for.
class AssetRequest {
public:
    AssetRequest(std::shared_ptr<AssetBundle> bundle, std::string path, AssetType type = {});

    [[nodiscard]] bool IsDone() const { return !mWork || mWork->IsReady(); }
    [[nodiscard]] float Progress() const { return IsDone() ? 1 : 0; }
    [[nodiscard]] bool KeepWaiting() const { return !IsDone(); }

    /// As AssetBundle's loads give them. Asking before the request is done completes it.
    [[nodiscard]] std::shared_ptr<Object> Asset() { return mType.First(AllAssets()); }
    [[nodiscard]] AssetObjects AllAssets();

private:
    std::shared_ptr<AssetBundle> mBundle;
    std::string mPath;
    AssetType mType;
    std::optional<BackgroundWork<AssetBuilder>> mWork;
    std::optional<AssetObjects> mObjects;
};

}  // namespace engine
