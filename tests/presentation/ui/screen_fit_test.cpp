/*
 * Checks how the interface adapts to the screen: the safe area beside a notch, the match value of
 * the canvas scaler and the scale of full-screen backgrounds. Each test writes the wanted size,
 * orientation or insets into the simulated screen and then triggers the calculation by a direct
 * call, an event or a frame. The expected numbers follow from the screen size and the inset or the
 * picture size.
 */
#include "presentation/ui/safe_area.h"
#include "presentation/ui/screen_fit.h"
#include "support/captured_log.h"
#include "support/near.h"
#include "ui_board.h"

namespace Game::testing_support {
namespace {

using engine::ScreenOrientation;
using engine::Vector2;
using ScreenFitting = UiBoard;

TEST_F(ScreenFitting, CutsTheNotchOnTheSideItLiesOn) {
    struct Case {
        ScreenOrientation orientation;
        engine::Vector4 insets;
        Vector2 min;
        Vector2 max;
        int left;
        int right;
    };
    // Both landscape cases carry the same inset of 100, and the orientation alone decides which
    // side loses it. Anchors are shares of the width and offsets are pixels: on 2400 the cut is at
    // 100 / 2400 on the left or at 2300 / 2400 on the right. Upright, the inset of 240 gives an
    // anchor of 0.1.
    const Case cases[] = {
        {ScreenOrientation::LandscapeLeft, {100, 0, 0, 0}, {100.0F / 2400, 0}, {1, 1}, 100, 2400},
        {ScreenOrientation::LandscapeRight, {100, 0, 0, 0}, {0, 0}, {2300.0F / 2400, 1}, 0, 2300},
        // Upright, the device tells no notch, and the engine's own safe area holds.
        {ScreenOrientation::Portrait, {240, 0, 0, 0}, {0.1F, 0}, {1, 1}, 240, 2400},
    };
    engine::Screen().displaySize = {2400, 1080};
    for (const auto& [orientation, insets, min, max, left, right] : cases) {
        SCOPED_TRACE(static_cast<int>(orientation));
        engine::Screen().orientation = orientation;
        engine::Screen().safeInsets = insets;
        // A new capture for each case keeps a message of the case before from satisfying the
        // check.
        support::CapturedLog log;
        SafeAreaSystem::ComputeSafeArea();
        EXPECT_THAT(SafeAreaSystem::AnchorMin(), support::Near(min));
        EXPECT_THAT(SafeAreaSystem::AnchorMax(), support::Near(max));
        EXPECT_EQ(SafeAreaSystem::OffsetLx(), left);
        EXPECT_EQ(SafeAreaSystem::OffsetRx(), right);
        // In the upright case the log must show -1, the mark for no notch told by the device,
        // although the safe area is still cut by 240.
        const auto notch = orientation == ScreenOrientation::Portrait ? -1 : 100;
        EXPECT_THAT(log.All(), testing::Contains(testing::HasSubstr(fmt::format("NotchLength： {}", notch))));
    }
}

TEST_F(ScreenFitting, PanelsFollowTheSafeAreaWhenTheScreenTurns) {
    engine::Screen().displaySize = {2400, 1080};
    engine::Screen().safeInsets = {100, 0, 0, 0};
    engine::Screen().orientation = ScreenOrientation::LandscapeLeft;
    SafeAreaSystem::Initialize();
    int recomputed = 0;
    Zorn::Core::EventManager::Bind(kSafeAreaChangedEvent, [&](const Zorn::Core::EventArg&) { ++recomputed; });

    auto& panel = Box(root, {0, 0, 10, 10});
    panel.AddComponent<FitSafeArea>();
    auto& later = Box(root, {0, 0, 10, 10});
    later.AddComponent<FitSafeArea>();
    support::StepFrames();
    EXPECT_THAT(panel.GetComponent<engine::UiRect>()->AnchorMin(), support::Near(Vector2(100.0F / 2400, 0)));

    // The screen is turned before the event goes out, since the recalculation reads the
    // orientation from it.
    engine::Screen().orientation = ScreenOrientation::LandscapeRight;
    Zorn::Core::EventManager::Emit(kOrientationChangedEvent, {static_cast<int>(ScreenOrientation::LandscapeRight)});
    // One turn recalculates the area once, however many panels listen to the result.
    EXPECT_EQ(recomputed, 1);
    for (auto* node : {&panel, &later}) {
        EXPECT_THAT(node->GetComponent<engine::UiRect>()->AnchorMin(), support::Near(Vector2(0, 0)));
        EXPECT_THAT(node->GetComponent<engine::UiRect>()->AnchorMax(), support::Near(Vector2(2300.0F / 2400, 1)));
    }

    // A panel that is gone no longer listens.
    engine::DestroyNow(later);
    Zorn::Core::EventManager::Emit(kOrientationChangedEvent, {1});
    EXPECT_EQ(recomputed, 2);
}

TEST_F(ScreenFitting, ShowAllMatchesWhicheverSideIsShortOfTheReference) {
    struct Case {
        ScreenMatchType type;
        engine::Vector2Int screen;
        float match;
    };
    // A match of 0 follows the width and 1 follows the height. For ShowAll the wide screen gives 1
    // and the narrow one gives 0. The unlisted type 7 gives 1 on the narrow screen, so it behaves
    // like Height and not like ShowAll.
    const Case cases[] = {
        {ScreenMatchType::ShowAll, {2400, 1080}, 1},        {ScreenMatchType::ShowAll, {1440, 1080}, 0},
        {ScreenMatchType::Width, {2400, 1080}, 0},          {ScreenMatchType::Height, {1440, 1080}, 1},
        {static_cast<ScreenMatchType>(7), {1440, 1080}, 1},
    };
    for (const auto& [type, screen, match] : cases) {
        engine::Screen().displaySize = screen;
        auto& node = *engine::Node::Create("Scaled");
        const auto scaler = node.AddComponent<engine::CanvasScaler>();
        // Starts from a value that no case expects, so a scaler left untouched fails the test.
        scaler->SetMatch(0.5F);
        const auto scale = node.AddComponent<CanvasScale>();
        scale->screenMatchType = type;
        scale->CheckScreenSolution();
        EXPECT_EQ(scaler->Match(), match) << static_cast<int>(type) << " on " << screen.x;
    }
}

TEST_F(ScreenFitting, BackgroundsCoverTheScreen) {
    struct Case {
        engine::Vector2Int screen;
        Vector2 picture;
        float scale;
    };
    // The factor comes from the side that the picture covers least. On 2400 x 1080 the width needs
    // 2400 / 1920 = 1.25 and the height just 1. On 1200 x 540 the canvas is doubled to 2400 x
    // 1080, which gives 1.25 again.
    const Case cases[] = {
        {{2400, 1080}, {1920, 1080}, 1.25F},
        {{1920, 1080}, {1920, 1080}, 1},
        // Below the reference height the canvas is scaled up to it, and so is the factor.
        {{1200, 540}, {1920, 1080}, 1.25F},
    };
    for (const auto& [screen, picture, scale] : cases) {
        engine::Screen().displaySize = screen;
        auto& image = Widget<engine::Image>(root, {0, 0, picture.x, picture.y});
        image.GetNode().AddComponent<UIBackgroundAdjust>();
        support::StepFrames();
        EXPECT_THAT(image.GetNode().LocalScale(), support::Near(engine::Vector3(scale))) << screen.x;
    }
}

}  // namespace
}  // namespace Game::testing_support
