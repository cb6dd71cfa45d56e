/*
 * Runs the real start of the game against a loopback server and checks what a user and the
 * statistics see of it, up to the moment the start object appears. The fixture prepares content,
 * display, types and load hooks but loads no scene, so that a test can first change one of the
 * server's answers and then call Start; from there RunUntil steps frames until a node or a notice
 * shows. The tests without the fixture check the progress bar, failed loads and asset names on
 * their own.
 */
#include <cmath>
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "boot/startup/asset_life_watcher.h"
#include "boot/startup/bundle_update_manager.h"
#include "boot/startup/game_loading.h"
#include "boot/startup/register_types.h"
#include "boot/startup/zorn_asset_loader.h"
#include "content/versions/versions.h"
#include "core/loading/asset_loader.h"
#include "engine/assets/scene_loader.h"
#include "engine/loop/loop.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "presentation/ui/global_notice_view.h"
#include "runtime/files.h"
#include "standins/call_log/call_log.h"
#include "support/frames.h"
#include "support/loopback_server.h"
#include "support/pixels.h"
#include "support/pointer.h"
#include "support/sample_boot.h"

namespace {

namespace fs = std::filesystem;
using support::RunUntil;
using testing::ElementsAre;
using testing::HasSubstr;

const fs::path kSample = ZORN_SAMPLE_CONTENT;

/// The names of the statistics events that reached the analytics stand-in, in order.
std::vector<std::string> SentEvents() {
    std::vector<std::string> names;
    for (const auto& call : standins::TakeCalls()) {
        if (call.name == "analytics.logEvent" && !call.arguments.empty()) names.push_back(call.arguments[0].ToString());
    }
    return names;
}

[[nodiscard]] bool HandedOver() { return engine::FindNode("HotfixLogic(Clone)") != nullptr; }

// The view may not have been made yet, and once made it may be hidden; either counts as not
// showing.
[[nodiscard]] bool NoticeShows() {
    const auto* notice = Game::GlobalNoticeView::Instance();
    return notice && notice->GetNode().ActiveInHierarchy();
}

/// The real boot in this process: the sample's package, its first scene, and its update on a loopback server.
class Boot : public testing::Test {
protected:
    Boot() {
        support::StageSampleBoot(server, kSample);
        engine::OpenHeadlessDisplay();
        boot_startup::RegisterLayersAboveTheEngine();
        engine::RunLoadHooks();
    }

    // Kept out of the constructor, since a fatal assertion returns from its function and needs one
    // that returns void.
    static void Start() { ASSERT_TRUE(engine::SceneLoader::Load("Init", engine::SceneMode::Single)); }

    /// The versions file that the server offers, with its first manifest said to be of `size` bytes.
    [[nodiscard]] static std::string VersionsClaiming(std::int64_t size) {
        auto versions = nlohmann::json::parse(runtime::ReadTextFile(kSample / "server/Client/Android/versions.json"));
        // The rest of the file stays the sample's, so whether the boot asks first hangs on this
        // number alone.
        versions["data"][0]["size"] = size;
        return versions.dump();
    }

