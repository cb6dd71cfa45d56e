/*
 * Checks single parts of the start on nodes built by hand, without loading a scene: the loading
 * screen's bar, text and delayed hiding, the choice of resolution and quality for a device, and
 * the lookup of listed nodes. LoadingScreen wires up a GameLoading and leaves it hidden; the tests
 * then show it, step time and read the bar and nodes. Screen, quality and tier are shared
 * settings, so the Init test sets them anew for each case.
 */
#include <gmock/gmock.h>

#include "boot/services/quality/devices_quality.h"
#include "boot/startup/game_loading.h"
#include "boot/startup/init.h"
#include "boot/startup/scene_node_container.h"
#include "engine/device/screen.h"
#include "engine/render/quality.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "support/frames.h"

namespace Game {
namespace {

/// A loading screen with all of its parts, as the first scene has it.
struct LoadingScreen {
    // The parts hang under bgMain, so that one node tells whether the screen shows. The root is
    // made by its own initializer, before this body adds the component to it.
    LoadingScreen() {
        loading = root->AddComponent<GameLoading>();
        loading->bgMain = engine::Node::Create("Main", root);
        loading->backGround = engine::Node::Create("Normal", loading->bgMain);
        loading->playMatchBackGround = engine::Node::Create("Match", loading->bgMain);
        loading->slider = engine::Node::Create("Bar", loading->bgMain)->AddComponent<engine::Slider>();
        loading->sliderText = engine::Node::Create("Line", loading->bgMain)->AddComponent<engine::Text>();
        loading->SetShowState(false);
    }

    [[nodiscard]] bool Shown() const { return loading->bgMain->ActiveInHierarchy(); }
    [[nodiscard]] float Bar() const { return loading->slider->GetValue(); }

