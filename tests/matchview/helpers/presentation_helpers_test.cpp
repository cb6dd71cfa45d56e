/*
 * Drives the small scene components around the match view the way the engine would: it builds
 * nodes, sets their public fields, then steps frames or posts input and looks at the outcome. The
 * two fixtures cover the callback registry of a button and the sprite clip player, the latter with
 * a second player that follows the first. The remaining tests each build one component from
 * scratch. Several results depend on order, such as setting fields while a node is inactive and
 * only then switching it on.
 */
#include <limits>

#include <gmock/gmock.h>

#include "boot/services/time/client_time.h"
#include "boot/services/time/timer_counter_manager.h"
#include "core/events/event_manager.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "matchview/helpers/gacha_assets.h"
#include "matchview/helpers/guide_arrow.h"
#include "matchview/helpers/input_receiver_button.h"
#include "matchview/helpers/time_line_call_event.h"
#include "matchview/helpers/tps_animator.h"
#include "matchview/helpers/tps_animator_auto_ctrl_by_time.h"
#include "matchview/helpers/transform_rotate.h"
#include "support/captured_log.h"
#include "support/frames.h"
#include "support/near.h"

namespace Game {
namespace {

using engine::Node;
using engine::Vector3;
using testing::ElementsAre;

class Receiver : public testing::Test {
protected:
    // The callback writes to the fixture's list through this, so it may only be called while the
    // fixture lives. It ignores the event and leaves just its name.
    WorldInputSystemCallback::Callback Note(std::string name) {
        return [this, name](engine::PointerEvent*) { heard.push_back(name); };
    }

