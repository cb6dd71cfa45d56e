/*
 * Chooses a decoder by file extension and resolves the references between assets. A decoder takes
 * a file and returns a builder, and running that builder makes the objects. Prefabs and data
 * assets pass FindAsset to their loader, so building one file can load others through the same
 * path.
 */
#include "engine/assets/asset_kinds.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/scene_file.h"
#include "runtime/immortal.h"
#include "runtime/text.h"

namespace engine {
namespace {

template <auto load>
AssetObjects BuildFromJson(const AssetFile& file) {
    return {load({file.path, file.Text(), [](const std::string& reference) { return FindAsset(reference); }})};
}

// The builder moves the bytes into the asset, so it is good for a single call.
AssetBuilder DecodeTextAsset(AssetFile file) {
    return [file = std::move(file)]() mutable -> AssetObjects {
        return {std::make_shared<TextAsset>(file.Name(), std::move(file.bytes))};
    };
}

struct Kinds {
    std::unordered_map<std::string, AssetDecoder> byExtension{
        {".prefab", OnMainThread(BuildFromJson<LoadTemplate>)},
        {".asset", OnMainThread(BuildFromJson<LoadDataAsset>)},
    };
};

}  // namespace

std::string AssetFile::Name() const { return std::filesystem::path(path).stem(); }

std::string AssetFile::Text() const { return runtime::DecodeText(bytes); }

void AddAssetKind(std::initializer_list<std::string_view> extensions, const AssetDecoder& decoder) {
    for (const auto extension : extensions)
        runtime::Immortal<Kinds>().byExtension[runtime::ToLower(extension)] = decoder;
}

// Each file gets a builder with its own copy of `build`, so one decoder serves many files.
AssetDecoder OnMainThread(std::function<AssetObjects(const AssetFile&)> build) {
    return
        [build = std::move(build)](AssetFile file) -> AssetBuilder { return std::bind_front(build, std::move(file)); };
}

AssetDecoder DecoderFor(std::string_view path) {
    const auto& kinds = runtime::Immortal<Kinds>().byExtension;
    const auto kind = kinds.find(runtime::ToLower(std::filesystem::path(path).extension().string()));
    return kind == kinds.end() ? DecodeTextAsset : kind->second;
}

std::shared_ptr<Object> FindAsset(std::string_view reference, AssetType type) {
    const auto mark = reference.find('#');
    const std::string path(reference.substr(0, mark));
    // A bundle that holds the path decides the outcome: if its load fails, the resources are not
    // tried.
    const auto bundle = AssetBundle::Holding(path);
    auto objects = bundle ? bundle->LoadWithSubAssets(path) : Resources::LoadWithSubAssets(path);
    if (mark != std::string_view::npos && !objects.empty()) {
        // The main object goes last: a sub-asset often has its name.
        std::ranges::rotate(objects, objects.begin() + 1);
        // For "#Hero" and the objects Hero (main), Idle, Hero (sub), the rotation gives Idle, Hero
        // (sub), Hero (main). The filter drops Idle, and First then picks the sub-asset, or the
        // main object if only that has the wanted type.
        std::erase_if(objects,
                      [name = reference.substr(mark + 1)](const auto& object) { return object->Name() != name; });
    }
    return type.First(std::move(objects));
}

}  // namespace engine
