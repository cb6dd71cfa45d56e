/*
 * Checks how manifests, version lists and bundle headers are parsed, refused and looked up, and
 * how a downloaded file is judged present. Many tests take one valid JSON manifest, change a piece
 * of its text and expect either an answer or a FormatError. Others write files into the download
 * or scratch folder and then ask the static Versions functions about them, after setting the
 * static switches that steer the answer. The remaining tests pin byte layouts, size texts,
 * platform names, log filtering and package paths.
 */
#include <gmock/gmock.h>

#include "content/download/downloader.h"
#include "content/logger.h"
#include "content/path_manager.h"
#include "content/utility.h"
#include "content/versions/archive_entry.h"
#include "content/versions/encrypted_header.h"
#include "content/versions/versions.h"
#include "content_fixture.h"
#include "engine/device/application.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "support/captured_log.h"

namespace zorn::asset {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A manifest with the folders a/b and ab, and one bundle for them all.
constexpr auto kManifest = R"({
    "version": 3,
    "dirs": ["a/b", "ab", "a"],
    "assets": [{"id": 0, "dir": 0, "name": "x.txt", "bundle": 0}, {"id": 1, "dir": 1, "name": "y.txt", "bundle": 0},
               {"id": 2, "dir": 2, "name": "z.txt", "bundle": 1}],
    "bundles": [{"id": 0, "name": "ui/main", "size": 4, "hash": "ab12", "deps": [1]},
                {"id": 1, "name": "base", "size": 4, "hash": "cd34"}]
})";

// Replaces the first occurrence only. The text must contain `from`: otherwise find gives npos and
// replace throws std::out_of_range, so a mistyped case fails instead of testing the unchanged
// manifest.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

class Manifests : public ContentTest {
protected:
    support::CapturedLog log;
};

TEST_F(Manifests, NameBundleFilesWithTheirHashAndIndexFolders) {
    auto record = ManifestRecord::FromJson(kManifest);
    const Manifest plain(record);
    // Without an extension the hash is appended to the full name, folder included: ui/main and
    // ab12 give ui/main_ab12.
    EXPECT_EQ(plain.GetBundle("a/b/x.txt")->nameWithAppendHash, "ui/main_ab12");
    record.bundleExtension = ".bundle";
    // With an extension the folder part is dropped, so ui/main becomes main_ab12.bundle.
    EXPECT_EQ(Manifest(record).GetBundle("a/b/x.txt")->nameWithAppendHash, "main_ab12.bundle");

    EXPECT_TRUE(plain.IsDirectory("a"));
    // The folder ab starts with the same letter but is not inside a, so ab/y.txt must be absent. A
    // match on the bare prefix would let it in.
    EXPECT_THAT(plain.GetAssetsWithDirectory("a", true), ElementsAre("a/b/x.txt", "a/z.txt"));
    EXPECT_THAT(plain.GetAssetsWithDirectory("a", false), ElementsAre("a/z.txt"));
    // The asset ab/y.txt lies in bundle 0, whose deps entry 1 leads to the bundle base.
    EXPECT_THAT(plain.GetDependencies(plain.GetBundle("ab/y.txt").get()), ElementsAre(plain.bundles()[1]));
}

TEST_F(Manifests, KeepTheFirstOfTwoAssetsWithOneAlias) {
    // The stem becomes the alias, so a/b/x.txt and ab/x.txt both claim "x". The loader is static
    // and is reset as soon as the manifest is built; the lookup of "x" below therefore relies on
    // aliases stored during construction.
    Manifest::customLoader = [](const std::string& path) { return std::string(std::filesystem::path(path).stem()); };
    const Manifest manifest(ManifestRecord::FromJson(Replaced(kManifest, "y.txt", "x.txt")));
    Manifest::customLoader = nullptr;
    EXPECT_EQ(*manifest.GetActualPath("x"), "a/b/x.txt");
    EXPECT_THAT(log.At(runtime::LogLevel::Warning), ElementsAre("ab/x.txt already exist a/b/x.txt"));
}