    engine::Ref<InputReceiverButton> button = Node::Create("button")->AddComponent<InputReceiverButton>();
    engine::PointerEvent event;
    std::vector<std::string> heard;
    support::CapturedLog log;
    // Only the addresses of these two matter: they tell one owner from another.
    int owner = 0;
    int other = 0;
};

// "c" comes before "b" because it joins the holder that "a" opened with the same id and owner.
// Holders run in the order in which they were opened; the smaller id 3 does not move "b" forward.
TEST_F(Receiver, CallsTheHoldersOfAKindInTheOrderOfRegistration) {
    button->RegistNormalCallback(PlayerInputType::PointerClick, 7, &owner, Note("a"), nullptr);
    button->RegistNormalCallback(PlayerInputType::PointerClick, 3, &other, Note("b"), nullptr);
    button->RegistNormalCallback(PlayerInputType::PointerClick, 7, &owner, Note("c"), nullptr);
    button->RegistNormalCallback(PlayerInputType::PointerDown, 1, &owner, Note("down"), nullptr);
    button->OnPointerClick(event);
    EXPECT_THAT(heard, ElementsAre("a", "c", "b"));

    // A unique callback replaces all earlier ones of its kind, here the three for clicks, and
    // leaves those of other kinds alone.
    button->RegistTypeUniqueCallback(PlayerInputType::PointerClick, &owner, Note("only"), nullptr);
    heard.clear();
    button->OnPointerClick(event);
    button->OnPointerDown(event);
    EXPECT_THAT(heard, ElementsAre("only", "down"));
    // The button counts as pressed since the pointer went down and no release has followed.
    EXPECT_TRUE(button->IsPress());
}

TEST_F(Receiver, DropsAHolderOnceItsPredicatesAreUsedUp) {
    int calls = 0;
    // A registration without a callback is accepted as long as it has a predicate, and a predicate
    // that returns true is used up. This one does so at its second call.
    button->RegistNormalCallback(PlayerInputType::PointerUp, 1, &owner, nullptr,
                                 [&](engine::PointerEvent*) { return ++calls == 2; });
    const auto& holders = *button->AllListeners().Collection.Find(PlayerInputType::PointerUp);
    for (int i = 0; i < 2; ++i) button->OnPointerUp(event);
    // The used-up holder is still listed after the second event and goes during the third, which
    // no longer calls the predicate: calls stays at 2.
    EXPECT_EQ(holders->Count(), 1);
    button->OnPointerUp(event);
    EXPECT_EQ(holders->Count(), 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(Receiver, RefusesRegistrationsWithoutOwnerOrCallbackAndUnknownRemovals) {
    // The first call lacks an owner, the second both callback and predicate. Each is refused with
    // the same message and leaves nothing behind, so the removal of id 1 finds no entry and logs
    // the third.
    button->RegistNormalCallback(PlayerInputType::PointerDrag, 1, nullptr, Note("a"), nullptr);
    button->RegistNormalCallback(PlayerInputType::PointerDrag, 1, &owner, nullptr, nullptr);
    button->UnRegistTypeAllCallbackByRegistID(PlayerInputType::PointerDrag, 1);
    EXPECT_THAT(log.Errors(), ElementsAre("不允许注册回调函数中的参数为NULL！", "不允许注册回调函数中的参数为NULL！",
                                          "试图取消注册的回调没有找到！请确认ID是否正确"));
    button->OnDrag(event);
    EXPECT_TRUE(heard.empty());
}

/// Clips whose frames are the sprites "f0", "f1", ...
class SpriteAnimation : public testing::Test {
protected:
    SpriteAnimation() {
        const auto texture = std::make_shared<engine::Texture2D>(4, 4);
        for (int i = 0; i < 12; ++i) {
            data->frames.push_back(std::make_shared<engine::Sprite>(texture));
            data->frames.back()->SetName("f" + std::to_string(i));
        }
        // Two clips are called "walk"; a search by name must give the first, with 12 frames. "die"
        // is marked as looping and "once" as not looping, the reverse of how they play.
        data->data = {Clip("walk", 12), Clip("die", 12, true), Clip("walk", 2), Clip("once", 12)};
        data->data[3].isLoop = false;
        const auto node = Node::Create("animator");
        // The node stays inactive while it is put together, so the player has its data, target and
        // clip name when it is switched on at the end.
        node->SetActive(false);
        animator = node->AddComponent<TPSAnimtor>();
        animator->frameAnimData = data;
        animator->targetSprite = node->AddComponent<engine::SpriteRenderer>();
        animator->defaultAnimName = "walk";
        const auto sub = Node::Create("sub", node);
        follower = sub->AddComponent<TPSAnimtor>();
        follower->frameAnimData = data;
        follower->targetSprite = sub->AddComponent<engine::SpriteRenderer>();
        // The follower does not start by itself and gets its clips through the first player's
        // list.
        follower->autoPlay = false;
        animator->subAnimtors = {follower};
        node->SetActive(true);
    }

    // Frames are given by sprite name, so a clip of 2 frames uses "f0" and "f1" of the shared
    // sprites.
    static TPFrameData Clip(std::string name, int frames, bool loops = true) {
        TPFrameData clip{.name = std::move(name), .isLoop = loops};
        for (int i = 0; i < frames; ++i) clip.frameSpriteNames.push_back("f" + std::to_string(i));
        return clip;
    }

    [[nodiscard]] std::string Shown(const engine::Ref<TPSAnimtor>& of) const {
        return of->targetSprite->sprite->Name();
    }

    std::shared_ptr<TPSAnimData> data = std::make_shared<TPSAnimData>();
    engine::Ref<TPSAnimtor> animator;
    engine::Ref<TPSAnimtor> follower;
};

TEST_F(SpriteAnimation, LoopsAClipOrHoldsItsLastFrame) {
    EXPECT_EQ(animator->GetAnimData("walk")->frameSpriteNames.size(), 12U);
    EXPECT_FALSE(animator->GetAnimData("die")->isLoop);
    EXPECT_EQ(Shown(animator), "f0");
    // Clips run at eight frames a second, so 12 frames last 1.5 seconds. After 1.6 seconds the
    // clip is 0.1 seconds into its second round and shows "f0" again.
    support::StepSeconds(1.6);
    EXPECT_EQ(Shown(animator), "f0");
    // One full round is over: the clip no longer counts as playing for a limit of 1 but does for a
    // limit of 2.
    EXPECT_TRUE(animator->IsPlaying(2));
    EXPECT_FALSE(animator->IsPlaying(1));

    // Only a clip with "die" in its name stops, whatever its data says.
    animator->PlayAnim("once", 0, false);
    support::StepSeconds(1.6);
    EXPECT_EQ(Shown(animator), "f0");
    animator->PlayAnim("die", 0, false);
    support::StepSeconds(1.6);
    // 1.6 seconds would be frame 12, one past the end, so the clip stays on its last frame, 11.
    EXPECT_EQ(Shown(animator), "f11");
}

TEST_F(SpriteAnimation, MirrorsItsOwnTargetButNotTheFollowers) {
    // A leading "@" is not part of the clip's name: it plays "once" with the x scale turned to -1.
    // The follower is a child node and is mirrored along with its parent, so its own scale has to
    // stay 1.
    animator->PlayAnim("@once");
    EXPECT_EQ(animator->GetNode().LocalScale().x, -1);
    EXPECT_EQ(follower->GetNode().LocalScale().x, 1);
    EXPECT_EQ(Shown(follower), "f0");
    animator->PlayAnim("walk");
    EXPECT_EQ(animator->GetNode().LocalScale().x, 1);
}

TEST_F(SpriteAnimation, AStartThatIsNoNumberStartsTheClip) {
    // Half a second is 0.5 * 8 = frame 4, so the "f0" below can only come from the new start.
    support::StepSeconds(0.5);
    EXPECT_EQ(Shown(animator), "f4");
    animator->PlayAnim("once", std::numeric_limits<float>::quiet_NaN(), false);
    EXPECT_EQ(Shown(animator), "f0");
}

TEST_F(SpriteAnimation, ChangesClipsAtTheSameShareOfTheirLength) {
    // 0.75 seconds is half of the 1.5 that "walk" lasts, and half of the 12 frames of "once" is
    // frame 6.
    support::StepSeconds(0.75);
    animator->ChangeFrameAnim("once");
    EXPECT_EQ(Shown(animator), "f6");
}

TEST(TPSAnimatorAutoCtrlByTime, GoesOnCyclingThroughClipsOfOneName) {
    // The clock and the timer manager are in place before the cycler is switched on and starts its
    // first countdown.
    ClientTime::Instance().SetServerTime(1'700'000'000'000);
    (void)TimerCounterManager::Instance();
    support::StepFrames(2);
    const auto node = Node::Create("cycler");
    node->SetActive(false);
    const auto animator = node->AddComponent<TPSAnimtor>();
    animator->targetSprite = node->AddComponent<engine::SpriteRenderer>();
    const auto cycler = node->AddComponent<TPSAnimatorAutoCtrlByTime>();
    cycler->timerName = "shop";
    // One name throughout, so that each countdown follows one of the same name, also on wrapping round.
    cycler->animName = {"idle", "idle"};
    cycler->animTime = {1, 1};
    cycler->animtor = animator;
    node->SetActive(true);

    // Only changes are noted, so the list shows the order of the clips and not how long each was
    // up. Seven seconds leave room for the four changes needed even if a countdown of one second
    // ends a step late.
    std::vector<std::int32_t> played{cycler->useAnimIndex};
    for (int second = 0; second < 7; ++second) {
        support::StepSeconds(1);
        if (cycler->useAnimIndex != played.back()) played.push_back(cycler->useAnimIndex);
    }
    ASSERT_GE(played.size(), 5U);
    EXPECT_THAT(std::vector(played.begin(), played.begin() + 5), ElementsAre(0, 1, 0, 1, 0));

    node->SetActive(false);
    // Switching the node off must take the running countdown with it.
    EXPECT_EQ(TimerCounterManager::Instance().GetTimerCounter(cycler->curTimerName), nullptr);
}

TEST(GuideArrow, ClosesAtATapOnceItHasShownForASecond) {
    const auto panel = Node::Create("panel");
    panel->AddComponent<engine::Canvas>()->sortingOrder = 4;
    const auto node = Node::Create("arrow", panel);
    node->AddComponent<engine::Canvas>();
    const auto arrow = node->AddComponent<GuideArrow>();
    // The arrow puts itself one above the canvas of its panel: 4 + 1 = 5.
    EXPECT_EQ(arrow->canvas->sortingOrder, 5);

    // Press and release are posted in separate frames, so that each is seen by a step of its own.
    const auto tap = [] {
        engine::input::Post(engine::MouseButtonChanged{.down = true});
        support::StepFrames();
        engine::input::Post(engine::MouseButtonChanged{.down = false});
        support::StepFrames();
    };
    // The first tap comes right after the arrow appeared and is ignored. The same tap a second
    // later closes it, which both hides the node and takes it off its parent.
    tap();
    EXPECT_TRUE(node->ActiveSelf());
    support::StepSeconds(1);
    tap();
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_FALSE(node->Parent());
}

TEST(TransformRotate, TurnsItsAxisAHundredDegreesASecond) {
    const auto rotate = Node::Create("wheel")->AddComponent<TransformRotate>();
    rotate->rotateType = ERotateType::Erz;
    support::StepSeconds(0.5);
    // Half a second at 100 degrees a second is 50; the tolerance of 2.5 degrees allows for a step
    // more or less.
    EXPECT_THAT(rotate->GetNode().EulerAngles(), support::Near(Vector3(0, 0, 50), 2.5F));

    const support::CapturedLog log;
    // 3 lies outside the known axes. The component must report it and leave the angle as it was.
    rotate->rotateType = static_cast<ERotateType>(3);
    support::StepFrames();
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("3 is no axis")));
    EXPECT_THAT(rotate->GetNode().EulerAngles(), support::Near(Vector3(0, 0, 50), 2.5F));
}

TEST(TimeLineCallEvent, RaisesItsEvent) {
    int raised = 0;
    Zorn::Core::EventManager::Bind(4242, [&](const Zorn::Core::EventArg&) { ++raised; });
    const auto relay = Node::Create("relay")->AddComponent<TimeLineCallEvent>();
    relay->GameEventID = 4242;
    // The message finds its target by node name and method name, so both texts have to match
    // exactly.
    engine::SendMessage("relay", "OnDispatchEvent", "");
    support::StepFrames();
    EXPECT_EQ(raised, 1);
}

TEST(GachaAssetsReferenceBinding, ShowsEachSpriteThatIsSet) {
    const auto binding = Node::Create("card")->AddComponent<GachaAssetsReferenceBinding>();
    binding->weizhiSR1 = Node::Create("position")->AddComponent<engine::SpriteRenderer>();
    const auto sprite = std::make_shared<engine::Sprite>(std::make_shared<engine::Texture2D>(2, 2));
    binding->SetPOS_Texture(sprite);
    EXPECT_EQ(binding->weizhiSR1->sprite, sprite);
    // Setting null is stored, as the last check shows, but does not clear the renderer, which
    // keeps the sprite it had.
    binding->SetPOS_Texture(nullptr);
    EXPECT_EQ(binding->weizhiSR1->sprite, sprite);
    EXPECT_EQ(binding->POS_Texture(), nullptr);
}

}  // namespace
}  // namespace Game
