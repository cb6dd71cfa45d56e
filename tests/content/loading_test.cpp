/*
 * Loads assets, bundles, raw files and scenes from real packed content and checks their states,
 * reference counts and unloading. The fixture packs the same four files into the package, where
 * only the menu's folder ships, and into a served folder, so loading the menu finds one bundle on
 * the device and fetches the other. Asynchronous loads advance and call back as the tests step
 * frames, and a released object is unloaded in a later frame. Tests spoil single replies of the
 * server to reach the failures.
 */
#include <gmock/gmock.h>

#include "content/download/download.h"
#include "content/download/web_download_files_handler.h"
#include "content/loading/asset.h"
#include "content/loading/bundle.h"
#include "content/loading/dependencies.h"
#include "content/loading/raw_asset.h"
#include "content/loading/scene.h"
#include "content/loading/web_bundle.h"
#include "content/operations/get_download_size.h"
#include "content/path_manager.h"
#include "content/versions/versions.h"
#include "content_fixture.h"
#include "engine/assets/text_asset.h"
#include "engine/device/application.h"
#include "engine/loop/routine.h"
#include "engine/scene/scene.h"
#include "runtime/files.h"
#include "support/captured_log.h"
#include "support/loopback_server.h"

namespace zorn::asset {
namespace {

using support::Reply;
using testing::IsEmpty;

constexpr auto kMenu = "Assets/UI/menu.txt";
constexpr auto kIcon = "Assets/Art/icon.txt";
constexpr auto kLevel = "Assets/Scenes/Level.scene";
constexpr auto kData = "Assets/Raw/data.bytes";

std::vector<pack::SourceFile> Content() {
    // The menu's text names the icon's path, and that makes the icon's bundle a dependency of the
    // menu.
    return {Text(kMenu, R"({"icon": "Assets/Art/icon.txt"})"), Text(kIcon, "icon"),
            Text(kLevel, R"({"nodes": [{"name": "Ground"}]})"), Text(kData, "raw data")};
}

std::string TextOf(const Asset& asset) {
    const auto text = asset.Get<engine::TextAsset>();
    return text ? text->Text() : "";
}

/// The menu ships in the package; the icon, the level and the raw file are on the server.
class Loading : public ContentTest {
protected:
    Loading() {
        // A bundle is named after its folder in lower case, as "assets/ui" for the menu. A file
        // with a raw extension gets a bundle of its own, named after its full path:
        // "assets/raw/data.bytes".
        PackPackage(Content(), {.timestamp = 1, .rawExtensions = {".bytes"}, .ship = {"assets/ui"}});
        server.ServeFolder("/Android/", scratch / "Android");
        const auto packed = PackServer(Content(), scratch.Path(), {.timestamp = 1, .rawExtensions = {".bytes"}});
        // The served file is not named like its bundle, so tests look up its address here by
        // bundle name when they replace a reply.
        for (const auto& bundle : packed.bundles) files[bundle.name] = "/Android/" + bundle.file;
        UseServer(server.Url(""));
        EXPECT_EQ(RunToEnd(Versions::InitializeAsync())->status(), OperationStatus::Success);
    }

    // Waits for the whole loading list and not just the asset, since its dependencies may still be
    // loading. Declaring this overload hides the fixture's template of the same name, which the
    // using declaration below brings back for operations.
    static std::shared_ptr<Asset> RunToEnd(std::shared_ptr<Asset> asset) {
        EXPECT_TRUE(support::RunUntil([&] { return asset->isDone() && Loadable::Loading().empty(); }));
        return asset;
    }
    using ContentTest::RunToEnd;

    // Looks at each layer, so an asset, a bundle, a set of dependencies or an open engine bundle
    // that was left behind makes it false.
    static bool NothingLoaded() {
        return Asset::Cache().empty() && Bundle::Cache().empty() && Dependencies::Cache().empty() &&
               engine::AssetBundle::AllOpen().empty();
    }

