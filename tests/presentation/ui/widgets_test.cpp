/*
 * Builds small scenes on a UI board, steps frames by hand and checks what paging, clip playback,
 * followers, line meshes, pinch zoom, a click-through mask and asset slots do to their nodes.
 * Where a component needs its settings as it starts, the test adds it to an inactive node, fills
 * in the fields and only then activates the node. Input arrives as posted touches, a click or
 * direct drag calls. Results that take time are read only after the frames or seconds that produce
 * them have been stepped.
 */
#include "engine/animation/animation_clip.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "presentation/camera/camera_stack.h"
#include "presentation/fake_assets.h"
#include "presentation/ui/page_view.h"
#include "presentation/ui/ui_follow.h"
#include "presentation/ui/ui_widgets.h"
#include "support/captured_log.h"
#include "support/near.h"
#include "ui_board.h"

namespace Game::testing_support {
namespace {

using testing::ElementsAre;
using Widgets = UiBoard;

// Gives the paging tests one view with its scroll view and toggles. `scroll` and `view` refer to
// nothing until Build has run, so a test calls Build before anything else.
class Pages : public UiBoard {
protected:
    /// A view of 100 by 50 over `count` pages, with a toggle for each.
    void Build(int count) {
        auto& viewNode = Box(root, {0, 0, 100, 50}, "Pages");
        // The node stays inactive until content, pages, toggles and the change handler are in
        // place. Were it active from the start, the view would wake with no pages to measure, and
        // its first report, page 0, would be missing from `changes`.
        viewNode.SetActive(false);
        scroll = viewNode.AddComponent<engine::ScrollView>();
        auto& content = engine::UiRect::Create("Content", viewNode);
        content.SetSize({10, 50});
        scroll->content = &content;
        for (int i = 0; i < count; ++i) engine::UiRect::Create("Page", content.GetNode());
        // An inactive child must not count as a page: Build(3) gives the content four children,
        // yet three positions and a width of 3 * 100 = 300 are expected.
        engine::UiRect::Create("Hidden", content.GetNode()).GetNode().SetActive(false);
        view = viewNode.AddComponent<PageView>();
        view->scrollContent = &content;
        for (int i = 0; i < count; ++i) {
            view->toggleList.push_back(Box(root, {0, 0, 5, 5}).AddComponent<engine::Toggle>());
        }
        // The list ends in an empty entry, one past the last page, so the view has to cope with a
        // null toggle.
        view->toggleList.emplace_back(nullptr);
        view->OnPageChanged += [this](int page) { changes.push_back(page); };
        viewNode.SetActive(true);
        support::StepFrames();
    }

