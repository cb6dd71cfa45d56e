/*
 * Runs start-up, update check, download, clearing and size count against real files: a package
 * folder, a download folder and a scratch folder that a loopback server hands out. A test first
 * packs content into the package, the server folder or both, then runs Initialize, which fills the
 * static state of Versions that the later operations work on. RunToEnd carries an operation to its
 * end, after which the test compares its status and sizes, the registered manifests and the files
 * on disk. Expected names and sizes come from the pack results, because file names contain hashes.
 */
#include <gmock/gmock.h>

#include "content/download/download_files.h"
#include "content/download/downloader.h"
#include "content/operations/check_update.h"
#include "content/operations/clear_files.h"
#include "content/operations/get_download_size.h"
#include "content/path_manager.h"
#include "content/versions/versions.h"
#include "content_fixture.h"
#include "runtime/files.h"
#include "support/captured_log.h"
#include "support/loopback_server.h"

namespace zorn::asset {
namespace {

using support::Reply;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Two manifests: "Art" with one folder, "Main" with the rest.
std::vector<pack::SourceFile> Content(std::string_view version) {
    // The version is part of both texts, so going from "1" to "2" changes both bundles and with
    // them both manifests. An update between the two therefore has two manifest files to fetch.
    return {Text("Assets/Art/icon.txt", fmt::format("icon {}", version)),
            Text("Assets/UI/menu.txt", fmt::format("menu {}", version))};
}

pack::PackOptions Options(std::int64_t timestamp) {
    // Files outside Assets/Art fall to the default manifest "Main". The pack result lists "Art" at
    // index 0 and "Main" at index 1, and the tests rely on these positions.
    return {.timestamp = timestamp, .manifests = {{"Art", "Assets/Art"}}};
}

class Operations : public ContentTest {
protected:
    Operations() {
        // The constructor only maps the address to the folder. The content gets there later, when
        // a test body calls PackServer with the same scratch folder.
        server.ServeFolder("/Android/", scratch / "Android");
        UseServer(server.Url(""));
    }

    /// Version 1 in the package and version 2 on the server.
    void TwoVersions() {
        package = PackPackage(Content("1"), Options(1));
        // The timestamps 1 and 2 are what makes the server's version the newer one; different
        // content alone would not be taken as an update.
        update = PackServer(Content("2"), scratch.Path(), Options(2));
    }

    static std::shared_ptr<Operation> Initialize() { return RunToEnd(Versions::InitializeAsync()); }

    // Gives an empty string for a name that is not registered, so a comparison with a file name
    // fails as a normal expectation instead of dereferencing null.
    [[nodiscard]] static std::string Registered(std::string_view name) {
        const auto manifest = Versions::GetVersion(name);
        return manifest ? manifest->nameWithAppendHash : "";
    }

    [[nodiscard]] std::string ServerFile(std::string_view name) const {
        // The name must be in the server's version list, so update has to be assigned from
        // PackServer before this is called.
        return std::ranges::find(update.versions.data, name, &BuildVersion::name)->file;
    }

