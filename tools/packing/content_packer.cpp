/*
 * Turns source files into bundles, the manifests that describe them and a version record, and
 * writes these out as a server's folder or as a package. ReadSource gathers the files; Pack has
 * Build do the work in memory through a Builder, and then writes what came back. Builder divides
 * the files among manifests, drafts bundles, links them by the paths they quote, packs and hashes
 * them, and lastly works out where the shipped ones lie. Two orders tie the steps together: entry
 * i of the version data describes manifest i, and offsets into "data.bin" hold only while bundles
 * are written in their order in the result.
 */
#include "packing/content_packer.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "content/utility.h"
#include "content/versions/archive_entry.h"
#include "content/versions/encrypted_header.h"
#include "engine/assets/bundle_file.h"
#include "packing/package_files.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace zorn::pack {
namespace fs = std::filesystem;
namespace {

using asset::AssetLocation;
using asset::BuildVersion;
using asset::ManifestAsset;
using asset::ManifestBundle;
using asset::ManifestRecord;

constexpr std::string_view kDataFile = "data.bin";
constexpr std::string_view kVersionFile = "versions.json";
/// Longer quoted texts are no paths, and are not looked up.
constexpr std::size_t kLongestReference = 4096;

// The path up to its last slash: "ui/menu/a.json" gives "ui/menu". A path without a slash gives an
// empty text, by which the constructor turns away files that lie in no folder.
std::string FolderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? "" : std::string(path.substr(0, slash));
}

// Compares whole path parts: "ui/" holds "ui/a.json" but not "uikit/a.json". An empty folder holds
// every path.
bool IsUnder(std::string_view path, std::string_view folder) {
    while (folder.ends_with('/')) folder.remove_suffix(1);
    // The index is in range: a path that starts with the folder and is not equal to it is longer
    // than it.
    return folder.empty() || path == folder || (path.starts_with(folder) && path[folder.size()] == '/');
}

void CheckName(std::string_view what, std::string_view name) {
    if (!runtime::IsSafeName(name)) throw runtime::ArgumentError(fmt::format("{} \"{}\" is no safe name.", what, name));
}

/// The paths that a file names between double quotes, as a scene or a template refers to others, without "#name".
std::vector<std::string_view> QuotedTexts(runtime::ByteView bytes) {
    // The results are views into `bytes`, and are valid only as long as those are.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::string_view> quoted;
    for (auto open = text.find('"'); open != std::string_view::npos;) {
        const auto close = text.find('"', open + 1);
        // A last quote without a partner ends the search; what follows it is no reference.
        if (close == std::string_view::npos) break;
        if (const auto inner = text.substr(open + 1, close - open - 1); inner.size() <= kLongestReference) {
            // "ui/menu.json#title" becomes "ui/menu.json". Without a '#', find gives npos and
            // substr keeps the whole text.
            quoted.push_back(inner.substr(0, inner.find('#')));
        }
        open = text.find('"', close + 1);
    }
    return quoted;
}

/// The bundles of one manifest while they are made.
struct Draft {
    // In lower case: the folder's path, or for a raw file its own path with the extension.
    std::string name;
    bool isRaw = false;
    /// Indices into the manifest's assets.
    std::vector<std::size_t> assets;
    // Positions of other drafts in the same manifest, which become their bundle ids. The set drops
    // repeated references and keeps the ids in ascending order.
    std::set<std::int32_t> deps;
};