    support::LoopbackServer server;
    support::CapturedLog log;
    std::map<std::string, std::string> files;
};

TEST_F(Loading, CountsReferencesAndUnloadsWhatNobodyHolds) {
    const auto menu = RunToEnd(Asset::LoadAsync(kMenu));
    ASSERT_EQ(menu->status(), LoadableStatus::SuccessToLoad) << menu->error();
    // One bundle holds the menu and the other its icon.
    EXPECT_EQ(Bundle::Cache().size(), 2U);

    int calls = 0;
    // A loaded asset is handed out again as the same object, but the callback waits for the next
    // frame, so a caller never hears back within its own call.
    EXPECT_EQ(Asset::LoadAsync(kMenu, {}, [&calls](Asset&) { ++calls; }), menu);
    EXPECT_EQ(calls, 0);
    support::StepFrames();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(menu->referenceCount(), 2);

    menu->Release();
    menu->Release();
    // This is one release more than the two loads; the count stays at 0 instead of going below it.
    menu->Release();
    EXPECT_EQ(menu->referenceCount(), 0);
    // Asked for again before a frame could unload it, the asset is taken back into use. The two
    // frames after this show that the pending unload was dropped.
    EXPECT_EQ(Asset::LoadAsync(kMenu), menu);
    support::StepFrames(2);
    EXPECT_EQ(menu->status(), LoadableStatus::SuccessToLoad);
    menu->Release();
    EXPECT_TRUE(support::StepUntil(NothingLoaded, 10));
    EXPECT_EQ(menu->status(), LoadableStatus::Unloaded);
}

/// What a routine asked for in the middle of a frame, and what it had heard when its calls returned.
struct AskedInAFrame {
    std::shared_ptr<Asset> again;
    std::shared_ptr<Asset> icon;
    int calls = 0;
    // Starts at -1, so that the expected 0 proves the routine got as far as recording it.
    int callsDuringTheCall = -1;
};

// The record is taken by value, so the coroutine holds its own share of it while it is suspended.
engine::Routine AskInTheNextFrame(std::shared_ptr<AskedInAFrame> asked) {
    co_await engine::NextFrame();
    asked->again = Asset::LoadAsync(kMenu, {}, [asked](Asset&) { ++asked->calls; });
    asked->callsDuringTheCall = asked->calls;
    asked->icon = Asset::LoadAsync(kIcon);
}

TEST_F(Loading, TakesAFrameRatherThanOneForEachStepOfALoadWhoseBundlesAreOpen) {
    // The menu's dependency is the icon's own bundle, so both bundles are open.
    const auto menu = RunToEnd(Asset::LoadAsync(kMenu));
    ASSERT_EQ(menu->status(), LoadableStatus::SuccessToLoad) << menu->error();

    const auto icon = Asset::LoadAsync(kIcon);
    support::StepFrames();
    EXPECT_NE(icon->status(), LoadableStatus::DependentLoading);
    RunToEnd(icon);
    EXPECT_EQ(TextOf(*icon), "icon");
    icon->Release();
    // One asset left means that just the menu remains. The icon must be gone, or the second half
    // would be handed the loaded one instead of starting a new load.
    EXPECT_TRUE(support::StepUntil([] { return Asset::Cache().size() == 1; }, 10));

    // Asked for by a routine, it is begun before the frame ends, and what is loaded already is delivered then too,
    // though never within the call that asked.
    const auto asked = std::make_shared<AskedInAFrame>();
    engine::RunRoutine(AskInTheNextFrame(asked));
    support::StepFrames();
    EXPECT_EQ(asked->again, menu);
    EXPECT_EQ(asked->callsDuringTheCall, 0);
    EXPECT_EQ(asked->calls, 1);
    ASSERT_TRUE(asked->icon);
    EXPECT_NE(asked->icon->status(), LoadableStatus::DependentLoading);
    EXPECT_EQ(RunToEnd(asked->icon)->status(), LoadableStatus::SuccessToLoad);
    // One reference is from the load at the start and one from the routine. The icon was loaded
    // anew, so it has only the routine's.
    EXPECT_EQ(menu->referenceCount(), 2);
    EXPECT_EQ(asked->icon->referenceCount(), 1);
}

TEST_F(Loading, KeepsAnAssetWhoseDependencyFailedUntilItIsReleased) {
    server.ServeOnce(files["assets/art"], {.status = 404, .body = "<html>gone</html>"});
    const auto menu = RunToEnd(Asset::LoadAsync(kMenu));
    ASSERT_EQ(menu->status(), LoadableStatus::SuccessToLoad) << menu->error();
    // These extra frames would show a late effect of the failed dependency on the menu, which
    // comes from its own bundle and stays usable.
    support::StepFrames(3);
    EXPECT_THAT(TextOf(*menu), testing::HasSubstr("icon"));
    EXPECT_EQ(Dependencies::Cache().Find(kMenu)->status(), LoadableStatus::FailedToLoad);
    // Only the menu's bundle is open, since the icon's never arrived.
    EXPECT_EQ(engine::AssetBundle::AllOpen().size(), 1U);

    menu->Release();
    EXPECT_TRUE(support::StepUntil(NothingLoaded, 10));
}

TEST_F(Loading, TellsEveryCallerOfAFailedLoadOnceAndThenUnloadsIt) {
    server.Serve(files["assets/art"], Reply{.status = 500, .body = "down"});
    std::vector<LoadableStatus> heard;
    const auto listen = [&heard](Asset& asset) { heard.push_back(asset.status()); };
    const auto first = Asset::LoadAsync(kIcon, {}, listen);
    const auto second = Asset::LoadAsync(kIcon, {}, listen);
    const auto task = first->Task();
    RunToEnd(first);
    // Two elements, one for each caller, although both calls share a single load.
    EXPECT_EQ(heard, std::vector(2, LoadableStatus::FailedToLoad));
    EXPECT_TRUE(task.IsDone());
    // Both references are given back by the failure itself; the test never calls Release.
    EXPECT_EQ(first->referenceCount(), 0);
    EXPECT_TRUE(support::StepUntil(NothingLoaded, 10));
}

TEST_F(Loading, FailsABundleWhoseDownloadWasCanceledAndRecordsNoFile) {
    const auto url = server.Url(files["assets/art"]);
    // The outcome must be the same whether frames carry the load to its end or LoadImmediate
    // forces it.
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "at once" : "in frames");
        // The reply stops after 3 of its 7 characters, so the download is surely unfinished when
        // it is canceled.
        server.ServeOnce(files["assets/art"], {.body = "partial", .holdAfter = 3});
        std::string error;
        const auto icon = Asset::LoadAsync(kIcon, {}, [&error](Asset& failed) { error = failed.error(); });
        ASSERT_TRUE(support::RunUntil([] { return !Download::Progressing().empty(); }));
        // Fetched before the cancel, because a failed bundle leaves the cache when it is unloaded.
        // The key is the name with the hash, not the plain bundle name.
        const auto bundle = Bundle::Cache().Find(Versions::GetBundle(kIcon)->nameWithAppendHash);
        Download::Cache().at(url)->Cancel();
        if (immediate) icon->LoadImmediate();
        RunToEnd(icon);
        EXPECT_EQ(bundle->error(), "User Cancel.");
        EXPECT_THAT(error, testing::HasSubstr("assetBundle == null"));
        // The bundle still resolves to its address on the server, so the partial file was not
        // recorded as present. The second round relies on this to start a download again.
        EXPECT_EQ(PathManager::GetBundlePathOrURL(*Versions::GetBundle(kIcon)), url);
        server.Release();
    }
}

