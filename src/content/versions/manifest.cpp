/*
 * Turns a manifest record into tables that find bundles, aliases and folders by text. OnLoad
 * builds a new Content each time, in the order folders, bundles, assets, because an asset refers
 * to the other two by index. The Content is shared: Copy takes the pointer, so a later load of one
 * manifest leaves the other with the old Content, while SaveAssetWithDirectory changes it for
 * both. The tables' keys are views into the Content's own text pool and must not outlive it.
 */
#include "content/versions/manifest.h"

#include <utility>

#include "content/logger.h"
#include "content/utility.h"
#include "runtime/slot_map.h"
#include "runtime/text.h"
#include "runtime/text_pool.h"

namespace zorn::asset {
namespace {

std::string PathOf(std::string_view dir, std::string_view name) {
    std::string path;
    path.reserve(dir.size() + 1 + name.size());
    path.append(dir).append(1, '/').append(name);
    return path;
}

}  // namespace

struct Manifest::Content {
    std::int32_t version = 0;
    BuildVersion binaryVersion;
    std::vector<std::string> dirs;
    std::vector<ManifestAsset> assets;
    std::vector<ManifestBundlePtr> bundles;

    // The maps' texts are kept in one pool: a manifest has tens of thousands of them.
    runtime::TextPool texts;
    // Holds bundle names and asset paths together, so either finds the bundle.
    runtime::SlotMap<std::string_view, ManifestBundlePtr> nameWithBundles;
    // From an alias to the full path of the asset that took it first.
    runtime::SlotMap<std::string_view, std::string_view> aliasWithAssets;
    // From a folder to the ids of the assets directly in it. Folders that only contain other
    // folders have an empty list.
    runtime::SlotMap<std::string_view, std::vector<std::int32_t>> directoryWithAssets;
};

std::shared_ptr<Manifest> Manifest::LoadFromFile(const std::filesystem::path& path) {
    // A missing or malformed file gives a default record, and so a manifest without content rather
    // than null.
    auto manifest = std::make_shared<Manifest>(Utility::LoadDataObjectWithJson<ManifestRecord>(path));
    manifest->name = path.stem();
    return manifest;
}

Manifest::Manifest(ManifestRecord record) { OnLoad(std::move(record)); }

void Manifest::Load(const std::filesystem::path& path) {
    // Starts from the present content, over which the file's text is then laid. The bundles are
    // copied by value, since OnLoad moves from the record and others may still hold the old ones.
    ManifestRecord record{mBundleExtension, version(), mContent->binaryVersion, dirs(), assets()};
    for (const auto& bundle : bundles()) record.bundles.push_back(*bundle);
    record.Overwrite(runtime::ReadTextFile(path));
    // The present content is replaced only here, so a failure to read or parse the file leaves it
    // as it was.
    OnLoad(std::move(record));
}

void Manifest::OnLoad(ManifestRecord record) {
    mBundleExtension = std::move(record.bundleExtension);
    mContent = std::make_shared<Content>(
        Content{record.version, std::move(record.binaryVersion), std::move(record.dirs), std::move(record.assets)});
    auto& content = *mContent;
    content.nameWithBundles.Reserve(record.bundles.size() + content.assets.size());
    if (customLoader) content.aliasWithAssets.Reserve(content.assets.size());

    // Each folder's list, by its index in `dirs`, looked up once: no folder is added while the assets are, so the lists
    // stay in place.
    std::vector<std::vector<std::int32_t>*> folders;
    folders.reserve(content.dirs.size());
    for (const auto& dir : content.dirs) AddDirectory(dir);
    for (const auto& dir : content.dirs) folders.push_back(content.directoryWithAssets.Find(dir));

    content.bundles.reserve(record.bundles.size());
    for (auto& stored : record.bundles) {
        const auto& bundle = content.bundles.emplace_back(std::make_shared<ManifestBundle>(std::move(stored)));
        bundle->nameWithAppendHash = bundle->FileName(mBundleExtension);
        content.nameWithBundles.Set(content.texts.Add(bundle->name), bundle);
    }
    for (auto& asset : content.assets) {
        const auto& dir = runtime::At(content.dirs, asset.dir);
        asset.path = PathOf(dir, asset.name);
        AddAsset(asset.path, runtime::At(content.bundles, asset.bundle));
        // `folders` runs parallel to `dirs`, so one index serves both. GetAssetsWithDirectory uses
        // the stored id as an index into `assets`, so an asset's id must equal its place there.
        folders[asset.dir]->push_back(asset.id);
    }
}

void Manifest::AddDirectory(std::string_view dir) {
    // A folder that is known already has its ancestors known too.
    auto& folders = mContent->directoryWithAssets;
    while (!folders.Contains(dir)) {
        // The key is copied into the pool because `dir` may view a text that ends with the caller.
        // For "a/b/c" the loop adds "a/b/c", "a/b" and "a"; if "a/b" is known, it adds just the
        // first.
        folders.Add(mContent->texts.Add(dir), {});
        if (!runtime::Contains(dir, "/")) return;
        dir = dir.substr(0, dir.rfind('/'));
    }
}

void Manifest::Copy(const Manifest& manifest) {
    mContent = manifest.mContent;
    nameWithAppendHash = manifest.nameWithAppendHash;
}

std::int32_t Manifest::version() const { return mContent->version; }

const BuildVersion* Manifest::binaryVersion() const {
    const auto& binary = mContent->binaryVersion;
    // A record without a size or a file name stands for no binary version.
    return binary.size == 0 || binary.file.empty() ? nullptr : &binary;
}

const std::vector<std::string>& Manifest::dirs() const { return mContent->dirs; }

const std::vector<ManifestAsset>& Manifest::assets() const { return mContent->assets; }

const std::vector<ManifestBundlePtr>& Manifest::bundles() const { return mContent->bundles; }

bool Manifest::Contains(std::string_view assetPath) const { return mContent->nameWithBundles.Contains(assetPath); }

ManifestBundlePtr Manifest::GetBundle(std::string_view assetPath) const {
    const auto* bundle = mContent->nameWithBundles.Find(assetPath);
    // Null for an unknown path, but also for one added by SaveAssetWithDirectory, which Contains
    // does report.
    return bundle ? *bundle : nullptr;
}

bool Manifest::IsRawAsset(std::string_view path) const {
    const auto bundle = GetBundle(path);
    return bundle && bundle->isRaw;
}

std::vector<ManifestBundlePtr> Manifest::GetDependencies(const ManifestBundle* bundle) const {
    std::vector<ManifestBundlePtr> dependencies;
    if (bundle == nullptr) return dependencies;
    // Only the direct dependencies, in the order of `deps`; those of the dependencies are not
    // followed.
    for (const auto index : bundle->deps) dependencies.push_back(runtime::At(bundles(), index));
    return dependencies;
}

const std::string_view* Manifest::GetActualPath(std::string_view assetName) const {
    // The result points into the Content, so it is good only while that lives and its alias table
    // is unchanged.
    return mContent->aliasWithAssets.Find(assetName);
}

bool Manifest::IsDirectory(std::string_view path) const { return mContent->directoryWithAssets.Contains(path); }

std::vector<std::string> Manifest::GetAssets() const {
    std::vector<std::string> paths;
    for (const auto& asset : assets()) paths.push_back(asset.path);
    return paths;
}

std::vector<std::string> Manifest::GetAssetsWithDirectory(std::string_view dir, bool recursion) const {
    std::vector<std::string> paths;
    const auto add = [&](const std::vector<std::int32_t>& ids) {
        for (const auto id : ids) paths.push_back(runtime::At(assets(), id).path);
    };
    if (!recursion) {
        if (const auto* ids = mContent->directoryWithAssets.Find(dir)) add(*ids);
        return paths;
    }
    for (const auto& [folder, ids] : mContent->directoryWithAssets) {
        // The folder itself or one below it: "a/b" takes "a/b" and "a/b/c" but not "a/bc", where
        // the prefix is not followed by a slash. The size test comes first, so the index stays
        // within the text.
        if (folder.starts_with(dir) && (folder.size() == dir.size() || folder[dir.size()] == '/')) add(ids);
    }
    return paths;
}

void Manifest::AddAsset(const std::string& asset, ManifestBundlePtr bundle) {
    auto& content = *mContent;
    const auto path = content.texts.Add(asset);
    if (const auto alias = customLoader ? customLoader(asset) : ""; !alias.empty()) {
        // Kept before the lookup, so that a new alias costs one: aliases are seldom given twice.
        auto& owner = content.aliasWithAssets[content.texts.Add(alias)];
        // The first asset to claim an alias keeps it; another one only causes a warning and can
        // still be found by its path.
        if (owner.empty()) owner = path;
        if (owner != asset) Logger::W("{0} already exist {1}", asset, owner);
    }
    content.nameWithBundles.Set(path, std::move(bundle));
}

void Manifest::SaveAssetWithDirectory(const std::string& path) {
    // Only the folder and the name come from the version with forward slashes; the asset is stored
    // and found under `path` as given.
    const std::filesystem::path portable = runtime::Replace(path, "\\", "/");
    const auto dir = portable.parent_path().string();
    // Taken before the asset is added, so that the id is its index.
    const auto id = static_cast<std::int32_t>(assets().size());
    mContent->assets.push_back({.id = id, .name = portable.filename(), .path = path});
    // Must come before the lookup below, which needs the folder's list to exist.
    AddDirectory(dir);
    mContent->directoryWithAssets.At(dir).push_back(id);
    // With no bundle the path is known to Contains, while GetBundle returns null and IsRawAsset
    // false.
    AddAsset(path, nullptr);
}

}  // namespace zorn::asset
