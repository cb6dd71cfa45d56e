/*
 * Filters UI events by a bit mask and passes the selected ones to HotfixEventManager under their
 * event codes. Press scaling and the click sound happen beside that path and do not depend on the
 * mask.
 */
#include "core/hotfix/hotfix_event_trigger.h"

#include "core/device/sound_player.h"
#include "core/hotfix/hotfix_event_manager.h"
#include "runtime/type_builder.h"

namespace Zorn::Core {

void HotfixEventTrigger::Describe(runtime::TypeBuilder<HotfixEventTrigger>& type) {
    type.Base<engine::Component>()
        .Field("EventTypeMask", &HotfixEventTrigger::EventTypeMask)
        .Field("EventObj", &HotfixEventTrigger::EventObj)
        .Field("ButtonScale", &HotfixEventTrigger::ButtonScale)
        .Field("EndScaleTime", &HotfixEventTrigger::EndScaleTime)
        .Field("EndScaleValue", &HotfixEventTrigger::EndScaleValue)
        .Field("PlayAudio", &HotfixEventTrigger::PlayAudio);
}

void HotfixEventTrigger::OnCreated() {
    if (!EventObj) EventObj = GetNode();
    // A scaling button must see the press and the release that frame its click.
    if (ButtonScale && EventTypeMask == PointerClick) EventTypeMask = PointerDown | PointerUp | PointerClick;
}

// The mask bit and the code are separate numbers: a click is bit 16 but code 4. A mask of -1 has
// all bits set and lets each kind through.
void HotfixEventTrigger::Raise(TriggerType kind, std::int16_t code, engine::UiEvent& event) {
    if ((EventTypeMask & kind) == 0) return;
    auto& events = HotfixEventManager::Instance();
    events.Handle(EventObj, code);
    events.Handle(EventObj, code, event);
}

void HotfixEventTrigger::OnPointerDown(engine::PointerEvent& event) {
    if (ButtonScale) {
        // Ends a scaling still under way, so that two do not drive the same scale.
        mScaling.Kill();
        mScaling = engine::tweens::Scale(GetNode(), engine::Vector3(EndScaleValue), EndScaleTime);
    }
    Raise(PointerDown, 2, event);
}

void HotfixEventTrigger::OnPointerUp(engine::PointerEvent& event) {
    Raise(PointerUp, 3, event);
    if (ButtonScale) {
        // A release can come before EndScaleTime is over; without the kill the running tween would
        // overwrite the scale restored below.
        mScaling.Kill();
        GetNode().SetLocalScale(engine::Vector3(1));
    }
}

void HotfixEventTrigger::OnPointerClick(engine::PointerEvent& event) {
    if (PlayAudio) {
        if (const auto player = SoundPlayer::Instance) player->PlayMulti("UI/click");
    }
    Raise(PointerClick, 4, event);
}

}  // namespace Zorn::Core