// Serves for one run, since Run moves the result out. It keeps only a reference to the options,
// which must outlive it.
class Builder {
public:
    Builder(std::vector<SourceFile> files, const PackOptions& options) : mFiles(std::move(files)), mOptions(options) {
        // Brings equal paths next to each other, as adjacent_find needs, and makes asset ids
        // independent of the order in which the files were given.
        std::ranges::sort(mFiles, {}, &SourceFile::path);
        if (const auto twin = std::ranges::adjacent_find(mFiles, {}, &SourceFile::path); twin != mFiles.end()) {
            throw runtime::ArgumentError(fmt::format("Two files have the path \"{}\".", twin->path));
        }
        for (const auto& file : mFiles) {
            CheckName("The file", file.path);
            if (FolderOf(file.path).empty()) {
                throw runtime::ArgumentError(fmt::format("\"{}\" lies in no folder.", file.path));
            }
        }
        for (const auto& [name, folder] : options.manifests) CheckName("The manifest", name);
        CheckName("The manifest", options.defaultManifest);
        if (options.binary && !options.encrypt)
            throw runtime::ArgumentError("Only encrypted bundles go into data.bin.");
        // IsRaw compares in lower case and with the leading dot that fs::path::extension returns,
        // so an option has to read ".mp4", not "mp4".
        for (const auto& extension : options.rawExtensions) mRawExtensions.push_back(runtime::ToLower(extension));
    }

    PackResult Run() {
        for (const auto& [name, files] : Group()) AddManifest(name, files);
        // Needs the bundles of every manifest, because offsets count up across all of them.
        PlaceShippedBundles();
        mResult.versions.timestamp = mOptions.timestamp;
        mResult.versions.encryptionEnabled = mOptions.encrypt;
        mResult.versions.binaryEnabled = mOptions.binary;
        mResult.versions.offlineMode = mOptions.offline;
        // The move is spelled out because a member, unlike a local variable, would be copied on
        // return.
        return std::move(mResult);
    }

private:
    /// The files of each manifest, in the order of the options, the default last; empty manifests are left out.
    std::vector<std::pair<std::string, std::vector<const SourceFile*>>> Group() const {
        // Until the empty groups are erased, group i belongs to manifest i of the options, and the
        // one after them to the default.
        std::vector<std::pair<std::string, std::vector<const SourceFile*>>> groups;
        for (const auto& [name, folder] : mOptions.manifests)
            groups.emplace_back(name, std::vector<const SourceFile*>());
        groups.emplace_back(mOptions.defaultManifest, std::vector<const SourceFile*>());
        for (const auto& file : mFiles) {
            // The first manifest whose folder holds the file takes it. If none does, the search
            // gives end(), whose index is that of the default group: with two manifests in the
            // options, index 2.
            const auto owner = std::ranges::find_if(
                mOptions.manifests, [&](const auto& manifest) { return IsUnder(file.path, manifest.second); });
            groups[static_cast<std::size_t>(owner - mOptions.manifests.begin())].second.push_back(&file);
        }
        // Only after all files are placed, as erasing earlier would shift the indices used above.
        std::erase_if(groups, [](const auto& group) { return group.second.empty(); });
        return groups;
    }

    [[nodiscard]] bool IsRaw(std::string_view path) const {
        const auto extension = runtime::ToLower(fs::path(path).extension().string());
        return std::ranges::find(mRawExtensions, extension) != mRawExtensions.end();
    }

    [[nodiscard]] bool Ships(const Draft& draft, const std::vector<const SourceFile*>& files) const {
        // Offline content comes from the package alone.
        if (mOptions.offline) return true;
        // Without any pattern nothing ships. Patterns are prefixes, not folders: "ui" also ships
        // "uikit".
        return std::ranges::any_of(mOptions.ship, [&](const std::string& pattern) {
            // Bundle names are in lower case, so the pattern is lowered for them; asset paths keep
            // their case and are compared with the pattern as written.
            return pattern == "*" || draft.name.starts_with(runtime::ToLower(pattern)) ||
                   std::ranges::any_of(draft.assets,
                                       [&](auto index) { return files[index]->path.starts_with(pattern); });
        });
    }

