/*
 * Checks the callbacks that run when an animator's state reaches the end of its clip. The fixture
 * builds one controller over three short clips, and a test makes animators from it, registers
 * one-shot callbacks through `AnimatorExtend::Play` or lasting ones through `AddOverCall` or the
 * manager, then steps time past the clip's length and compares `calls`. Clips are shared between
 * animators while callbacks belong to one animator, so the tests also look at the events on the
 * clips and at the receiver kept for an animator's key.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "matchview/animation/animator_over_call.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Game {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Node;
using testing::ElementsAre;

// The clip has no tracks and so moves nothing; its length alone decides when its end comes.
std::shared_ptr<AnimationClip> Clip(std::string name, float length) {
    return std::make_shared<AnimationClip>(std::move(name), length, std::vector<engine::ClipTrack>{});
}

AnimatorController::State State(const std::shared_ptr<AnimationClip>& clip) {
    // The hash is taken from the clip's name, which is why a lasting callback can be compared with
    // `StringToHash("Kick")` below.
    return {.name = clip->Name(), .nameHash = engine::StringToHash(clip->Name()), .clip = clip};
}

class AnimatorEnds : public testing::Test {
protected:
    // Reads `controller` at the moment of the call, so a test that wants another order of states
    // must replace the member first.
    engine::Ref<engine::Animator> MakeAnimator(std::string name) {
        const auto animator = Node::Create(std::move(name))->AddComponent<engine::Animator>();
        animator->SetController(controller);
        return animator;
    }

    std::shared_ptr<AnimationClip> idle = Clip("Idle", 1);
    std::shared_ptr<AnimationClip> kick = Clip("Kick", 0.5F);
    std::shared_ptr<AnimationClip> wave = Clip("Wave", 0.5F);
    // Declared after the three clips because its initializer reads them, and members are built in
    // the order of declaration.
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>(
        "Player",
        std::vector<AnimatorController::Layer>{{.name = "Base", .states = {State(idle), State(kick), State(wave)}}});
    std::vector<std::string> calls;
};

TEST_F(AnimatorEnds, CallAOneShotOnceAtTheEndOfThePlayedState) {
    const auto animator = MakeAnimator("a");
    AnimatorExtend::Play(*animator, "Kick", [&] { calls.push_back("kick over"); });
    // 0.6 s passes the end of the 0.5 s Kick once; a second end could not come before 1.0 s.
    support::StepSeconds(0.6);
    EXPECT_THAT(calls, ElementsAre("kick over"));
    EXPECT_TRUE(kick->HasEvent(kOverCallEvent));
    // Idle was never asked for by name, yet it carries the event too: playing one state prepares
    // the controller's other clips as well.
    EXPECT_TRUE(idle->HasEvent(kOverCallEvent));
}

TEST_F(AnimatorEnds, CallBackAtOnceForAMissingStateAndLogIt) {
    const auto animator = MakeAnimator("a");
    support::CapturedLog log;
    // No frame is stepped here. A missing state has no end to wait for, so the callback must run
    // within `Play`, or a caller waiting for it would hang.
    AnimatorExtend::Play(*animator, "Dive", [&] { calls.push_back("called"); });
    EXPECT_THAT(calls, ElementsAre("called"));
    EXPECT_THAT(log.Errors(), ElementsAre("没有：DiveState"));
}

TEST_F(AnimatorEnds, KeepAChainedOneShotThatIsRegisteredFromInsideTheLast) {
    const auto animator = MakeAnimator("a");
    AnimatorExtend::Play(*animator, "Kick", [&] {
        calls.push_back("kick");
        // Registers a new one-shot while the last one is still being called. If the one-shots were
        // cleared after the call instead of before it, Wave's callback would be lost.
        AnimatorExtend::Play(*animator, "Wave", [&] { calls.push_back("wave"); });
    });
    // Kick and Wave take 0.5 s each, about 1.0 s in a row, which leaves 0.2 s for the rounding to
    // whole frames.
    support::StepSeconds(1.2);
    EXPECT_THAT(calls, ElementsAre("kick", "wave"));
}

TEST_F(AnimatorEnds, LetACallbackDestroyTheAnimatedNodeAtTheEndOfAClip) {
    const auto animator = MakeAnimator("a");
    AnimatorExtend::AddOverCall(*animator, AnimatorStateAction([&](std::int32_t, std::int32_t) {
        calls.push_back("end");
        // The receiver goes away in the middle of its own dispatch. The one-shot registered below
        // must still be called, so the dispatch may not lean on the node after this callback
        // returns.
        engine::DestroyNow(animator->GetNode());
    }));
    AnimatorExtend::Play(*animator, "Kick", [&] { calls.push_back("once"); });
    support::StepSeconds(0.6);
    EXPECT_THAT(calls, ElementsAre("end", "once"));
}

TEST_F(AnimatorEnds, HoldAPersistentCallbackOnceAndTellItTheLayerAndState) {
    const auto animator = MakeAnimator("a");
    std::vector<std::pair<int, int>> ends;
    // Kept in a named variable because adding twice and removing must all refer to the same
    // action.
    const AnimatorStateAction record = [&](std::int32_t layer, std::int32_t hash) { ends.emplace_back(layer, hash); };
    AnimatorExtend::AddOverCall(*animator, record);
    AnimatorExtend::AddOverCall(*animator, record);
    animator->Play("Kick", 0);
    support::StepSeconds(0.6);
    // One entry after two registrations: the duplicate is dropped. The layer is 0, the index of
    // Base.
    EXPECT_THAT(ends, ElementsAre(std::pair(0, engine::StringToHash("Kick"))));

    AnimatorExtend::RemoveOverCall(*animator, record);
    animator->Play("Kick", 0);
    support::StepSeconds(0.6);
    EXPECT_EQ(ends.size(), 1U);
}

TEST_F(AnimatorEnds, ReachEveryClipAfterOneNamedClipWasPrepared) {
    // Wave gets its event by name first; preparing all clips must still reach Idle and Kick behind it.
    controller = std::make_shared<AnimatorController>(
        "Player",
        std::vector<AnimatorController::Layer>{{.name = "Base", .states = {State(wave), State(idle), State(kick)}}});
    const auto animator = MakeAnimator("a");
    auto& manager = AnimatorOverCallMgr::Instance();
    manager.AddListener(*animator, AnimatorStateAction([&](std::int32_t, std::int32_t) { calls.push_back("wave"); }),
                        "Wave");
    // Naming a clip prepares that clip alone. Kick must still be without the event here, or the
    // later `Play` would prove nothing.
    EXPECT_FALSE(kick->HasEvent(kOverCallEvent));
    AnimatorExtend::Play(*animator, "Kick", [&] { calls.push_back("kick"); });
    support::StepSeconds(0.6);
    animator->Play("Wave", 0);
    support::StepSeconds(0.6);
    // The listener is bound to Wave, so the end of Kick in the first 0.6 s adds no "wave".
    EXPECT_THAT(calls, ElementsAre("kick", "wave"));
}

TEST_F(AnimatorEnds, RouteSharedClipsToEachNodeAndForgetADestroyedReceiver) {
    const auto first = MakeAnimator("first");
    const auto second = MakeAnimator("second");
    AnimatorExtend::Play(*first, "Kick", [&] { calls.push_back("first"); });
    AnimatorExtend::Play(*second, "Wave", [&] { calls.push_back("second"); });
    // Both animators prepared the same Kick clip. A second copy of the event on it would report
    // each end twice.
    const auto events =
        std::ranges::count(kick->Events(), std::string(kOverCallEvent), &engine::AnimationEvent::functionName);
    EXPECT_EQ(events, 1);
    support::StepSeconds(0.6);
    // Both clips end after 0.5 s, and the order between two nodes is left open.
    EXPECT_THAT(calls, testing::UnorderedElementsAre("first", "second"));

    // The key is taken while the animator lives, so that the lookup can be repeated after its node
    // is destroyed.
    const auto key = AnimatorOverCallMgr::KeyOf(*first);
    EXPECT_NE(AnimatorOverCallMgr::Instance().Find(key), nullptr);
    engine::DestroyNow(first->GetNode());
    EXPECT_EQ(AnimatorOverCallMgr::Instance().Find(key), nullptr);
}

}  // namespace
}  // namespace Game