    support::LoopbackServer server;
    support::CapturedLog log;
    // Both results stay empty until a test assigns them; tests that need no names or sizes from a
    // packing leave them so.
    pack::PackResult package;
    pack::PackResult update;
};

TEST_F(Operations, StartWithThePackagesManifestsOnTheFirstRun) {
    TwoVersions();
    const auto initialized = Initialize();
    EXPECT_EQ(initialized->status(), OperationStatus::Success) << initialized->error();
    EXPECT_TRUE(Versions::Initialized);
    // Version 2 waits on the server, yet start-up ends at timestamp 1: it goes by local files, and
    // finding a newer version is left to the update check.
    EXPECT_EQ(Versions::Timestamp, 1);
    EXPECT_EQ(Registered("Art"), package.versions.data[0].file);
    // Start-up also leaves the package's manifest in the download folder, not just in memory.
    EXPECT_TRUE(runtime::FileExists(DownloadFolder() / package.versions.data[1].file));
}

TEST_F(Operations, PreferANewerDownloadedVersionAndFallBackNameByName) {
    TwoVersions();
    // This version file has timestamp 2 against the package's 1, so start-up prefers it and looks
    // for the manifest files that it names.
    runtime::ReplaceFile(DownloadFolder() / "versions.json", runtime::ReadFile(scratch / "Android/versions.json"));
    // "Art" arrived whole, "Main" as a file of the right length that is no manifest.
    const auto art = ServerFile("Art");
    runtime::ReplaceFile(DownloadFolder() / art, runtime::ReadFile(scratch / "Android" / art));
    const auto main = ServerFile("Main");
    // The right length gets the file past a comparison of sizes, so only reading it as a manifest
    // can reveal that it is none.
    runtime::ReplaceFile(DownloadFolder() / main, std::string(update.versions.data[1].size, '#'));

    EXPECT_EQ(Initialize()->status(), OperationStatus::Success);
    EXPECT_EQ(Registered("Art"), art);
    EXPECT_EQ(Registered("Main"), package.versions.data[1].file);
    // The unreadable file has to go: with its correct length a later update check would count it
    // as arrived and never fetch it again.
    EXPECT_FALSE(runtime::FileExists(DownloadFolder() / main));
}

TEST_F(Operations, FailTheStartWhenEvenThePackagesManifestCannotBeRead) {
    TwoVersions();
    // With nothing downloaded, the package's copy is the last resort for "Main", so there is no
    // other version to fall back on.
    runtime::ReplaceFile(PackageFolder() / package.versions.data[1].file, "{ broken");
    const auto initialized = Initialize();
    EXPECT_EQ(initialized->status(), OperationStatus::Failed);
    EXPECT_THAT(initialized->error(), HasSubstr("Main"));
    // Initialized means that the start has ended, not that it succeeded. "Art" is registered all
    // the same, as one broken manifest does not hold back the others.
    EXPECT_TRUE(Versions::Initialized);
    EXPECT_EQ(Registered("Art"), package.versions.data[0].file);
}

TEST_F(Operations, FailTheStartWithoutAnyVersionFile) {
    // Nothing was packed, so neither the package nor the download folder has a version file.
    const auto initialized = Initialize();
    EXPECT_EQ(initialized->error(), "找不到版本文件");
    EXPECT_TRUE(Versions::Initialized);
}

TEST_F(Operations, FailTheCheckForAServerAnswerThatIsNoVersionFile) {
    TwoVersions();
    Initialize();
    // Has to follow Initialize, which would otherwise read this text as the downloaded version
    // file. It serves as a marker that a failed check must leave untouched.
    runtime::ReplaceFile(DownloadFolder() / "versions.json", "stored");
    // Covers a page in place of JSON, an empty body and an error status, since each can reach the
    // check in a different way.
    for (const auto& reply : {Reply{.body = "<html>Sorry</html>"}, Reply{}, Reply{.status = 503, .body = "busy"}}) {
        SCOPED_TRACE(reply.body);
        server.ServeOnce("/Android/versions.json", reply);
        const auto check = RunToEnd(Versions::CheckUpdateAsync());
        EXPECT_EQ(check->status(), OperationStatus::Failed);
        EXPECT_NE(check->error(), "");
        EXPECT_EQ(runtime::ReadTextFile(DownloadFolder() / "versions.json"), "stored");
    }
    // ServeOnce replaces a single answer, so this request gets the packed file again. Its success
    // shows that the earlier failures left nothing behind that blocks a new check.
    EXPECT_EQ(RunToEnd(Versions::CheckUpdateAsync())->status(), OperationStatus::Success);
}

TEST_F(Operations, ListNothingForAServerVersionThatIsNotNewer) {
    package = PackPackage(Content("1"), Options(1));
    // The content differs from the package's but the timestamp is the same, 1. This shows that the
    // timestamp decides whether there is an update, not the differing file names.
    PackServer(Content("2"), scratch.Path(), Options(1));
    Initialize();
    const auto check = RunToEnd(Versions::CheckUpdateAsync());
    EXPECT_EQ(check->status(), OperationStatus::Success);
    EXPECT_EQ(check->downloadSize(), 0);
    EXPECT_EQ(Registered("Art"), package.versions.data[0].file);
}

TEST_F(Operations, ApplyAnUpdateWhoseManifestsArrivedInAnEarlierRunAndKeepWhatTheUnreadableOneWouldReplace) {
    TwoVersions();
    Initialize();
    // "Main" has the length that the server's file has, but is no manifest.
    const auto art = ServerFile("Art");
    runtime::ReplaceFile(DownloadFolder() / art, runtime::ReadFile(scratch / "Android" / art));
    // Both files now have the lengths that the server's version list gives, so the check finds
    // nothing left to download.
    runtime::ReplaceFile(DownloadFolder() / ServerFile("Main"), std::string(update.versions.data[1].size, '#'));

    const auto check = RunToEnd(Versions::CheckUpdateAsync());
    // A size of 0 does not mean that nothing changed: the check applies the manifests that are
    // already there by itself, without a call of DownloadAsync.
    EXPECT_EQ(check->downloadSize(), 0);
    EXPECT_EQ(Registered("Art"), art);
    EXPECT_EQ(Registered("Main"), package.versions.data[1].file);
    // The old "Main" must stay usable and not merely keep its name, so its bundles are still
    // looked up.
    EXPECT_NE(Versions::GetVersion("Main")->GetBundle("Assets/UI/menu.txt"), nullptr);
    // The server's version file is stored although "Main" could not be applied.
    EXPECT_EQ(runtime::ReadFile(DownloadFolder() / "versions.json"),
              runtime::ReadFile(scratch / "Android/versions.json"));
}

TEST_F(Operations, ApplyWhatArrivedAndTheRestAfterARetry) {
    TwoVersions();
    Initialize();
    const auto check = RunToEnd(Versions::CheckUpdateAsync());
    // The check counts the two manifest files alone. The bundles they list are counted by
    // GetDownloadSizeAsync.
    EXPECT_EQ(check->downloadSize(), update.versions.data[0].size + update.versions.data[1].size);
    // Only the first request for "Main" fails, so the retry further down meets the real file.
    server.ServeOnce("/Android/" + ServerFile("Main"), {.status = 500, .body = "down"});

    const auto download = RunToEnd(check->DownloadAsync());
    EXPECT_EQ(download->error(), "部分文件下载失败。");
    // A failed download still applies the manifests that arrived, name by name, so "Art" is at
    // version 2 while "Main" stays at 1.
    EXPECT_EQ(Registered("Art"), ServerFile("Art"));
    EXPECT_EQ(Registered("Main"), package.versions.data[1].file);
    EXPECT_TRUE(runtime::FileExists(DownloadFolder() / "versions.json"));

    // Retry restarts the same operation object, which is why it is run to its end a second time
    // instead of asking the check for a new download.
    download->Retry();
    RunToEnd(download);
    EXPECT_EQ(download->status(), OperationStatus::Success);
    EXPECT_EQ(Registered("Main"), ServerFile("Main"));
}

TEST_F(Operations, CompleteATaskThatIsAskedForAfterTheEnd) {
    TwoVersions();
    const auto initialized = Initialize();
    // The task is requested only after completion, when no further callback will come. It must be
    // done at once, or whoever awaits it would wait forever.
    const auto task = initialized->Task();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), initialized);
}