    // Asset ids are positions in `files`, and bundle ids are positions in `drafts`. Drafts,
    // dependencies and the record all use these numbers, so neither list may be reordered between
    // the steps.
    void AddManifest(const std::string& name, const std::vector<const SourceFile*>& files) {
        ManifestRecord record{.bundleExtension = mOptions.bundleExtension, .version = mOptions.version};
        auto drafts = Drafts(files);
        FindDependencies(drafts, files);

        // Collected first and numbered afterwards, so that the indices follow the sorted names:
        // "b", "a" and "a/c" become "a" 0, "a/c" 1 and "b" 2.
        std::map<std::string, std::int32_t> dirs;
        for (const auto* file : files) dirs.emplace(FolderOf(file->path), 0);
        for (auto& [dir, index] : dirs) {
            index = static_cast<std::int32_t>(record.dirs.size());
            record.dirs.push_back(dir);
        }
        record.assets.resize(files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            const auto& path = files[i]->path;
            record.assets[i] = {.id = static_cast<std::int32_t>(i),
                                .dir = dirs.at(FolderOf(path)),
                                .name = fs::path(path).filename().string()};
        }
        for (std::size_t i = 0; i < drafts.size(); ++i) {
            auto& draft = drafts[i];
            // Each file is in exactly one draft, so this gives every asset its bundle.
            for (const auto asset : draft.assets) record.assets[asset].bundle = static_cast<std::int32_t>(i);
            record.bundles.push_back(Finish(draft, files, static_cast<std::int32_t>(i)));
        }

        // Size and hash are those of this exact text. Pack calls ToJson again when it writes the
        // manifest, so the record must not change after this.
        const auto text = record.ToJson();
        const auto hash = asset::Utility::ComputeHash(runtime::AsBytes(text));
        mResult.versions.data.push_back({.name = name,
                                         .file = fmt::format("{}_{}.json", runtime::ToLower(name), hash),
                                         .size = static_cast<std::int64_t>(text.size()),
                                         .hash = hash});
        // Pushed together with its entry in the version data; Pack pairs the two by index.
        mResult.manifests.push_back(std::move(record));
    }

