#include "core/hotfix/hotfix_event_trigger.h"

#include <algorithm>

#include "core/device/sound_player.h"
#include "core/hotfix/hotfix_event_manager.h"
#include "engine/loop/time.h"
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

void HotfixEventTrigger::Raise(TriggerType kind, std::int16_t code, engine::UiEvent& event) {
    if ((EventTypeMask & kind) == 0) return;
    auto& events = HotfixEventManager::Instance();
    events.Handle(EventObj, code);
    events.Handle(EventObj, code, event);
}

void HotfixEventTrigger::OnPointerDown(engine::PointerEvent& event) {
    if (ButtonScale) {
        mScaling.Stop();
        mScaling = StartRoutine(ScaleTo(EndScaleValue, EndScaleTime));
    }
    Raise(PointerDown, 2, event);
}

void HotfixEventTrigger::OnPointerUp(engine::PointerEvent& event) {
    Raise(PointerUp, 3, event);
    if (ButtonScale) {
        mScaling.Stop();
        GetNode().SetLocalScale(engine::Vector3(1));
    }
}

void HotfixEventTrigger::OnPointerClick(engine::PointerEvent& event) {
    if (PlayAudio) {
        if (const auto player = SoundPlayer::Instance) player->PlayMulti("UI/click");
    }
    Raise(PointerClick, 4, event);
}

engine::Routine HotfixEventTrigger::ScaleTo(float target, float seconds) {
    const auto start = GetNode().LocalScale();
    const auto end = engine::Vector3(target);
    for (float elapsed = 0; elapsed < seconds;) {
        co_await engine::NextFrame();
        elapsed += engine::Time::Delta();
        const float progress = seconds > 0 ? std::min(elapsed / seconds, 1.0f) : 1.0f;
        GetNode().SetLocalScale(start + (end - start) * progress);
    }
    GetNode().SetLocalScale(end);
}

}  // namespace Zorn::Core