TEST_F(Operations, FailAClearingAtAFileThatCannotBeDeletedAndLetOthersGoOn) {
    // A folder that is not empty stands in for a file that cannot be deleted.
    std::filesystem::create_directories(DownloadFolder() / "stuck/inside");
    runtime::ReplaceFile(DownloadFolder() / "a", "a");
    const auto clear = std::make_shared<ClearFiles>();
    clear->files = {DownloadFolder() / "stuck", DownloadFolder() / "a"};
    clear->Start();
    const auto other = std::make_shared<ClearFiles>();
    // Both lists contain "a" and both operations are under way together, so the second must
    // succeed whichever of them gets to the file first.
    other->files = {DownloadFolder() / "a"};
    other->Start();
    RunToEnd(clear);
    RunToEnd(other);
    EXPECT_EQ(clear->status(), OperationStatus::Failed);
    EXPECT_THAT(clear->error(), HasSubstr("stuck"));
    EXPECT_EQ(other->status(), OperationStatus::Success);
    EXPECT_FALSE(runtime::FileExists(DownloadFolder() / "a"));
}

TEST_F(Operations, ForgetWhereADeletedBundleWasSoThatItIsFetchedAgain) {
    PackPackage(Content("1"), Options(1));
    update = PackServer(Content("1"), scratch.Path(), Options(1));
    Initialize();
    const auto bundle = Versions::GetBundle("Assets/UI/menu.txt");
    // Index 1 is the UI bundle, as Assets/Art sorts before Assets/UI. Writing its bytes directly
    // takes the place of a download.
    runtime::ReplaceFile(DownloadFolder() / bundle->nameWithAppendHash, update.bundles[1].bytes);
    // This lookup before the clearing matters: it lets the location be remembered, and the lookup
    // after the clearing fails if that memory is not dropped.
    EXPECT_THAT(PathManager::GetBundlePathOrURL(*bundle), testing::StartsWith(DownloadFolder().string()));

    EXPECT_EQ(RunToEnd(Versions::ClearAsync({"Assets/UI/menu.txt"}))->status(), OperationStatus::Success);
    EXPECT_FALSE(runtime::FileExists(DownloadFolder() / bundle->nameWithAppendHash));
    // The bundle was not shipped in the package either, so the server's address is all that
    // remains.
    EXPECT_THAT(PathManager::GetBundlePathOrURL(*bundle), testing::StartsWith("http://"));
}