    support::LoopbackServer server;
};

TEST_F(Boot, SendsItsStatisticsInOrderAndHandsOver) {
    Start();
    support::StepFrames(3);
    support::WritePicture("boot_loading", engine::CaptureScreen());
    ASSERT_TRUE(RunUntil(HandedOver));
    // Pins the count as well as the order: an event sent twice fails here too.
    EXPECT_THAT(SentEvents(),
                ElementsAre(HasSubstr("first_launch"), HasSubstr("launch"), HasSubstr("update_check"),
                            HasSubstr("update_start"), HasSubstr("update_finish"), HasSubstr("enter_game")));
}

TEST_F(Boot, KeepsTheStartObjectsTemplateLoadedUntilTheObjectGoes) {
    Start();
    ASSERT_TRUE(RunUntil(HandedOver));
    const auto& loader = dynamic_cast<Game::ZornAssetLoader&>(Zorn::Core::AssetLoader::Installed());
    // The module's bytes were copied out, and each of their loads given back.
    EXPECT_FALSE(loader.Holds("Hotfix/HotfixDlls/Game.Hotfix.dll"));
    EXPECT_FALSE(loader.Holds("Hotfix/AOTDlls/Core.dll"));

    const auto start = engine::FindNode("HotfixLogic(Clone)");
    const auto watcher = start->GetComponent<Game::AssetLifeWatcher>();
    ASSERT_NE(watcher, nullptr);
    // Held here because the watcher goes with its node, and the count is read once more after
    // that.
    const auto template_ = watcher->AssetLoadableObj;
    ASSERT_NE(template_, nullptr);
    EXPECT_EQ(template_->referenceCount(), 1);
    EXPECT_TRUE(loader.Holds("Hotfix/HotfixLogic"));

    engine::DestroyNow(start);
    EXPECT_EQ(template_->referenceCount(), 0);
}

TEST_F(Boot, PairsEveryLoadOfANameWithOneRelease) {
    Start();
    ASSERT_TRUE(RunUntil(HandedOver));
    auto& loader = dynamic_cast<Game::ZornAssetLoader&>(Zorn::Core::AssetLoader::Installed());
    const std::string name = "Effects/Textures/Spark";
    const auto first = loader.LoadAsset(name);
    ASSERT_NE(first->Asset(), nullptr);
    const auto texture = first->BaseAsset;
    ASSERT_EQ(texture->referenceCount(), 1);
    // Dropping the request gives nothing back: the load counts until UnloadAsset is called with
    // the name. Both loads share one asset, so its count goes from 1 to 2.
    static_cast<void>(loader.LoadAsset(name));
    EXPECT_EQ(texture->referenceCount(), 2);

    // A texture is no template: nothing is made, so nothing is to give its load back.
    EXPECT_EQ(loader.Instantiate(first), nullptr);
    // An effect's watcher returns its effect to the cache, not its load; this node has no effect at all.
    engine::DestroyNow(Game::ZornAssetLoader::BindAssetWatcher(engine::Node::Create("Effect"), texture,
                                                               Zorn::Core::ResourceType::Particle));
    EXPECT_EQ(texture->referenceCount(), 2);

    // A name that was not loaded changes no count. The two calls after it take the count from 2 to
    // 1, where the loader still holds the name, and then to 0, where it lets go.
    loader.UnloadAsset("Effects/Textures/Nowhere");
    loader.UnloadAsset(name);
    EXPECT_EQ(texture->referenceCount(), 1);
    EXPECT_TRUE(loader.Holds(name));
    loader.UnloadAsset(name);
    EXPECT_EQ(texture->referenceCount(), 0);
    EXPECT_FALSE(loader.Holds(name));
}

TEST_F(Boot, ChecksAgainWhenTheUserRetriesAFailedCheck) {
    // Fails the first request only, so the check made after the click finds the staged file.
    server.ServeOnce("/Client/Android/versions.json", {.status = 500, .body = "Down for maintenance."});
    Start();
    ASSERT_TRUE(RunUntil(NoticeShows));
    support::StepFrames(1);
    support::WritePicture("boot_retry_notice", engine::CaptureScreen());
    EXPECT_FALSE(HandedOver());

    support::Click(*engine::FindNode("Canvas/GlobalNoticeView/Panel/Right"));
    EXPECT_TRUE(RunUntil(HandedOver));
    EXPECT_FALSE(NoticeShows());
}

TEST_F(Boot, AsksFirstOnlyForADownloadOfMoreThanAHundredMebibytes) {
    // 100 * 1024 * 1024 + 1, one byte over the limit: the question has to come before update_start
    // is sent.
    server.ServeOnce("/Client/Android/versions.json", {.body = VersionsClaiming(104'857'601)});
    Start();
    ASSERT_TRUE(RunUntil(NoticeShows));
    support::StepFrames(1);
    support::WritePicture("boot_size_prompt", engine::CaptureScreen());
    EXPECT_THAT(Game::GlobalNoticeView::Instance()->tipsMsg->GetText(), HasSubstr("100"));
    EXPECT_THAT(SentEvents(), testing::Not(testing::Contains(HasSubstr("update_start"))));
}

TEST_F(Boot, StartsAtOnceADownloadOfAHundredMebibytes) {
    // Exactly the limit, which is not yet too much, so update_start is sent with no notice up.
    server.ServeOnce("/Client/Android/versions.json", {.body = VersionsClaiming(104'857'600)});
    Start();
    ASSERT_TRUE(RunUntil([] { return Game::BundleUpdateManager::HaveInstance() && !SentEvents().empty(); }));
    ASSERT_TRUE(RunUntil([] {
        const auto events = SentEvents();
        return std::ranges::any_of(events, [](const auto& name) { return name.find("update_start") == 0; });
    }));
    EXPECT_FALSE(NoticeShows());
}

TEST(BootProgress, ShowsNoFractionOnceTheDownloaderHasClearedItsTotals) {
    const auto node = engine::Node::Create("Loading");
    const auto bar = engine::Node::Create("Bar", node)->AddComponent<engine::Slider>();
    const auto line = engine::Node::Create("Line", node)->AddComponent<engine::Text>();
    const auto loading = node->AddComponent<Game::GameLoading>();
    loading->slider = bar;
    loading->sliderText = line;

    // No screen is passed: the call finds the live GameLoading by itself. With a total of 0 the
    // fraction would be 0 / 0, which is not a number, so the bar has to show 0; 512 of 1024 then
    // gives 0.5.
    Game::BundleUpdateManager::SetSpeedMessage(0, 0, 0);
    EXPECT_EQ(bar->GetValue(), 0);
    Game::BundleUpdateManager::SetSpeedMessage(512, 1024, 0);
    EXPECT_EQ(bar->GetValue(), 0.5F);
}

TEST(AssetLoads, TellTheCallerOfAnAssetThatIsNotThere) {
    const auto loader = std::make_shared<Game::ZornAssetLoader>();
    int told = 0;
    const auto request = loader->LoadAssetAsync("Nowhere/Missing", Zorn::Core::ResourceType::Default,
                                                [&](const std::shared_ptr<Zorn::Core::AssetLoaderRequest>& result) {
                                                    // A missing asset must still call back, once and
                                                    // with a null asset, or whoever waits for it would
                                                    // wait for ever.
                                                    ++told;
                                                    EXPECT_EQ(result->Asset(), nullptr);
                                                });
    support::StepFrames(2);
    EXPECT_EQ(told, 1);
}

TEST(AssetLoads, HandTheLaunchWhatStoppedTheContentVersions) {
    // A null operation leaves the start nothing to wait for. The failure does not come out of
    // Initialize itself but through its task, which ends as faulted and throws when asked for its
    // result.
    zorn::asset::Versions::Initializer = [] { return std::shared_ptr<zorn::asset::Operation>(); };
    const auto starting = Game::ZornAssetLoader::Initialize();
    support::StepFrames(2);
    ASSERT_EQ(starting.Status(), runtime::TaskStatus::Faulted);
    EXPECT_THROW(starting.Result(), runtime::InvalidOperationError);
}

TEST(AssetAlias, DropsTheProjectFolderAndTheExtension) {
    using Game::ZornAssetLoader;
    // The first three folders and the last extension go, so `.dll.bytes` keeps its `.dll`. A path
    // without an extension gets no alias, and a dot in a folder's name does not count as one. The
    // extension's text goes wherever it stands in the path, which is why the folder `.png` leaves
    // two slashes. Under Skeleton2D a .png gets no alias, while a .prefab or .asset does. A path
    // too short to have the three folders gets none either.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Assets/Game/GameAsset/Config/GameINI/SystemSetting.json", "Config/GameINI/SystemSetting"},
        {"Assets/Game/GameAsset/Hotfix/HotfixDlls/Game.Hotfix.dll.bytes", "Hotfix/HotfixDlls/Game.Hotfix.dll"},
        {"Assets/Game/GameAsset/UI/Main", ""},
        {"Assets/Game/GameAsset/UI.v2/Main", ""},
        {"Assets/Game/GameAsset/UI/.png/Icons.png", "UI//Icons"},
        {"Assets/Game/GameAsset/Skeleton2D/Hero/Hero.png", ""},
        {"Assets/Game/GameAsset/Skeleton2D/Hero/Hero.prefab", "Skeleton2D/Hero/Hero"},
        {"Assets/Game/GameAsset/Skeleton2D/Hero/Hero.asset", "Skeleton2D/Hero/Hero"},
        {"Assets/Short.png", ""},
    };
    for (const auto& [path, alias] : cases) EXPECT_EQ(ZornAssetLoader::LoadByRelativePath(path), alias) << path;
}

}  // namespace
