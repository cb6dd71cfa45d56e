/*
 * Runs two kinds of passing message, each from its own queue. ToastPanel gives a waiting text to
 * an item whose node is inactive; the item's routine activates the node, animates it, deactivates
 * it and calls the panel again, which keeps the queue moving. A node's active state is thus the
 * busy flag, and no separate one is kept. The routines hold references to their items and check
 * them again after each wait, since an item may be destroyed meanwhile.
 */
#include "presentation/ui/toast_panel.h"

#include "engine/animation/tween.h"
#include "engine/loop/time.h"
#include "engine/scene/clone.h"
#include "presentation/ui/ui_atlas_manager.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

using Zorn::Core::CoroutineManager;

constexpr float kRise = 200;
constexpr float kRollFade = 0.5F;

/// Sets the group's alpha from `from` to `to` over `seconds`, a frame at a time.
engine::Routine Fade(engine::Ref<engine::CanvasGroup> group, float from, float to, float seconds) {
    // Starts exactly at `from` but stops short of `to`: the last value written belongs to the last
    // t below `seconds`. A caller that needs the end value must set it, as the toast does with 0.
    // With zero seconds nothing is written.
    for (float t = 0; t < seconds;) {
        if (group) group->alpha = std::lerp(from, to, std::clamp(t / seconds, 0.0F, 1.0F));
        t += engine::Time::Delta();
        co_await engine::NextFrame();
    }
}

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

}  // namespace

void Toast::Describe(runtime::TypeBuilder<Toast>& type) {
    type.Base<engine::Component>()
        .Field("TipBG", &Toast::TipBG)
        .Field("TipText", &Toast::TipText)
        .Field("TipGroup", &Toast::TipGroup);
}

std::string Toast::SpriteFor(ToastType type) {
    switch (type) {
        case ToastType::Log: return "pic_bg_tips_notice";
        case ToastType::RewardLog: return "pic_bg_tips_rewards";
        case ToastType::Error: return "pic_bg_tips_warning";
        default: return "pic_bg_tips_ notice";
    }
}

void Toast::OnCreated() { GetNode().SetLocalPosition({}); }

void Toast::Show(const ToastInfo& info, float rTimeLength) {
    auto& host = CoroutineManager::Instance();
    // Without this the old routine would go on fading the same group and deactivate the node in
    // the middle of the new message.
    if (mRoutineHandler) host.Stop(mRoutineHandler);
    mRoutineHandler = host.StartHandler(StartAnim(this, info, rTimeLength));
}

// Static, with its arguments by value: the routine outlives the call to Show, whose `info` refers
// to a local of the panel.
engine::Routine Toast::StartAnim(engine::Ref<Toast> toast, ToastInfo info, float rTimeLength) {
    auto& node = toast->GetNode();
    node.SetLocalPosition({});
    // From here on the panel counts the item as busy.
    node.SetActive(true);
    if (toast->TipText) toast->TipText->SetText(info.toastStr);
    if (toast->TipBG) {
        toast->TipBG->SetSprite(UIAtlasManager::Instance().LoadSprite(std::string(kAtlas), SpriteFor(info.type)));
    }
    co_await engine::NextFrame();

    if (!toast) co_return;
    engine::tweens::LocalMoveY(toast->GetNode(), kRise, rTimeLength);
    // The fade lasts as long as the rise started just above, so both finish at about the same
    // time.
    co_await Fade(toast->TipGroup, 1, 0, rTimeLength);

    if (!toast) co_return;
    SetAlpha(toast->TipGroup, 0);
    // Must come before the call to the panel, which passes over active items; otherwise this one
    // would not get the next message.
    toast->GetNode().SetActive(false);
    if (auto* panel = ToastPanel::Instance()) panel->ShowToast();
}

void RollToast::Describe(runtime::TypeBuilder<RollToast>& type) {
    type.Base<engine::Component>()
        .Field("TipBg", &RollToast::TipBg)
        .Field("TipText", &RollToast::TipText)
        .Field("TipGroup", &RollToast::TipGroup);
}

void RollToast::OnCreated() {
    // Without a background the length is 0, and the text starts at the strip's anchor point.
    BgLen = TipBg ? TipBg->GetRect().Size().x : 0;
    if (TipText) TipText->GetRect().SetAnchoredPosition({BgLen * 0.5F, 0});
}