TEST_F(Manifests, ListEachFolderOnceWhenLoadedAgain) {
    const auto path = scratch / "m.json";
    runtime::ReplaceFile(path, kManifest);
    auto manifest = Manifest::LoadFromFile(path);
    // A second load has to replace the index. If it added to it, a/b/x.txt and a/z.txt would be
    // listed twice.
    manifest->Load(path);
    EXPECT_THAT(manifest->GetAssetsWithDirectory("a", true), ElementsAre("a/b/x.txt", "a/z.txt"));
    // Folder 0 is renamed from a/b to c, so x.txt moves to c/x.txt and nothing may be left of the
    // old folder.
    runtime::ReplaceFile(path, Replaced(kManifest, R"("dirs": ["a/b", "ab", "a"])", R"("dirs": ["c", "ab", "a"])"));
    manifest->Load(path);
    EXPECT_FALSE(manifest->IsDirectory("a/b"));
    EXPECT_THAT(manifest->GetAssetsWithDirectory("c", false), ElementsAre("c/x.txt"));
}

TEST_F(Manifests, TreatEveryBadIndexSizeOrNameAsMalformed) {
    // Each pair is one edit that must be refused. With two bundles and three folders, bundle 2 and
    // folder 3 are the first indices out of range, and asset id 7 fits none of the three assets.
    // The largest 64-bit size is a valid number but still refused. Hash and extension become part
    // of the file name, so path steps are refused there as they are in the name.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("deps": [1])", R"("deps": [2])"},
        {R"("deps": [1])", R"("deps": [-1])"},
        {R"({"id": 1, "dir": 1)", R"({"id": 7, "dir": 1)"},
        {R"("dir": 2)", R"("dir": 3)"},
        {R"("bundle": 1})", R"("bundle": 2})"},
        {R"("size": 4, "hash": "ab12")", R"("size": -4, "hash": "ab12")"},
        {R"("size": 4, "hash": "ab12")", R"("size": 9223372036854775807, "hash": "ab12")"},
        {R"("name": "ui/main")", R"("name": "../main")"},
        {R"("name": "ui/main")", R"("name": "/etc/main")"},
        {R"("name": "ui/main")", R"("name": "")"},
        {R"("name": "ui/main")", R"("name": "ui/\u0000main")"},
        {R"("hash": "ab12")", R"("hash": "x/../../../main")"},
        {R"("version": 3)", R"("version": 3, "bundleExtension": "/../../x")"},
        {R"("version": 3)", R"("version": 3.5)"},
        {R"("version": 3)", R"("version": 3, "version": "3")"},
        {R"("dirs": ["a/b", "ab", "a"])", R"("dirs": ["a/b", null, "a"])"},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(to);
        EXPECT_THROW((void)ManifestRecord::FromJson(Replaced(kManifest, from, to)), runtime::FormatError);
    }
    // Two dots within a name are accepted; the refused "../main" has them as a whole path segment.
    EXPECT_NO_THROW((void)ManifestRecord::FromJson(Replaced(kManifest, R"("ui/main")", R"("ui/deep/main..x")")));
    // A field with an unknown name is otherwise skipped, yet 300 nested arrays in one are still an
    // error, so depth is limited even in content that is not used.
    const auto nested = std::string(300, '[') + std::string(300, ']');
    EXPECT_THROW((void)ManifestRecord::FromJson(Replaced(kManifest, R"("version": 3)", R"("x": )" + nested)),
                 runtime::FormatError);
}

