/*
 * Packs a few small source files and reads the result back with the classes that the running
 * program uses, so that writer and reader are held to the same formats. Build gives the manifests,
 * bundles and version list in memory, and Pack also writes them to a folder, with an archive or a
 * whole package if asked. Bundles come out sorted by name whatever the order of the input, and the
 * tests index them by that order. Tests that write use temporary folders of their own and share no
 * state.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/utility.h"
#include "content/versions/archive_entry.h"
#include "content/versions/encrypted_header.h"
#include "content/versions/manifest.h"
#include "engine/assets/bundle_file.h"
#include "packing/content_packer.h"
#include "packing/package_files.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "support/temporary_folder.h"

namespace zorn::pack {
namespace {

using asset::ManifestRecord;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pointee;

// Copies the bytes, so the source file owns its content and the text may be a temporary.
SourceFile File(std::string path, std::string_view text) {
    const auto bytes = runtime::AsBytes(text);
    return {std::move(path), runtime::Bytes(bytes.begin(), bytes.end())};
}

/// A template that refers to an image in another folder, and a raw file.
std::vector<SourceFile> Sample() {
    // The files are deliberately not in sorted order. The string value with the image's path,
    // followed by "#sprite", is what makes the UI bundle depend on the Art bundle.
    return {File("Assets/Game/UI/menu.prefab", R"({"icon": "Assets/Game/Art/icon.png#sprite", "text": "hello"})"),
            File("Assets/Game/Art/icon.png", "png"), File("Assets/Game/Logic/code.dll.bytes", "code")};
}

// A file with this extension gets a bundle of its own, named after the file instead of its folder,
// and stored as its plain bytes.
PackOptions RawBytes() { return {.rawExtensions = {".bytes"}}; }

// Keys are paths relative to the folder, so the contents of two different folders can be compared
// as whole maps.
std::map<std::string, runtime::Bytes> ReadAll(const std::filesystem::path& folder) {
    std::map<std::string, runtime::Bytes> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = runtime::ReadFile(entry.path());
    }
    return files;
}

TEST(Packing, MakesABundleOfEachFolderAndFindsWhatItRefersTo) {
    const auto result = Build(Sample(), RawBytes());
    ASSERT_EQ(result.manifests.size(), 1U);
    const auto& record = result.manifests.front();
    // Folders keep their case here, while the bundle names made from them are in lower case.
    EXPECT_THAT(record.dirs, ElementsAre("Assets/Game/Art", "Assets/Game/Logic", "Assets/Game/UI"));
    EXPECT_THAT(record.bundles, ElementsAre(Field(&asset::ManifestBundle::name, "assets/game/art"),
                                            Field(&asset::ManifestBundle::name, "assets/game/logic/code.dll.bytes"),
                                            Field(&asset::ManifestBundle::name, "assets/game/ui")));
    // Dependencies are indexes into the record's own bundle list: 0 is assets/game/art, which
    // holds the icon. Reordering the bundles without these numbers would point them at the wrong
    // ones.
    EXPECT_THAT(record.bundles[2].deps, ElementsAre(0));
    EXPECT_TRUE(record.bundles[1].isRaw);

    // Goes through JSON and back, so a field that is lost in writing or reading shows up in the
    // lookups below.
    const asset::Manifest manifest(ManifestRecord::FromJson(record.ToJson()));
    EXPECT_THAT(manifest.GetDependencies(manifest.GetBundle("Assets/Game/UI/menu.prefab").get()),
                ElementsAre(Pointee(Field(&asset::ManifestBundle::name, "assets/game/art"))));
    const auto code = manifest.GetBundle("Assets/Game/Logic/code.dll.bytes");
    const auto& stored = result.bundles[1];
    EXPECT_EQ(stored.file, code->nameWithAppendHash);
    EXPECT_EQ(runtime::DecodeText(stored.bytes), "code");
    // The hash covers the bytes as stored, so it can be checked against a file on disk without
    // opening the bundle.
    EXPECT_EQ(asset::Utility::ComputeHash(stored.bytes), code->hash);

    // Unlike the raw file, this bundle is a container, and its entries keep the full asset path in
    // its original case.
    const engine::BundleFile art(result.bundles[0].bytes);
    EXPECT_THAT(art.Entries(), ElementsAre(Field(&engine::BundleFile::Entry::path, "Assets/Game/Art/icon.png")));
    EXPECT_EQ(result.versions.data.front().name, "Main");
}

TEST(Packing, WritesTheSameBytesForTheSameFiles) {
    const support::TemporaryFolder first;
    const support::TemporaryFolder second;
    auto files = Sample();
    // The timestamp is fixed and equal in both runs because it becomes part of the output.
    // Encryption is on to show that it adds nothing random.
    const PackOptions options{.timestamp = 7, .rawExtensions = {".bytes"}, .encrypt = true, .archive = first / "a.bin"};
    Pack(files, first / "out", options);
    // Source files may be listed in any order by a file system, so the output must not depend on
    // it.
    std::ranges::reverse(files);
    Pack(files, second / "out",
         {.timestamp = 7, .rawExtensions = {".bytes"}, .encrypt = true, .archive = second / "a.bin"});
    // The archives lie inside the compared folders as well, so their bytes are covered too.
    EXPECT_EQ(ReadAll(first.Path()), ReadAll(second.Path()));
    // Five files are one manifest, three bundles and versions.json. The archive lies beside "out"
    // and is not counted.
    EXPECT_EQ(ReadAll(first / "out").size(), 5U);
}

TEST(Packing, KeepsShippedEncryptedBundlesInDataBin) {
    const support::TemporaryFolder folder;
    const auto result = Pack(Sample(), folder.Path(),
                             {.rawExtensions = {".bytes"},
                              .ship = {"Assets/Game/UI", "assets/game/logic"},
                              .package = true,
                              .encrypt = true,
                              .binary = true});
    // The raw bundle is written as a file of its own, while the UI bundle exists only inside
    // data.bin. The Art bundle is not shipped and so not written at all, although the UI bundle
    // depends on it.
    EXPECT_THAT(result.written,
                ElementsAre(result.versions.data.front().file, result.bundles[1].file, "data.bin", "versions.json"));
    const auto& shipped = result.versions.streamingAssets;
    ASSERT_EQ(shipped.size(), 2U);
    EXPECT_EQ(shipped[0].name, result.bundles[1].file);
    // The raw bundle has its own file, which is read from the start, hence offset 0.
    EXPECT_EQ(shipped[0].offset, 0U);
    EXPECT_EQ(shipped[1].name, result.bundles[2].file);

    const auto& ui = result.bundles[2].bytes;
    const auto header = asset::EncryptedHeader::Read(ui);
    ASSERT_TRUE(header);
    // The length in the header counts the whole stored bundle, header included.
    EXPECT_EQ(header->length, std::ssize(ui));
    // The UI bundle is the only one in data.bin and begins at 0, so its recorded offset is just
    // its header's length. The offset thus points at the content behind the header, not at the
    // header.
    EXPECT_EQ(shipped[1].offset, header->offset);
    // Opening data.bin at the recorded offset is enough to read the bundle, with no need to parse
    // the header first.
    const engine::BundleFile inData(folder / "data.bin", shipped[1].offset);
    EXPECT_NE(inData.Find("Assets/Game/UI/menu.prefab"), nullptr);
}

TEST(Packing, ShipsEveryBundleOfOfflineContent) {
    // The ship list names one folder, but offline content has no server to get the others from, so
    // the list does not limit what is shipped.
    const auto result = Build(Sample(), {.ship = {"Assets/Game/UI"}, .offline = true});
    EXPECT_TRUE(result.versions.offlineMode);
    EXPECT_EQ(result.versions.streamingAssets.size(), result.bundles.size());
}

TEST(Packing, SplitsManifestsByFolder) {
    // The first folder ends in a slash and must match all the same. The second matches no file,
    // and a manifest without assets is left out instead of being written empty.
    const auto result = Build(Sample(), {.manifests = {{"Logic", "Assets/Game/Logic/"}, {"Unused", "Assets/None"}}});
    EXPECT_THAT(result.versions.data,
                ElementsAre(Field(&asset::BuildVersion::name, "Logic"), Field(&asset::BuildVersion::name, "Main")));
    EXPECT_EQ(result.manifests[0].assets.size(), 1U);
    // The menu and the icon match no listed folder and fall to "Main".
    EXPECT_EQ(result.manifests[1].assets.size(), 2U);
    EXPECT_TRUE(result.versions.data[0].file.starts_with("logic_"));
}

TEST(Packing, WritesAnArchiveOfAllBundles) {
    const support::TemporaryFolder folder;
    const auto result = Pack(Sample(), folder / "out", {.archive = folder / "update.bin"});
    const runtime::File archive(folder / "update.bin", runtime::File::Mode::Read);
    std::vector<std::string> files;
    // The archive has no count of entries, so the walk ends when the position reaches the file's
    // size. Read moves the position behind the header and the loop adds the content: a header of
    // 40 bytes and a content of 100 would lead from 0 to 40 to 140.
    for (std::uint64_t position = 0; position < archive.Size();) {
        const auto entry = asset::ArchiveEntry::Read(archive, position);
        files.push_back(entry.file);
        position += static_cast<std::uint64_t>(entry.size);
    }
    EXPECT_EQ(files.size(), result.bundles.size());
    EXPECT_EQ(files.front(), result.bundles.front().file);
}

TEST(Packing, RefusesNamesThatWouldLeadOutOfTheFolder) {
    EXPECT_THROW((void)Build({File("../a/b.txt", "")}, {}), runtime::ArgumentError);
    // A file at the top level has no folder from which a bundle could be named.
    EXPECT_THROW((void)Build({File("top.txt", "")}, {}), runtime::ArgumentError);
    EXPECT_THROW((void)Build(Sample(), {.defaultManifest = "../m"}), runtime::ArgumentError);
    // The data.bin form is refused when asked for alone; the test of shipped bundles combines it
    // with package and encrypt.
    EXPECT_THROW((void)Build(Sample(), {.binary = true}), runtime::ArgumentError);
    // No input is not an error: it gives a result without manifests.
    EXPECT_THAT(Build({}, {}).manifests, IsEmpty());
}

TEST(Packing, MakesAWholePackageWithTheAuthorsFilesAndADefaultForEachOther) {
    const support::TemporaryFolder out;
    const auto texts = R"({"en_us": ["Checking", "Updating"]})";
    (void)Pack(Sample(), out.Path(),
               {.ship = {"*"},
                .fullPackage = true,
                .packageFiles = {File("Streaming/Config/localText.json", texts), File("Scenes/Start.scene", "{}")}});
    const auto files = ReadAll(out.Path());
    const auto text = [&](const std::string& path) {
        const auto file = files.find(path);
        // A missing file gives a text of its own, so it cannot be mistaken for an empty one.
        return file == files.end() ? "(none)" : runtime::DecodeText(file->second);
    };

    // The author's file replaces the default as a whole. Its single language with two texts is not
    // filled up from the default ones.
    EXPECT_EQ(text("Streaming/Config/localText.json"), texts);
    // One first scene: the author's.
    EXPECT_EQ(text("Scenes/Start.scene"), "{}");
    // A scene of the author's under another name is enough to leave out the default one, so this
    // is not a mere replacement of equal paths.
    EXPECT_FALSE(files.contains("Scenes/Init.scene"));
    EXPECT_TRUE(files.contains("Streaming/Bundles/versions.json"));
    for (const auto& fallback : DefaultPackageFiles()) {
        // These are the defaults that the author's two files displace; all others must be in the
        // package byte for byte.
        if (fallback.path.starts_with("Scenes/") || fallback.path == "Streaming/Config/localText.json") continue;
        EXPECT_EQ(files.at(fallback.path), fallback.bytes) << fallback.path;
    }
    // The first path is one that the packer writes itself, and the second leads out of the output
    // folder.
    for (const auto* path : {"Streaming/Bundles/versions.json", "../Scenes/Init.scene"}) {
        EXPECT_THROW((void)Pack(Sample(), out.Path(), {.fullPackage = true, .packageFiles = {File(path, "{}")}}),
                     runtime::ArgumentError)
            << path;
    }
}

// Without a file of launch texts every prompt of the boot is empty, and without a first scene nothing boots.
TEST(Packing, DefaultsBootWithAFirstSceneAndEveryLaunchText) {
    std::map<std::string, std::string> defaults;
    for (const auto& file : DefaultPackageFiles()) defaults[file.path] = runtime::DecodeText(file.bytes);
    EXPECT_THAT(defaults["Scenes/Init.scene"], testing::HasSubstr(R"("type": "Game.Init")"));

    // A missing default would give an empty string here, which the JSON parser rejects with an
    // exception, so the test fails in that case too.
    const auto texts = nlohmann::json::parse(defaults["Streaming/Config/localText.json"]);
    for (const auto* language : {"zh_cn", "zh_tw", "en_us"}) {
        SCOPED_TRACE(language);
        // Has to stop the test on a wrong count, as the loop below would pass over an empty list
        // without a complaint.
        ASSERT_EQ(texts.at(language).size(), 11U);
        for (const auto& line : texts.at(language)) EXPECT_FALSE(line.get<std::string>().empty());
    }
    EXPECT_TRUE(
        nlohmann::json::parse(defaults["Streaming/Config/RemoteCfg.json"]).at("LumoOnline").contains("AssetsCDN"));
    for (const auto* path :
         {"Resources/INI/ConfQuality.json", "Resources/INI/ConfHardWare.json", "Resources/Loading/Background.png"}) {
        EXPECT_TRUE(defaults.contains(path)) << path;
    }
}

}  // namespace
}  // namespace zorn::pack