TEST_F(Loading, CancelsTheDownloadOfABundleThatNobodyWantsAnyMore) {
    server.ServeOnce(files["assets/art"], {.held = true});
    const auto bundle = Bundle::LoadInternal(Versions::GetBundle(kIcon));
    ASSERT_TRUE(support::RunUntil([] { return !Download::Progressing().empty(); }));
    bundle->Release();
    // Giving back the last reference cancels the download within the call, before any frame. The
    // text differs from the "User Cancel." of a download that is canceled directly.
    EXPECT_EQ(bundle->error(), "User Cancelled!");
    server.Release();
    EXPECT_TRUE(support::StepUntil(NothingLoaded, 10));
}

TEST_F(Loading, KeepsTheBundlesThatABrowserFetchedUntilACountNoLongerNeedsThem) {
    PackPackage(Content(), {.timestamp = 1, .rawExtensions = {".bytes"}, .ship = {"*"}});
    Versions::OfflineMode = true;
    engine::Application().platform = engine::Platform::Web;
    // Called by hand now that the platform is Web, since the fixture runs the load hooks once per
    // process, before this change.
    WebBundle::InitializeOnLoad();
    const auto kept = [] { return WebGLDownloadFilesHandler::Preload().size(); };

    const auto count = RunToEnd(Versions::GetDownloadSizeAsync({kMenu}));
    EXPECT_EQ(count->changes.size(), 2U);
    EXPECT_GT(count->downloadSize(), 0);
    const auto download = RunToEnd(count->DownloadAsync());
    EXPECT_EQ(download->status(), OperationStatus::Success) << download->error();
    EXPECT_EQ(kept(), 2U);
    // What was fetched is kept, so the same count finds nothing left to download.
    EXPECT_EQ(RunToEnd(Versions::GetDownloadSizeAsync({kMenu}))->downloadSize(), 0);

    const auto menu = RunToEnd(Asset::LoadAsync(kMenu));
    EXPECT_THAT(TextOf(*menu), testing::HasSubstr("icon"));
    // This count needs the icon's bundle alone, so the menu's is dropped and the number kept goes
    // from 2 to 1.
    RunToEnd(Versions::GetDownloadSizeAsync({kIcon}));
    EXPECT_EQ(kept(), 1U);
    EXPECT_THAT(log.At(runtime::LogLevel::Info), testing::Contains(testing::HasSubstr("Preload Remove")));
    menu->Release();
    support::StepFrames(3);
    EXPECT_EQ(Bundle::Cache().size(), 1U);
}