TEST_F(Manifests, TakeEachFieldAtItsLastValueAndLeaveNullOrAbsentOnesAsTheyWere) {
    struct Case {
        std::string_view text;
        std::int32_t version;
        std::vector<std::string> dirs;
    };
    // The record starts with version 1 and the folder "old". A null as the last value brings back
    // what was there before the text was read: version 2 followed by null gives 1, not 2. A
    // mistyped value is forgiven when a good one follows, as "two" then 3 gives 3. Keys inside the
    // nested "more" object do not touch the outer fields.
    const Case cases[] = {
        {R"({"version": 2, "dirs": null, "more": {"dirs": [1, {"version": null}], "x": []}})", 2, {"old"}},
        {R"({"dirs": [], "version": 5})", 5, {}},
        {R"({"version": 2, "version": 3})", 3, {"old"}},
        {R"({"version": "two", "dirs": ["a"], "version": 3})", 3, {"a"}},
        {R"({"version": 2, "version": null})", 1, {"old"}},
        {R"({"dirs": ["a"], "dirs": ["b", "c"]})", 1, {"b", "c"}},
    };
    for (const auto& [text, version, dirs] : cases) {
        SCOPED_TRACE(text);
        ManifestRecord record{.version = 1, .dirs = {"old"}};
        record.Overwrite(text);
        EXPECT_EQ(record.version, version);
        EXPECT_EQ(record.dirs, dirs);
    }
    // The second object replaces the first as a whole. It names no size, so the 5 of the first is
    // not carried over and the size is 0.
    const auto twice = ManifestRecord::FromJson(
        R"({"binaryVersion": {"file": "a.bin", "size": 5}, "binaryVersion": {"file": "b.bin"}})");
    EXPECT_EQ(twice.binaryVersion.file, "b.bin");
    EXPECT_EQ(twice.binaryVersion.size, 0);
}

TEST_F(Manifests, RegisterNoFileThatIsMissingOrMalformedAndDeleteTheMalformed) {
    // The manifest has only bundles 0 and 1, so a dependency on 5 makes it malformed.
    runtime::ReplaceFile(DownloadFolder() / "bad.json", Replaced(kManifest, R"("deps": [1])", R"("deps": [5])"));
    EXPECT_FALSE(Versions::LoadVersion(BuildVersion{.name = "Main", .file = "bad.json"}));
    EXPECT_FALSE(Versions::LoadVersion(BuildVersion{.name = "Main", .file = "missing.json"}));
    EXPECT_EQ(Versions::GetVersionCount(), 0);
    // The file that could not be parsed is gone after the failed load, so a later look finds it
    // missing instead of broken.
    EXPECT_FALSE(runtime::FileExists(DownloadFolder() / "bad.json"));
    EXPECT_THAT(log.Errors(), SizeIs(3));
}

TEST_F(Manifests, ShareOneObjectWhenRegisteredAgainAndAnswerInLoadOrder) {
    runtime::ReplaceFile(DownloadFolder() / "one.json", kManifest);
    runtime::ReplaceFile(DownloadFolder() / "two.json", Replaced(kManifest, R"("version": 3)", R"("version": 12)"));
    ASSERT_TRUE(Versions::LoadVersion(BuildVersion{.name = "One", .file = "one.json"}));
    ASSERT_TRUE(Versions::LoadVersion(BuildVersion{.name = "Two", .file = "two.json"}));
    const auto one = Versions::GetVersion("One");
    // The versions 3 and 12 are joined with a dot in load order, One before Two.
    EXPECT_EQ(Versions::ManifestsVersion(), "3.12");
    // With two manifests loaded the valid indices are 0 and 1; anything outside gives null and
    // does not throw.
    EXPECT_EQ(Versions::GetVersion(-1), nullptr);
    EXPECT_EQ(Versions::GetVersion(2), nullptr);

    // Registering One again loads the new file into the existing object, so the pointer taken
    // earlier now shows version 12 and the new file name. Code that holds a manifest sees the
    // update without asking again.
    ASSERT_TRUE(Versions::LoadVersion(BuildVersion{.name = "One", .file = "two.json"}));
    EXPECT_EQ(Versions::GetVersion("One"), one);
    EXPECT_EQ(one->version(), 12);
    EXPECT_EQ(one->nameWithAppendHash, "two.json");
    EXPECT_FALSE(Versions::Changed({.name = "One", .file = "two.json"}));
    // A name that was never loaded counts as changed.
    EXPECT_TRUE(Versions::Changed({.name = "Three", .file = "two.json"}));
}

