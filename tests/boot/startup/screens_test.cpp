#include <chrono>
#include <filesystem>

#include <gmock/gmock.h>

#include "account_sdk/register_types.h"
#include "boot/startup/register_types.h"
#include "content/loading/bundle.h"
#include "engine/assets/scene_loader.h"
#include "engine/loop/loop.h"
#include "engine/render/display.h"
#include "engine/render/draw.h"
#include "engine/scene/scene.h"
#include "matchview/register_types.h"
#include "runtime/worker_pool.h"
#include "support/allocations.h"
#include "support/frames.h"
#include "support/loopback_server.h"
#include "support/pointer.h"
#include "support/sample_boot.h"

namespace {

namespace fs = std::filesystem;

/// What a screen could leave behind when it closes.
struct Footprint {
    std::size_t nodes = 0;
    std::size_t bundles = 0;
    std::size_t graphicsObjects = 0;
    std::size_t threads = 0;
    /// Files, pipes and the like; sockets apart, since connections kept open for reuse come and go.
    std::size_t descriptors = 0;
    std::size_t sockets = 0;
    std::size_t heapBytes = 0;
};

std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

/// After the worker pools' idle threads have ended. The server's record of requests is not the client's, and goes.
Footprint Measure(support::LoopbackServer& server) {
    const auto quiet =
        std::chrono::steady_clock::now() + runtime::WorkerPool::kKeepAlive + std::chrono::milliseconds(500);
    static_cast<void>(support::RunUntil([&] { return std::chrono::steady_clock::now() > quiet; }));
    server.ForgetRequests();
    Footprint footprint;
    for (const auto& scene : engine::Scene::All()) {
        for (auto* root : scene->Roots()) root->ForEachNode([&](engine::Node&) { ++footprint.nodes; });
    }
    footprint.bundles = zorn::asset::Bundle::AssetBundles().size();
    footprint.graphicsObjects = engine::HeldGraphicsObjects();
    footprint.threads = EntriesIn("/proc/self/task");
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        const auto target = fs::read_symlink(entry.path(), unreadable).string();
        ++(target.starts_with("socket:") ? footprint.sockets : footprint.descriptors);
    }
    // Ours alone: the software renderer's caches of compiled state grow and shrink on their own.
    footprint.heapBytes = support::LiveHeapBytes();
    return footprint;
}

engine::Ref<engine::Node> MenuButton(const std::string& screen) {
    return engine::FindNode("HotfixLogic(Clone)/Screens/Menu(Clone)/Buttons/" + screen);
}

/// Opens a screen from the menu and goes back, as a person does with the mouse.
void OpenAndClose(const std::string& screen) {
    support::Click(*MenuButton(screen));
    support::StepFrames(3);
    const auto back = engine::FindNode("HotfixLogic(Clone)/Screens/Back(Clone)");
    ASSERT_TRUE(back) << screen;
    support::Click(*back);
    ASSERT_TRUE(support::RunUntil([] { return MenuButton("services") != nullptr; })) << screen;
    support::StepFrames(2);
}

TEST(Screens, LeaveNothingBehindWhenEachIsOpenedAndClosedFiftyTimes) {
    support::LoopbackServer server;
    support::StageSampleBoot(server, ZORN_SAMPLE_CONTENT);
    engine::OpenHeadlessDisplay();
    boot_startup::RegisterLayersAboveTheEngine();
    account_sdk::RegisterTypes();
    Game::RegisterMatchviewTypes();
    engine::RunLoadHooks();
    ASSERT_TRUE(engine::SceneLoader::Load("Init", engine::SceneMode::Single));
    ASSERT_TRUE(support::RunUntil([] { return MenuButton("services") != nullptr; }));

    std::vector<std::string> screens;
    for (auto* button : MenuButton("services")->Parent()->Children()) {
        if (button->ActiveSelf()) screens.push_back(button->Name());
    }
    ASSERT_GE(screens.size(), 2U);
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen);
        // The first openings fill what is meant to stay: pools, caches, glyphs, loaded libraries, and the bundles of
        // the players' default parts, which the match's builder keeps once it has used them. Which of those it uses
        // depends on what the device's store holds by then, so the screen opens until two openings in a row add no
        // bundle.
        OpenAndClose(screen);
        for (int quiet = 0, warming = 0; quiet < 2 && warming < 8; ++warming) {
            const auto bundles = zorn::asset::Bundle::AssetBundles().size();
            OpenAndClose(screen);
            quiet = zorn::asset::Bundle::AssetBundles().size() == bundles ? quiet + 1 : 0;
        }
        const auto before = Measure(server);
        for (int round = 0; round < 50; ++round) OpenAndClose(screen);
        const auto after = Measure(server);
        EXPECT_EQ(after.nodes, before.nodes);
        EXPECT_EQ(after.bundles, before.bundles);
        EXPECT_EQ(after.graphicsObjects, before.graphicsObjects);
        EXPECT_EQ(after.threads, before.threads);
        EXPECT_EQ(after.descriptors, before.descriptors);
        // The client keeps up to 32 connections for reuse, and this process is also the server at their other end.
        EXPECT_LE(after.sockets, before.sockets + 2 * 32);
        EXPECT_LT(after.heapBytes, before.heapBytes + (1U << 20U)) << before.heapBytes;
    }
}

}  // namespace