    /// One bundle for each folder, and one for each raw file, in order of their names.
    std::vector<Draft> Drafts(const std::vector<const SourceFile*>& files) const {
        // Keyed by the lower-case name, so the folders "UI" and "ui" share a bundle. A raw
        // "Video/Intro.mp4" gets the name "video/intro.mp4", while "UI/a.json" and "UI/b.json"
        // both go into "ui".
        std::map<std::string, Draft> byName;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const auto& path = files[i]->path;
            const bool raw = IsRaw(path);
            auto name = runtime::ToLower(raw ? path : FolderOf(path));
            auto& draft = byName[name];
            draft.name = std::move(name);
            draft.isRaw = raw;
            draft.assets.push_back(i);
        }
        std::vector<Draft> drafts;
        // The map hands the drafts over sorted by name; their places here become the bundle ids.
        for (auto& [name, draft] : byName) drafts.push_back(std::move(draft));
        return drafts;
    }

    // Finds direct dependencies only, and only inside one manifest. A quoted text counts if it
    // equals a file's path exactly, case included; all others are ignored.
    static void FindDependencies(std::vector<Draft>& drafts, const std::vector<const SourceFile*>& files) {
        std::unordered_map<std::string_view, std::int32_t> bundleOfPath;
        for (std::size_t i = 0; i < drafts.size(); ++i) {
            for (const auto asset : drafts[i].assets)
                bundleOfPath.emplace(files[asset]->path, static_cast<std::int32_t>(i));
        }
        for (std::size_t i = 0; i < drafts.size(); ++i) {
            // The contents of raw files are not searched, but other bundles may still depend on
            // them.
            if (drafts[i].isRaw) continue;
            for (const auto asset : drafts[i].assets) {
                for (const auto reference : QuotedTexts(files[asset]->bytes)) {
                    const auto found = bundleOfPath.find(reference);
                    // A reference within the same bundle is no dependency. cmp_not_equal compares
                    // the signed id with the unsigned index by value.
                    if (found != bundleOfPath.end() && std::cmp_not_equal(found->second, i)) {
                        drafts[i].deps.insert(found->second);
                    }
                }
            }
        }
    }

    // Makes the bytes of a bundle as they will be stored, records them in the result, and returns
    // the manifest's entry for them.
    ManifestBundle Finish(const Draft& draft, const std::vector<const SourceFile*>& files, std::int32_t id) {
        runtime::Bytes bytes;
        if (draft.isRaw) {
            bytes = files[draft.assets.front()]->bytes;
        } else {
            std::vector<engine::BundleInput> inputs;
            for (const auto asset : draft.assets) inputs.push_back({files[asset]->path, files[asset]->bytes});
            bytes = engine::WriteBundle(std::move(inputs));
            if (mOptions.encrypt) {
                // The header is made from the finished bundle and put before it, so the size and
                // hash below cover both. Raw files never get one.
                auto header = asset::EncryptedHeader::For(bytes);
                header.insert(header.end(), bytes.begin(), bytes.end());
                bytes = std::move(header);
            }
        }
        ManifestBundle bundle{.id = id,
                              .name = draft.name,
                              .size = static_cast<std::int64_t>(bytes.size()),
                              .hash = asset::Utility::ComputeHash(bytes),
                              .deps = {draft.deps.begin(), draft.deps.end()},
                              .isRaw = draft.isRaw};
        bundle.nameWithAppendHash = bundle.FileName(mOptions.bundleExtension);
        CheckName("The bundle", bundle.nameWithAppendHash);

        // Bundles of different manifests may come out with the same file name. With equal hashes
        // they share one stored file, and each manifest still gets its entry; with different
        // hashes one would overwrite the other, so that is an error.
        const auto [earlier, isNew] = mBundleFiles.try_emplace(bundle.nameWithAppendHash, bundle.hash);
        if (!isNew && earlier->second != bundle.hash) {
            throw runtime::ArgumentError(
                fmt::format("Two bundles would be stored as \"{}\".", bundle.nameWithAppendHash));
        }
        if (isNew) {
            // `bytes` is moved away here, so its size and hash have to be taken before.
            mResult.bundles.push_back({.name = bundle.name,
                                       .file = bundle.nameWithAppendHash,
                                       .bytes = std::move(bytes),
                                       .isRaw = draft.isRaw,
                                       .ships = Ships(draft, files)});
        }
        return bundle;
    }

    /// Lists the bundles that ship, and lays out "data.bin".
    void PlaceShippedBundles() {
        // The length of "data.bin" so far, which is where the next bundle placed in it begins.
        std::uint64_t dataLength = 0;
        for (auto& bundle : mResult.bundles) {
            if (!bundle.ships) continue;
            AssetLocation location{.name = bundle.file};
            if (mOptions.encrypt && !bundle.isRaw) {
                const auto header = asset::EncryptedHeader::Read(bundle.bytes);
                // The header's offset counts from the start of the bundle's own file.
                location.offset = runtime::Require(header, "A bundle's own header").offset;
                if (mOptions.binary) {
                    bundle.inData = true;
                    // From here it counts from the start of "data.bin". If two bundles of 1000 and
                    // 500 bytes both had a header offset of 40, they would get 40 and 1040, and
                    // the length would end at 1500.
                    location.offset += dataLength;
                    dataLength += bundle.bytes.size();
                }
            }
            mResult.versions.streamingAssets.push_back(location);
        }
    }

    // Groups hold pointers to these files and dependency lookups hold views of their paths, so the
    // list stays as it is once the constructor has finished.
    std::vector<SourceFile> mFiles;
    const PackOptions& mOptions;
    std::vector<std::string> mRawExtensions;
    // Hashes by stored file name, shared by all manifests of the run.
    std::unordered_map<std::string, std::string> mBundleFiles;
    PackResult mResult;
};