TEST_F(Manifests, ReadVersionFilesWithSafeNamesAndSizesOnly) {
    // Doubled braces are how fmt writes a literal brace. The size is passed as text and inserted
    // without quotes, so that spellings such as 1e3 reach the parser unaltered; although it equals
    // 1000, it is refused as a size.
    const auto versions = [](std::string_view file, std::string_view size) {
        return fmt::format(R"({{"timestamp": 5, "data": [{{"name": "Main", "file": "{}", "size": {}}}]}})", file, size);
    };
    EXPECT_EQ(BuildVersions::FromJson(versions("sub/main_1.json", "10")).data.front().file, "sub/main_1.json");
    for (const auto& [file, size] :
         {std::pair("../main.json", "1"), {"/main.json", "1"}, {"", "1"}, {"main.json", "-1"}, {"main.json", "1e3"}}) {
        SCOPED_TRACE(file);
        EXPECT_THROW((void)BuildVersions::FromJson(versions(file, size)), runtime::FormatError);
    }
    // Loading from disk is lenient where FromJson throws: an unparsable list yields an empty one
    // with timestamp 0, and the file is deleted.
    runtime::ReplaceFile(scratch / "versions.json", "{ not json");
    EXPECT_EQ(BuildVersions::Load(scratch / "versions.json").timestamp, 0);
    EXPECT_FALSE(runtime::FileExists(scratch / "versions.json"));
    EXPECT_THROW((void)Downloader::GetDownloadDataPath("../x"), runtime::ArgumentError);
}

class Presence : public ContentTest {
protected:
    // Member initializers run before the constructor body, so payload already has its 17 bytes
    // here. The header takes 41 bytes, a one-byte prefix, 32 hash digits and an 8-byte length,
    // which makes the expected size 58.
    Presence() {
        bundle.nameWithAppendHash = "b_1";
        bundle.size = std::ssize(payload) + std::ssize(EncryptedHeader::For(runtime::ToBytes(payload)));
    }

    void Store(runtime::ByteView bytes) const { runtime::ReplaceFile(DownloadFolder() / "b_1", bytes); }

    // Builds the file as it is stored: the header first, then the payload unchanged.
    runtime::Bytes Encrypted() const {
        auto file = EncryptedHeader::For(runtime::ToBytes(payload));
        file.insert(file.end(), payload.begin(), payload.end());
        return file;
    }

    std::string payload = "the engine's data";
    ManifestBundle bundle;
};

TEST_F(Presence, JudgesAFileByItsLengthOrItsHash) {
    const auto plain = runtime::ToBytes("1234");
    bundle.size = 4;
    bundle.hash = Utility::ComputeHash(plain);
    EXPECT_FALSE(Versions::IsDownloaded(&bundle));
    // These four bytes have the expected length but another hash, so the same file passes by size
    // and fails once the mode is Hash.
    Store(runtime::ToBytes("abcd"));
    EXPECT_TRUE(Versions::IsDownloaded(&bundle));
    Versions::VerifyMode = VerifyMode::Hash;
    EXPECT_FALSE(Versions::IsDownloaded(&bundle));
    Store(plain);
    EXPECT_TRUE(Versions::IsDownloaded(&bundle));
    Versions::VerifyMode = VerifyMode::Size;
    Store(runtime::ToBytes("12345"));
    EXPECT_FALSE(Versions::IsDownloaded(&bundle));
    // Offline mode overrides the check: the five-byte file just refused for its length now counts
    // as downloaded.
    Versions::OfflineMode = true;
    EXPECT_TRUE(Versions::IsDownloaded(&bundle));
}