    /// Drags from one scroll position to another, and lets the view settle.
    int Release(float from, float to) {
        engine::PointerEvent event;
        // The starting position must be set before OnBeginDrag, because a view with a sensitivity
        // also weighs how far the drag has travelled from there.
        scroll->SetHorizontalPosition(from);
        view->OnBeginDrag(event);
        scroll->SetHorizontalPosition(to);
        view->OnEndDrag(event);
        support::StepSeconds(0.5);
        return view->CurrentPage();
    }

    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<PageView> view;
    // Page numbers in the order they were reported, beginning with the one from the activation in
    // Build.
    std::vector<int> changes;
};

TEST_F(Pages, SettleOnTheNearestPageTheLowerOnATie) {
    Build(3);
    EXPECT_EQ(scroll->content->Size().x, 300);
    EXPECT_THAT(view->PagePositions(), ElementsAre(0, 0.5F, 1));
    // Pages lie at 0, 0.5 and 1. A release at 0.8 is 0.2 from page 2 and 0.3 from page 1, so page
    // 2 wins; 0.75 is 0.25 from both, and the lower page is taken.
    EXPECT_EQ(Release(0.5F, 0.8F), 2);
    EXPECT_NEAR(scroll->NormalizedPosition().x, 1, 1e-3);
    EXPECT_EQ(Release(0.5F, 0.75F), 1);
    // Sensitivity carries the release point on by the length of the drag: 0.7 + (0.7 - 0.5) * 1 =
    // 0.9, which is nearest to page 2. Without it, 0.7 would settle on page 1.
    view->sensitivity = 1;
    EXPECT_EQ(Release(0.5F, 0.7F), 2) << "Taken as 0.9.";
    EXPECT_THAT(changes, ElementsAre(0, 2, 1, 2));

    // The toggle of the current page is on but disabled, so a user can't switch it off; the others
    // stay enabled.
    view->SelectToggle(1);
    EXPECT_TRUE(view->toggleList[1]->IsOn());
    EXPECT_FALSE(view->toggleList[1]->Enabled());
    EXPECT_FALSE(view->toggleList[0]->IsOn());
    EXPECT_TRUE(view->toggleList[0]->Enabled());

    // Control also runs from toggle to view: switching one on moves to its page. A page number out
    // of range is then ignored, not clamped to the last page.
    view->toggleList[0]->SetOn(true);
    EXPECT_EQ(view->CurrentPage(), 0);
    view->PageTo(7);
    EXPECT_EQ(view->CurrentPage(), 0);
}

// Spacing pages evenly over count - 1 gaps would divide by zero here, so a lone page is expected
// at 0. Reset must leave that single entry and not append another.
TEST_F(Pages, PutASinglePageAtTheStart) {
    Build(1);
    EXPECT_THAT(view->PagePositions(), ElementsAre(0));
    view->Reset();
    EXPECT_THAT(view->PagePositions(), ElementsAre(0));
}

TEST_F(Widgets, CallEachPlayBackWithItsOwnCallback) {
    auto& node = *engine::Node::Create("Animated");
    node.SetActive(false);
    const auto animation = node.AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    animation->clips = {std::make_shared<engine::AnimationClip>("open", 1.0F, std::vector<engine::ClipTrack>{}),
                        std::make_shared<engine::AnimationClip>("close", 0.5F, std::vector<engine::ClipTrack>{})};
    const auto player = node.AddComponent<UICommonAnimation>();
    player->_animations = {animation};
    node.SetActive(true);

    std::string calls;
    // The arguments are the index of the animation, the index of the clip, the speed and the
    // callback. "open" lasts 1 s, so this callback is due 1 s from here even though another clip
    // takes over at 0.4 s.
    player->PlayAnimation(0, 0, 1, [&] { calls += "first "; });
    support::StepSeconds(0.4);
    // "close" lasts 0.5 s and runs at speed 2, so it ends after 0.25 s, while the first callback
    // still has 0.6 s to wait. That is why "second" comes before "first".
    player->PlayAnimation(0, 1, 2, [&] { calls += "second "; });
    EXPECT_TRUE(animation->IsPlaying("close"));
    EXPECT_EQ(animation->State("close")->speed, 2);
    support::StepSeconds(1);
    EXPECT_EQ(calls, "second first ");

    // A speed of zero, a clip index past the end and an animation index past the end must each
    // drop the callback without failing.
    player->PlayAnimation(0, 0, 0, [&] { calls += "never "; });
    player->PlayAnimation(0, 5, 1, [&] { calls += "never "; });
    player->PlayAnimation(3, 0, 1, [&] { calls += "never "; });
    support::StepSeconds(2);
    EXPECT_EQ(calls, "second first ");
    player->StopAnimation(0, 0);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(Widgets, FollowAScenePointOnlyWhenAskedToShow) {
    const auto base = engine::Node::Create("Main Camera")->AddComponent<engine::Camera>();
    base->GetNode().AddComponent<CameraStackMono>();
    const auto interface = engine::Node::Create("GuiCamera")->AddComponent<engine::Camera>();
    interface->orthographic = true;
    CameraStackMono::Instance()->AddCamera2StackLast(*interface);

    // Each follower gets a child, since showing or hiding acts on the children while the
    // follower's own node stays active and can go on updating.
    const auto follower = [&](engine::Vector3 target, bool shown) {
        auto& node = Box(root, {0, 0, 10, 10}, "Follower");
        engine::Node::Create("Marker", &node);
        node.SetActive(false);
        auto follow = node.AddComponent<UIFollowPos>();
        follow->targetPos = target;
        follow->forceShown = shown;
        node.SetActive(true);
        return follow;
    };
    // The four differ in one respect each from the one that shows: `origin` has its target where
    // the node already is, `unforced` isn't asked to show, and `behind` lies on the far side of
    // the camera.
    const auto origin = follower({0, 0, 0}, true);
    const auto unforced = follower({0, 0, 10}, false);
    const auto shown = follower({0, 0, 10}, true);
    const auto behind = follower({0, 0, -10}, true);
    support::StepFrames(2);
    EXPECT_FALSE(origin->Visible()) << "Where it starts, it never moves.";
    EXPECT_FALSE(unforced->Visible());
    EXPECT_FALSE(behind->Visible());
    ASSERT_TRUE(shown->Visible());
    EXPECT_TRUE(shown->GetNode().Child(0)->ActiveSelf());
    // The target is straight ahead of the main camera, so it falls on the viewport centre, (0.5,
    // 0.5), at depth 10. The interface camera turns that back into a world position.
    EXPECT_THAT(shown->GetNode().Position(), support::Near(interface->ViewportToWorldPoint({0.5F, 0.5F, 10})));
}

TEST_F(Widgets, FollowANodeWhileItIsActiveAndInView) {
    const auto camera = engine::Node::Create("Main Camera")->AddComponent<engine::Camera>();
    const auto interface = engine::Node::Create("GuiCamera")->AddComponent<engine::Camera>();
    interface->orthographic = true;
    const auto target = engine::Node::Create("Player");
    target->SetPosition({0, 0, 10});

    auto& node = Box(root, {0, 0, 10, 10}, "Follower");
    engine::Node::Create("Marker", &node);
    node.SetActive(false);
    const auto follow = node.AddComponent<UIFollowTarget>();
    follow->target = target;
    follow->uiCamera = interface;
    node.SetActive(true);
    support::StepFrames();
    // The test sets only `uiCamera`; the follower has to find the scene camera by itself.
    EXPECT_EQ(follow->gameCamera, camera);
    ASSERT_TRUE(follow->visible());
    EXPECT_TRUE(node.Child(0)->ActiveSelf());

    target->SetPosition({1, 0, 10});
    support::StepFrames();
    EXPECT_THAT(node.Position(),
                support::Near(interface->ViewportToWorldPoint(camera->WorldToViewportPoint({1, 0, 10}))));
    target->SetActive(false);
    support::StepFrames();
    EXPECT_FALSE(follow->visible());
    EXPECT_FALSE(node.Child(0)->ActiveSelf());

    const support::CapturedLog log;
    // This follower is active from the start and has no target, so it reports the error and
    // disables itself instead of failing again every frame.
    const auto lost = Box(root, {0, 0, 10, 10}, "Lost").AddComponent<UIFollowTarget>();
    support::StepFrames();
    EXPECT_THAT(log.Errors(), ElementsAre("Expected to have 'target' set to a valid transform"));
    EXPECT_FALSE(lost->Enabled());
}

TEST(LineMeshes, AreStraightOrFolded) {
    auto& node = *engine::Node::Create("Line");
    auto& rect = *node.AddComponent<engine::UiRect>();
    rect.SetSize({100, 20});
    const auto line = node.AddComponent<UILineMesh>();
    engine::Graphic::RebuildDirty();
    ASSERT_EQ(line->BuiltMesh().vertices.size(), 4U);
    EXPECT_EQ(line->BuiltMesh().vertices[2].uv, engine::Vector2(1, 1 - 0.21F));
    EXPECT_THAT(line->BuiltMesh().indices, ElementsAre(0, 1, 2, 2, 0, 3));

    line->uiLineType = UILineType::FoldedLine;
    // Changing the line type doesn't mark the mesh by itself here, so the test marks it before
    // RebuildDirty. The folded line then has six vertices and four triangles in place of four and
    // two.
    line->SetVerticesDirty();
    engine::Graphic::RebuildDirty();
    ASSERT_EQ(line->BuiltMesh().vertices.size(), 6U);
    EXPECT_EQ(engine::Vector2(line->BuiltMesh().vertices[4].position), engine::Vector2(44, -4));
    EXPECT_THAT(line->BuiltMesh().indices, ElementsAre(0, 1, 3, 3, 1, 4, 4, 1, 5, 5, 1, 2));

    line->uiLineType = UILineType::None;
    line->SetVerticesDirty();
    engine::Graphic::RebuildDirty();
    EXPECT_TRUE(line->BuiltMesh().vertices.empty());
}

TEST_F(Widgets, ZoomWithTwoFingersWithinTheirLimits) {
    auto& node = Box(root, {0, 0, 200, 200}, "Map");
    const auto view = node.AddComponent<DragMoveScrollView>();
    auto& content = engine::UiRect::Create("Content", node);
    view->content = &content;
    int pinches = 0;
    view->TwoFingerOP = [&] { ++pinches; };

    // Finger 0 stays put and finger 1 moves along x, so the distance between them is exactly
    // `from`, then `to`. Each phase gets its own frame so that the view sees the starting distance
    // before the change, and both fingers lift so that the next pinch starts afresh.
    const auto pinch = [](float from, float to) {
        engine::input::Post(engine::Touch{0, engine::TouchPhase::Began, {100, 100}});
        engine::input::Post(engine::Touch{1, engine::TouchPhase::Began, {100 + from, 100}});
        support::StepFrames();
        engine::input::Post(engine::Touch{1, engine::TouchPhase::Moved, {100 + to, 100}});
        support::StepFrames();
        engine::input::Post(engine::Touch{0, engine::TouchPhase::Ended, {100, 100}});
        engine::input::Post(engine::Touch{1, engine::TouchPhase::Ended, {100 + to, 100}});
        support::StepFrames();
    };
    // The scale changes by a thousandth of the change in distance: 1 + (300 - 500) / 1000 = 0.8.
    // The next two would give 0.8 - 0.4 = 0.4 and 0.8 + 0.3 = 1.1; both are dropped, not clamped,
    // so 0.8 remains.
    pinch(500, 300);
    EXPECT_NEAR(content.GetNode().LocalScale().x, 0.8F, 1e-4F);
    pinch(500, 100);
    EXPECT_NEAR(content.GetNode().LocalScale().x, 0.8F, 1e-4F) << "0.4 lies below the least scale.";
    pinch(100, 400);
    EXPECT_NEAR(content.GetNode().LocalScale().x, 0.8F, 1e-4F) << "1.1 lies above the greatest.";
    EXPECT_GE(pinches, 3);
}

TEST_F(Widgets, MasksPassAClickOnToWhatLiesBeneath) {
    auto& button = Box(root, {0, 0, 200, 200}, "Button");
    button.AddComponent<engine::Graphic>();
    int clicks = 0;
    button.AddComponent<engine::Button>()->onClick += [&] { ++clicks; };
    // The mask is added after the button and covers it, so it is the first to get the click. It
    // must switch itself off and still let the button count exactly one click.
    auto& mask = Box(root, {0, 0, 400, 300}, "Mask");
    mask.AddComponent<engine::Graphic>();
    mask.AddComponent<PenetrableBGMask>();

    support::Click({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(mask.ActiveSelf());
}

TEST_F(Widgets, LoadACopyOfTheAssetUnderEachChild) {
    const auto assets = FakeAssets::Install();
    auto model = engine::Node::CreateDetached("Star");
    assets->Add("Effects/star", std::shared_ptr<engine::Object>(model->shared_from_this()));
    auto& node = *engine::Node::Create("Slots");
    node.SetActive(false);
    node.AddComponent<LoadAssetToChild>()->path = "Effects/star";
    for (int i = 0; i < 3; ++i) engine::Node::Create("Slot", &node);
    node.SetActive(true);
    support::StepFrames(3);
    for (auto* slot : node.Children()) {
        ASSERT_EQ(slot->ChildCount(), 1);
        EXPECT_EQ(slot->Child(0)->LocalPosition(), engine::Vector3(0));
    }
    // Instance is static and would outlast this test, so it is cleared by hand before the template
    // goes.
    Zorn::Core::AssetLoader::Instance = nullptr;
    // A template in no scene owns itself until it is destroyed.
    engine::DestroyNow(model);
    support::StepFrames();
}

}  // namespace
}  // namespace Game::testing_support