    engine::Ref<engine::Node> root = engine::Node::Create("GameLoading");
    engine::Ref<GameLoading> loading;
};

TEST(GameLoading, RunsTheBarOverTheIntervalOfScaledTime) {
    LoadingScreen screen;
    screen.loading->ShowLoading(1, "", false, GameLoading::ELoadingBgType::Normal);
    EXPECT_TRUE(screen.Shown());
    EXPECT_TRUE(screen.loading->backGround->ActiveSelf());
    EXPECT_FALSE(screen.loading->playMatchBackGround->ActiveSelf());
    EXPECT_EQ(screen.loading->sliderText->GetText(), "");
    EXPECT_EQ(screen.Bar(), 0);

    support::StepSeconds(0.5);
    // The margin takes in a frame, since 0.02 s is 0.02 of the 1 s interval. The next step brings
    // the time to 1.5 s, past the interval, where the bar has to stop at 1.
    EXPECT_NEAR(screen.Bar(), 0.5, 0.03);
    support::StepSeconds(1);
    EXPECT_NEAR(screen.Bar(), 1, 0.03);
    EXPECT_LE(screen.Bar(), 1);

    // Nothing is left to divide by: the bar is full at once, and never handed a non-number.
    screen.loading->ShowLoading(0, "{0}", true, GameLoading::ELoadingBgType::Normal);
    support::StepFrames(2);
    EXPECT_EQ(screen.Bar(), 1);
    EXPECT_EQ(screen.loading->sliderText->GetText(), "100%");
}

TEST(GameLoading, PutsTheWholePercentageInThePattern) {
    LoadingScreen screen;
    // 45.6 is cut to 45, not rounded to 46, while the bar keeps the exact 0.456. Without the flag
    // the pattern is shown as it stands, braces included.
    screen.loading->SetSliderMsg("正在进入zorn足球世界{0}", true, 0.456F);
    EXPECT_EQ(screen.loading->sliderText->GetText(), "正在进入zorn足球世界45%");
    EXPECT_EQ(screen.Bar(), 0.456F);
    screen.loading->SetSliderMsg("{0} stays", false, 0.5F);
    EXPECT_EQ(screen.loading->sliderText->GetText(), "{0} stays");
}

TEST(GameLoading, HidesAfterTheDelayOnlyWhenShown) {
    LoadingScreen screen;
    screen.loading->ShowLoading(1, "", false, GameLoading::ELoadingBgType::PlayMatch);
    EXPECT_FALSE(screen.loading->backGround->ActiveSelf());
    EXPECT_TRUE(screen.loading->playMatchBackGround->ActiveSelf());
    EXPECT_EQ(screen.loading->ShowLoadingType(), GameLoading::ELoadingBgType::PlayMatch);

    screen.loading->HideLoading(0.5F);
    support::StepSeconds(0.4);
    EXPECT_TRUE(screen.Shown());
    support::StepSeconds(0.2);
    EXPECT_FALSE(screen.Shown());

    // Hidden already: no delayed hide is left behind to hide the next showing.
    screen.loading->HideLoading(0.5F);
    screen.loading->ShowLoading(1, "", false, GameLoading::ELoadingBgType::Normal);
    // Longer than the 0.5 s delay, so a hide left over from the call above would have run by now.
    support::StepSeconds(1);
    EXPECT_TRUE(screen.Shown());
    screen.loading->HideLoading(0);
    EXPECT_FALSE(screen.Shown());
}

TEST(GameLoading, KeepsTheFirstLiveScreen) {
    LoadingScreen first;
    LoadingScreen second;
    EXPECT_EQ(GameLoading::Instance(), first.loading);
    engine::DestroyNow(first.root);
    // The second screen is still alive but does not move up: a screen takes the place only if it
    // is made while there is none, as the third is.
    EXPECT_EQ(GameLoading::Instance(), nullptr);
    LoadingScreen third;
    EXPECT_EQ(GameLoading::Instance(), third.loading);
}

/// Sets the device's tier as its computation would.
struct Tier : DevicesQualityBase {
    static void Set(QualityLevelType level) { mCurrentHardWareLevel = level; }
};

TEST(Init, FitsTheResolutionAndQualityToTheScreenAndTier) {
    // Where the resolution changes, the new width is 1440 for Low, 1632 for Medium and 1920 for
    // High, and the height keeps the proportion: 1080 * 1632 / 2400 = 734.4 gives 734. Screens
    // 1920 wide are left alone, even for Low. The quality follows the tier, from 0 for VeryLow to
    // 3 for High.
    const struct {
        engine::Vector2Int screen;
        QualityLevelType tier;
        std::optional<engine::Vector2Int> resolution;
        int quality;
    } cases[] = {
        {{2400, 1080}, QualityLevelType::Medium, engine::Vector2Int(1632, 734), 2},
        {{1920, 1080}, QualityLevelType::High, std::nullopt, 3},
        {{1920, 1080}, QualityLevelType::Low, std::nullopt, 1},
        {{1280, 720}, QualityLevelType::VeryLow, std::nullopt, 0},
        {{3200, 1440}, QualityLevelType::Low, engine::Vector2Int(1440, 648), 1},
        {{3840, 2160}, QualityLevelType::High, engine::Vector2Int(1920, 1080), 3},
    };
    for (const auto& [size, tier, resolution, quality] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " tier " << static_cast<int>(tier));
        auto& screen = engine::Screen();
        screen.displaySize = size;
        // Clears what the last case left behind. No case expects a level of -1, so a fit that sets
        // no level is noticed.
        screen.resolution.reset();
        screen.fullScreen = false;
        engine::RenderQuality().level = -1;
        Tier::Set(tier);

        Init::FitDynamicResolution();
        EXPECT_EQ(screen.resolution, resolution);
        EXPECT_EQ(screen.fullScreen, resolution.has_value());
        EXPECT_EQ(engine::RenderQuality().level, quality);
    }
}

TEST(SceneNodeContainer, GivesOutTheListedNodesByNumberAndByName) {
    const auto root = engine::Node::Create("Container");
    const auto first = engine::Node::Create("Twin", root);
    const auto second = engine::Node::Create("Twin", root);
    const auto replaced = engine::Node::Create("Replaced", root);
    const auto picture = engine::Node::Create("Picture", root);
    picture->AddComponent<engine::Image>();
    const auto gone = engine::Node::Create("Gone", root);
    gone->AddComponent<engine::Image>();

    auto& container = *root->AddComponent<SceneNodeContainer>();
    // Number 1 is listed twice and the later entry wins, giving Picture; of the two nodes named
    // Twin the first wins. Number 4 is destroyed after it was listed and 5 holds no node; asked
    // for an image, both give null, as do 9, which is not listed, and 2, whose node has none.
    container.objectArray = {{1, replaced}, {2, first}, {3, second}, {1, picture}, {4, gone}, {5, nullptr}};
    engine::DestroyNow(gone);

    EXPECT_EQ(container.Get(1), picture);
    EXPECT_EQ(container.Get(9), nullptr);
    EXPECT_EQ(container.Get("Twin"), first);
    EXPECT_EQ(container.Get("Gone"), nullptr);
    EXPECT_EQ(container.Get("Nobody"), nullptr);
    EXPECT_NE(container.Get<engine::Image>(1), nullptr);
    EXPECT_EQ(container.Get<engine::Image>(2), nullptr);
    EXPECT_EQ(container.Get<engine::Image>(4), nullptr);
    EXPECT_EQ(container.Get<engine::Image>(5), nullptr);
    EXPECT_EQ(container.Get<engine::Image>(9), nullptr);
}

}  // namespace
}  // namespace Game
