/*
 * Checks how skeleton widgets share assets through SkeletonResMgr, with a test shelf in place of
 * the real loader. A widget asks for its key on activation, the shelf answers a frame later, and
 * the manager counts the users of the key. A key without users moves to a list of useless ones,
 * from which it is taken up again or dropped. Because loads take frames, the tests step frames
 * before they look at an asset, and two of them change things while a load is still under way.
 */
#include "presentation/skeleton/skeleton_res_mgr.h"
#include "presentation/skeleton/ui_skeleton.h"
#include "presentation/support/asset_shelf.h"
#include "presentation/ui/ui_board.h"
#include "support/frames.h"

namespace Game::testing_support {
namespace {

using testing::ElementsAre;

/// Skeletons "a" to "f" on the shelf, each with the animations "idle", "run" and "jump", loaded in one frame.
class Skeletons : public UiBoard {
protected:
    Skeletons() {
        shelf->framesToLoad = 1;
        for (const auto* key : {"a", "b", "c", "d", "e", "f"}) {
            std::vector<engine::SkeletonData::Animation> animations;
            for (const auto* name : {"idle", "run", "jump"}) animations.push_back({.name = name, .duration = 1});
            // Every asset is named "file" on purpose: a test can then see that the manager renames
            // it to its key.
            shelf->Put(SkeletonResMgr::GetSkeletonPath(key),
                       std::make_shared<engine::SkeletonData>("file", std::vector<engine::SkeletonData::Part>{},
                                                              std::move(animations)));
        }
    }

    UISkeleton& Widget(const std::string& key) {
        auto& node = Box(root, {0, 0, 10, 10}, "Skeleton");
        // Inactive until the key is set, since activation starts the load.
        node.SetActive(false);
        auto& widget = *node.AddComponent<UISkeleton>();
        widget.skeleton_name = key;
        node.SetActive(true);
        return widget;
    }

    // A key that the manager does not list counts as having no users.
    static int Count(const std::string& key) {
        const auto& counts = SkeletonResMgr::Instance().GetCounter();
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    }

    static const engine::SkeletonAnimationState::Entry* Playing(UISkeleton& widget) {
        return widget.GetNode().GetComponent<engine::SkeletonGraphic>()->AnimationState().Current(0);
    }

    // Declared before the manager, and both are ready before the constructor's body runs, so the
    // loader is in place when the manager is first taken here.
    std::shared_ptr<support::AssetShelf> shelf = support::AssetShelf::Install();
    SkeletonResMgr& manager = SkeletonResMgr::Instance();
};

TEST_F(Skeletons, WidgetsOfOneKeyShareALoadAndTheAssetOutlivesThemForAWhile) {
    auto& first = Widget("a");
    auto& second = Widget("a");
    support::StepFrames(3);
    ASSERT_TRUE(first.DataAsset());
    EXPECT_EQ(first.DataAsset(), second.DataAsset());
    EXPECT_EQ(first.DataAsset()->Name(), "a");
    EXPECT_EQ(shelf->Loads(SkeletonResMgr::GetSkeletonPath("a")), 1);
    EXPECT_EQ(Count("a"), 2);

    engine::DestroyNow(&first.GetNode());
    EXPECT_EQ(Count("a"), 1);
    engine::DestroyNow(&second.GetNode());
    // With its last user gone the key is only put aside; its asset is still held.
    EXPECT_THAT(manager.GetUselessList(), ElementsAre("a"));

    auto& again = Widget("a");
    // No frame is stepped: the asset that was put aside is handed over at once, without a second
    // load.
    EXPECT_TRUE(again.DataAsset());
    EXPECT_EQ(shelf->Loads(SkeletonResMgr::GetSkeletonPath("a")), 1);
    engine::DestroyNow(&again.GetNode());

    // One second past the limit, so the key has been dropped and the next widget must load again.
    support::StepSeconds(SkeletonResMgr::GC_CD_TIME + 1);
    EXPECT_TRUE(manager.GetUselessList().empty());
    EXPECT_EQ(Count("a"), 0);
    Widget("a");
    support::StepFrames(3);
    EXPECT_EQ(shelf->Loads(SkeletonResMgr::GetSkeletonPath("a")), 2);
}

TEST_F(Skeletons, KeepsAtMostFourKeysWithoutUsers) {
    std::vector<UISkeleton*> widgets;
    for (const auto* key : {"a", "b", "c", "d", "e"}) widgets.push_back(&Widget(key));
    support::StepFrames(3);
    for (auto* widget : widgets) engine::DestroyNow(&widget->GetNode());
    // Five keys were released in the order a to e; the fifth pushed out the oldest, "a".
    EXPECT_THAT(manager.GetUselessList(), ElementsAre("b", "c", "d", "e"));
    Widget("a");
    EXPECT_EQ(shelf->Loads(SkeletonResMgr::GetSkeletonPath("a")), 2);
    // Lets the load that the last widget began arrive before the fixture goes.
    support::StepFrames(3);
}

TEST_F(Skeletons, ALateAnswerForAnEarlierKeyIsRefused) {
    auto& widget = Widget("a");
    // The load of "a" is still running here. Its answer must neither replace "b" nor leave a user
    // counted for "a".
    widget.SetSkeleton("b");
    support::StepFrames(3);
    ASSERT_TRUE(widget.DataAsset());
    EXPECT_EQ(widget.DataAsset()->Name(), "b");
    EXPECT_EQ(Count("a"), 0);
    EXPECT_EQ(Count("b"), 1);
}

TEST_F(Skeletons, AnAssetThatArrivesWhileAPurgeRunsStillReachesTheWidget) {
    auto& widget = Widget("a");
    bool purged = false;
    // Steps one frame at a time to catch the moment between load and handover; the limit of 10
    // ends the loop if it never comes.
    for (int frame = 0; frame < 10 && !widget.DataAsset(); ++frame) {
        support::StepFrames();
        const auto& useless = manager.GetUselessList();
        // Loaded, but not yet handed over: the purge comes in between.
        if (!purged && !widget.DataAsset() && std::ranges::find(useless, "a") != useless.end()) {
            manager.ClearAllUseless();
            purged = true;
        }
    }
    // Without this the test could pass though the purge never fell into that gap.
    ASSERT_TRUE(purged);
    ASSERT_TRUE(widget.DataAsset());
    EXPECT_EQ(Count("a"), 1);
    EXPECT_TRUE(manager.GetUselessList().empty());
}

TEST_F(Skeletons, AnimationsAskedForEarlyPlayWhenTheAssetArrives) {
    auto& widget = Widget("a");
    widget.PlayAnim("run", false);
    widget.QueueAnim("jump", false);
    // The skeleton has no "fly", so this entry is dropped and "idle" follows "jump".
    widget.QueueAnim("fly", true);
    widget.QueueAnim("idle", true);
    support::StepFrames(3);
    ASSERT_TRUE(Playing(widget));
    EXPECT_EQ(Playing(widget)->animation->name, "run");
    // Each animation lasts 1 second: 1.05 seconds in, "run" is over and "jump" plays; another
    // second later it is "idle".
    support::StepSeconds(1.05);
    EXPECT_EQ(Playing(widget)->animation->name, "jump");
    support::StepSeconds(1);
    EXPECT_EQ(Playing(widget)->animation->name, "idle");
    EXPECT_TRUE(Playing(widget)->loop);

    // An unknown name leaves the current animation alone, its loop flag included.
    widget.PlayAnim("fly", false);
    EXPECT_EQ(Playing(widget)->animation->name, "idle");
    EXPECT_TRUE(Playing(widget)->loop);
}

}  // namespace
}  // namespace Game::testing_support