// `name` may contain folders, hence the parent path. `result.written` lists the files in the order
// of writing.
void WriteInto(const fs::path& out, const std::string& name, runtime::ByteView bytes, PackResult& result) {
    const auto path = out / name;
    fs::create_directories(path.parent_path());
    runtime::ReplaceFile(path, bytes);
    result.written.push_back(name);
}

// Writes all bundles, whether they ship or not, each as an entry followed by its bytes. The entry
// states how many bytes follow it.
void WriteArchive(const fs::path& path, const PackResult& result) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    runtime::FileReplacement archive(path);
    for (const auto& bundle : result.bundles) {
        const asset::ArchiveEntry entry{bundle.name, bundle.file, asset::Utility::ComputeHash(bundle.bytes),
                                        static_cast<std::int64_t>(bundle.bytes.size())};
        archive.Write(entry.ToBytes());
        archive.Write(bundle.bytes);
    }
    // Reached only when every bundle has been written; an exception before this leaves the
    // replacement uncommitted.
    archive.Commit();
}

}  // namespace

std::vector<SourceFile> ReadSource(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw runtime::IoError(fmt::format("\"{}\" is no folder.", folder.string()));
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Relative and with forward slashes on every platform, since these paths are matched
        // against the ones quoted inside files.
        const auto relative = fs::relative(entry.path(), folder).generic_string();
        const bool hidden = std::ranges::any_of(runtime::Split(relative, '/'),
                                                [](const std::string& part) { return part.starts_with('.'); });
        // One part that starts with a dot hides all below it: ".cache/a.json" is left out just
        // like "ui/.a.json".
        if (entry.is_regular_file() && !hidden) files.push_back({relative, runtime::ReadFile(entry.path())});
    }
    // A directory iterator gives entries in no specified order.
    std::ranges::sort(files, {}, &SourceFile::path);
    return files;
}

PackResult Build(std::vector<SourceFile> files, const PackOptions& options) {
    return Builder(std::move(files), options).Run();
}

PackResult Pack(std::vector<SourceFile> files, const fs::path& out, const PackOptions& options) {
    // A full package is a package too, with the package's own files added and the content put into
    // the bundle folder.
    const bool package = options.package || options.fullPackage;
    // Checked before anything is written.
    const auto packageFiles =
        options.fullPackage ? CompletePackageFiles(options.packageFiles) : std::vector<SourceFile>();
    // Build checks names and options and throws before the output folder is touched.
    auto result = Build(std::move(files), options);
    fs::create_directories(out);
    for (const auto& file : packageFiles) WriteInto(out, file.path, file.bytes, result);

    const std::string folder = options.fullPackage ? fmt::format("{}/", kBundleFolder) : "";
    for (std::size_t i = 0; i < result.manifests.size(); ++i) {
        // Entry i of the version data holds the file name for manifest i.
        WriteInto(out, folder + result.versions.data[i].file, runtime::AsBytes(result.manifests[i].ToJson()), result);
    }
    runtime::ByteWriter data;
    for (const auto& bundle : result.bundles) {
        // Appended in the same order in which PlaceShippedBundles added up the offsets; another
        // order would make them point into the wrong bundles.
        if (bundle.inData) data.WriteBytes(bundle.bytes);
        // The package reads them from "data.bin" alone; a server has no such file.
        const bool wanted = package ? bundle.ships && !bundle.inData : true;
        if (wanted) WriteInto(out, folder + bundle.file, bundle.bytes, result);
    }
    // For a server the joined bytes are dropped, as each bundle was written as its own file.
    if (package && data.Size() > 0) WriteInto(out, folder + std::string(kDataFile), data.View(), result);
    // Last, so that a folder with a version file is whole.
    WriteInto(out, folder + std::string(kVersionFile), runtime::AsBytes(result.versions.ToJson()), result);
    if (!options.archive.empty()) WriteArchive(options.archive, result);
    return result;
}

}  // namespace zorn::pack