TEST_F(Loading, LoadsAtOnceWhatMustFirstBeDownloaded) {
    // The icon is only on the server, so the call has to finish the download before it returns;
    // the test steps no frames.
    const auto icon = Asset::Load(kIcon);
    EXPECT_EQ(icon->status(), LoadableStatus::SuccessToLoad) << icon->error();
    EXPECT_EQ(TextOf(*icon), "icon");
}

TEST_F(Loading, ChecksARawFileFromTheServerAndReportsAFailedFetch) {
    // As long as the real "raw data" and different in one letter, so only the hash can reject it.
    // The two replies are used in order, and the third request gets the real file from the served
    // folder.
    server.ServeOnce(files["assets/raw/data.bytes"], {.body = "raw daTa"});
    server.ServeOnce(files["assets/raw/data.bytes"], {.status = 404, .body = "<html>gone</html>"});
    const auto savePath = *RawAsset::GetSavePath(kData);

    const auto wrong = RawAsset::LoadAsync(kData);
    ASSERT_TRUE(support::RunUntil([&] { return wrong->isDone(); }));
    EXPECT_THAT(wrong->error(), testing::HasSubstr("Download hash"));
    EXPECT_FALSE(runtime::FileExists(savePath));
    wrong->Release();

    const auto missing = RawAsset::Load(kData);
    EXPECT_THAT(missing->error(), testing::HasSubstr("404"));
    missing->Release();
    // Lets the released failure unload, so that the next call starts a new load instead of being
    // handed the failed one.
    support::StepFrames(2);

    const auto raw = RawAsset::Load(kData);
    EXPECT_EQ(raw->status(), LoadableStatus::SuccessToLoad) << raw->error();
    EXPECT_EQ(runtime::ReadTextFile(raw->savePath()), "raw data");
    // One request each for the wrong bytes, the 404 and the good file. The number is still 3 after
    // the last load, which finds the file on the device.
    EXPECT_EQ(server.Requests(files["assets/raw/data.bytes"]).size(), 3U);
    raw->Release();
    support::StepFrames(2);
    const auto again = RawAsset::Load(kData);
    EXPECT_EQ(again->status(), LoadableStatus::SuccessToLoad);
    EXPECT_EQ(server.Requests(files["assets/raw/data.bytes"]).size(), 3U);
}

TEST_F(Loading, FailsASceneAtOnceWhenItsBundleDoesNotOpen) {
    server.ServeOnce(files["assets/scenes"], {.status = 404, .body = "<html>gone</html>"});
    const auto failed = Scene::Load(kLevel);
    EXPECT_EQ(failed->status(), LoadableStatus::FailedToLoad);
    EXPECT_EQ(failed->error(), "assetBundle == null");
    // Until then the failure is what the scene's bundles are.
    EXPECT_TRUE(support::StepUntil(NothingLoaded, 10));

    // The 404 was used up by the first load, so this one gets the real bundle. It must start after
    // the failure has been unloaded.
    const auto level = Scene::LoadAsync(kLevel);
    ASSERT_TRUE(support::RunUntil([&] { return level->isDone(); }));
    EXPECT_EQ(level->status(), LoadableStatus::SuccessToLoad) << level->error();
    support::StepFrames(2);
    // The scene's text holds no name of its own, so "Level" comes from its path.
    EXPECT_EQ(engine::Scene::Active().Name(), "Level");
}

}  // namespace
}  // namespace zorn::asset