TEST_F(Operations, ClearOnlyTheFilesThatNoManifestUses) {
    PackPackage(Content("1"), Options(1));
    Initialize();
    // Bundles lie in folders of their assets' names, stale ones of earlier versions too.
    const auto bundle = Versions::GetBundle("Assets/UI/menu.txt");
    ASSERT_THAT(bundle->nameWithAppendHash, HasSubstr("/"));
    // The text is not the bundle's real content. It survives because a manifest lists its name, so
    // this clearing does not judge files by what they hold.
    runtime::ReplaceFile(DownloadFolder() / bundle->nameWithAppendHash, "in use");
    // Lies beside the bundle in use, so the clearing has to go into subfolders and decide file by
    // file; it can neither skip nor remove the whole folder.
    const auto staleInFolder = (DownloadFolder() / bundle->nameWithAppendHash).parent_path() / "menu_0123456789abcdef";
    runtime::ReplaceFile(staleInFolder, "old");
    runtime::ReplaceFile(DownloadFolder() / "stale_bundle", "old");
    EXPECT_EQ(RunToEnd(Versions::ClearAsync())->status(), OperationStatus::Success);
    EXPECT_FALSE(runtime::FileExists(DownloadFolder() / "stale_bundle"));
    EXPECT_FALSE(runtime::FileExists(staleInFolder));
    // Manifest files are not listed as bundles, yet they must be kept, or the next start would
    // lose them.
    EXPECT_TRUE(runtime::FileExists(DownloadFolder() / Registered("Main")));
    EXPECT_TRUE(runtime::FileExists(DownloadFolder() / bundle->nameWithAppendHash));
}

TEST_F(Operations, CountWhatBundlesStillNeedAndFetchIt) {
    PackPackage(Content("1"), Options(1));
    update = PackServer(Content("1"), scratch.Path(), Options(1));
    Initialize();
    const auto& icon = update.bundles[0];
    const auto& menu = update.bundles[1];
    // A partial file counts what it lacks; one that is too long is fetched again whole.
    runtime::ReplaceFile(DownloadFolder() / icon.file, runtime::ByteView(icon.bytes).first(3));
    // Ten bytes too many cannot be the start of a download to be continued, so none of them count
    // as progress.
    runtime::ReplaceFile(DownloadFolder() / menu.file, std::string(menu.bytes.size() + 10, 'x'));

    const auto count = RunToEnd(Versions::GetDownloadSizeAsync());
    EXPECT_EQ(count->totalSize(), std::ssize(icon.bytes) + std::ssize(menu.bytes));
    // With an icon bundle of 100 bytes and a menu bundle of 80, the total would be 180 and the
    // download 97 + 80 = 177.
    EXPECT_EQ(count->downloadSize(), std::ssize(icon.bytes) - 3 + std::ssize(menu.bytes));
    EXPECT_EQ(RunToEnd(count->DownloadAsync())->status(), OperationStatus::Success);
    EXPECT_EQ(runtime::ReadFile(DownloadFolder() / menu.file), menu.bytes);
    // The second count covers the icon bundle too: its partial file must have been completed to
    // its full length for the result to be 0.
    EXPECT_EQ(RunToEnd(Versions::GetDownloadSizeAsync())->downloadSize(), 0);
}

}  // namespace
}  // namespace zorn::asset