TEST_F(Presence, FindsNoBundleBehindABrokenHeader) {
    Versions::EncryptionEnabled = true;
    Versions::VerifyMode = VerifyMode::Hash;
    const auto good = Encrypted();
    Store(good);
    EXPECT_TRUE(Versions::IsDownloaded(&bundle));
    // The engine's data starts right after the header, at 58 - 17 = 41.
    EXPECT_EQ(Versions::GetOffset(bundle, DownloadFolder() / "b_1"), good.size() - payload.size());

    runtime::Bytes absurd{0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    absurd.resize(good.size(), 'x');
    // A header cut off after 20 of its 41 bytes, a file whose leading bytes give no usable header,
    // and an empty file. The second is padded to the length of the good one, so its size alone
    // cannot give it away.
    const runtime::Bytes cases[] = {runtime::Bytes(good.begin(), good.begin() + 20), absurd, runtime::Bytes()};
    for (const auto& bytes : cases) {
        Store(bytes);
        EXPECT_FALSE(Versions::IsDownloaded(&bundle));
        // Without a readable header the offset is the file's own length, which leaves nothing
        // behind it to read: 20, 58 and 0 here.
        EXPECT_EQ(Versions::GetOffset(bundle, DownloadFolder() / "b_1"), bytes.size());
    }
}

// The length 44 is 1 byte of prefix, 32 hash digits, 8 bytes of length and the 3 bytes of content,
// stored with the lowest byte first. The sv suffix is needed because the literals contain zero
// bytes, at which a plain C string would end.
TEST(Formats, HaveTheirDocumentedBytes) {
    using namespace std::string_view_literals;
    // "abc", behind the length-prefixed MD5 of "abc" and the whole file's length, 44.
    EXPECT_EQ(runtime::AsText(EncryptedHeader::For(runtime::ToBytes("abc"))),
              "\x20"
              "900150983cd24fb0d6963f7d28e17f72"
              "\x2C\0\0\0\0\0\0\0"sv);
    // The hash may have another length than 32: here the prefix is 1, so the content starts at 1 +
    // 1 + 8 = 10. The stored length 10 is reported as it stands, although the buffer holds 17
    // bytes.
    const auto header =
        EncryptedHeader::Read(runtime::ToBytes("\x01"
                                               "a"
                                               "\x0A\0\0\0\0\0\0\0"
                                               "payload"sv));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->hash, "a");
    EXPECT_EQ(header->length, 10);
    EXPECT_EQ(header->offset, 10U);
    // Each string follows its own length, and the number 3 takes eight bytes, lowest first.
    EXPECT_EQ(runtime::AsText(ArchiveEntry{"b", "ui/f", "00", 3}.ToBytes()),
              "\x01"
              "b"
              "\x04"
              "ui/f"
              "\x02"
              "00"
              "\x03\0\0\0\0\0\0\0"sv);
}

TEST(Utility, FormatsSizesForPeople) {
    // Units step by 1024 and at most two decimals are kept, without trailing zeros: 1152 / 1024 =
    // 1.125 gives 1.13, and 1536 gives 1.5. Negative sizes read as 0 B.
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {0, "0 B"},       {-5, "0 B"},       {5, "5 B"},        {1023, "1023 B"},
        {1536, "1.5 KB"}, {1152, "1.13 KB"}, {1048576, "1 MB"}, {std::int64_t{1} << 30, "1 GB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Utility::FormatBytes(bytes), text) << bytes;
    EXPECT_EQ(Utility::ToHash(runtime::Bytes{0x0A, 0xFF}), "0aff");
    // A file that cannot be read gives an empty hash and no exception.
    EXPECT_EQ(Utility::ComputeHash(std::filesystem::path("/nowhere/at/all")), "");
}

TEST(Utility, NamesThePlatformsFolderOnTheServer) {
    using enum engine::Platform;
    // Both the platform and the editor flag decide: Windows has a folder in the player but none in
    // the editor.
    const struct {
        engine::Platform platform;
        bool isEditor;
        std::string_view name;
    } cases[] = {{Android, false, "Android"}, {IPhone, false, "iOS"},        {Web, false, "WebGL"},
                 {Windows, false, "Windows"}, {Windows, true, "Nonsupport"}, {Linux, false, "Nonsupport"}};
    for (const auto& [platform, isEditor, name] : cases) {
        engine::Application().platform = platform;
        engine::Application().isEditor = isEditor;
        EXPECT_EQ(Utility::GetPlatformName(), name);
    }
}

TEST(Logger, WritesInformationOnlyWhileLoggable) {
    const support::CapturedLog log;
    Logger::Loggable = false;
    Logger::I("hidden {0}", 1);
    Logger::W("warned {0}", 2);
    Logger::E("failed {0}", 3);
    EXPECT_THAT(log.All(), ElementsAre("warned 2", "failed 3"));
}

TEST(PathManager, GivesAPackagePathWithoutASchemeBeforeItIsInitialized) {
    EXPECT_EQ(PathManager::GetPlayerDataURL("a"), PathManager::PlayerDataPath() + "/a");
}

}  // namespace
}  // namespace zorn::asset