void RollToast::Show(const std::string& text) {
    auto& host = CoroutineManager::Instance();
    if (mRoutineHandler) host.Stop(mRoutineHandler);
    mRoutineHandler = host.StartHandler(StartAnim(this, text));
}

engine::Routine RollToast::StartAnim(engine::Ref<RollToast> roll, std::string text) {
    roll->GetNode().SetActive(true);
    const auto label = roll->TipText;
    if (label) {
        label->SetText(text);
        label->GetRect().SetAnchoredPosition({roll->BgLen * 0.5F, 0});
    }
    co_await engine::NextFrame();

    if (!roll) co_return;
    co_await Fade(roll->TipGroup, 0, 1, kRollFade);

    if (!roll) co_return;
    // Read only now, frames after the text was set, so that the width belongs to the new text.
    const float width = label ? label->GetRect().Size().x : 0;
    // Longer lines get more time: a width of 300 takes 4 seconds. On a strip 400 wide the label
    // then goes from 200 to -500.
    const float seconds = width * 0.01F + 1;
    if (label) {
        engine::tweens::LocalMoveX(label->GetNode(), -(width + roll->BgLen * 0.5F), seconds)
            .SetEase(engine::Ease::Linear);
    }
    // Waits out the scroll by time, since the tween itself is not awaited.
    co_await engine::WaitSeconds(seconds);

    if (!roll) co_return;
    co_await Fade(roll->TipGroup, 1, 0, kRollFade);

    if (!roll) co_return;
    roll->GetNode().SetActive(false);
    if (auto* panel = ToastPanel::Instance()) panel->ShowRollToast();
}

void ToastPanel::Describe(runtime::TypeBuilder<ToastPanel>& type) {
    type.Base<engine::Component>()
        .Field("toastItem", &ToastPanel::toastItem)
        .Field("rollToastItem", &ToastPanel::rollToastItem);
}

void ToastPanel::OnCreated() {
    if (!_instance) _instance = this;
    toastList.clear();
    showQueue.clear();
    rollToastShowQueue.clear();
    if (toastItem) toastItem->GetNode().SetActive(false);
    if (rollToastItem) rollToastItem->GetNode().SetActive(false);
}

void ToastPanel::InitToastPanel(int num) {
    toastList.clear();
    if (toastItem) {
        for (int i = 0; i < num; ++i) {
            const auto clone = engine::Instantiate(&toastItem->GetNode(), &GetNode());
            clone->ResetLocalPlacement();
            const auto toast = clone->GetOrAddComponent<Toast>();
            toast->TipBG = clone->GetComponent<engine::Image>();
            // The template must carry its text on its first child. A clone without children gets
            // null, and its toasts show no text.
            toast->TipText = clone->ChildCount() > 0 ? clone->Child(0)->GetComponent<engine::Text>() : nullptr;
            toast->TipGroup = clone->GetComponent<engine::CanvasGroup>();
            toastList.push_back(toast);
        }
    }
    ShowToast();
}

void ToastPanel::ShowToast(ToastType type, std::string str) {
    showQueue.emplace_back(type, std::move(str));
    ShowToast();
}

void ToastPanel::ShowToast() {
    // One pass serves as many idle items as there are messages. With two idle items and three
    // messages, two start now and the third waits until an item finishes and calls this again.
    for (const auto& item : toastList) {
        if (!item || item->GetNode().ActiveInHierarchy() || showQueue.empty()) continue;
        const ToastInfo info = std::move(showQueue.front());
        // Removed before Show, so the queue is already up to date whatever Show sets off.
        showQueue.pop_front();
        item->Show(info, 3);
    }
}

void ToastPanel::ShowRollToast(std::string str) {
    rollToastShowQueue.push_back(std::move(str));
    ShowRollToast();
}

void ToastPanel::ShowRollToast() {
    // There is a single marquee item, so while it is active a new text just stays queued; the end
    // of its routine calls this again.
    if (!rollToastItem || rollToastItem->GetNode().ActiveInHierarchy() || rollToastShowQueue.empty()) return;
    const std::string text = std::move(rollToastShowQueue.front());
    rollToastShowQueue.pop_front();
    rollToastItem->Show(text);
}

}  // namespace Game
