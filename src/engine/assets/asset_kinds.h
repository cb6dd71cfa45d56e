#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_type.h"
#include "runtime/bytes.h"

/// How files become objects. A kind of asset plugs in by its file extensions, and then loads from bundles and from the
/// package's resources alike. Built in are ".prefab" (an object template, a Node), ".asset" (a data asset) and, for
/// every extension that nobody has taken, TextAsset.
namespace engine {

struct AssetFile {
    std::string path;
    runtime::Bytes bytes;

    /// The file's name without folders and extension, which is what its main object should be called.
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string Text() const;
};

/// The part of a load that needs the main thread: it makes the objects, and may ask FindAsset for those that they use.
using AssetBuilder = std::function<AssetObjects()>;

/// The part that any thread may do, such as decoding an image. Either part throws for a file that it cannot use; the
/// load then logs the reason and gives nothing.
using AssetDecoder = std::function<AssetBuilder(AssetFile)>;

/// Extensions have their dot, and match in any letter case. Main thread only, like all that follows.
void AddAssetKind(std::initializer_list<std::string_view> extensions, const AssetDecoder& decoder);

/// For a kind that has nothing worth doing off the main thread.
[[nodiscard]] AssetDecoder OnMainThread(std::function<AssetObjects(const AssetFile&)> build);

[[nodiscard]] AssetDecoder DecoderFor(std::string_view path);

/// Follows one file's reference to another: "folder/file.ext", or "folder/file.ext#name" for a sub-asset. It looks in
/// the open bundles, the newest first, and then in the package's resources. Null if it is not there.
[[nodiscard]] std::shared_ptr<Object> FindAsset(std::string_view reference, AssetType type = {});

template <class T>
[[nodiscard]] std::shared_ptr<T> FindAsset(std::string_view reference) {
    return std::dynamic_pointer_cast<T>(FindAsset(reference, AssetType::Of<T>()));
}

}  // namespace engine
