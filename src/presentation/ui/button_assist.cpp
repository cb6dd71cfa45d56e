/*
 * Adds feedback and press timing to buttons. ButtonAssist listens to the engine button on its
 * node, plays the sound and passes the click on through its own onClick, while pointer down and up
 * drive the scale. DelayClickEvent is itself a button: it stamps press and release and reports
 * whether the time between them reached the limit.
 */
#include "presentation/ui/button_assist.h"

#include "core/device/sound_player.h"
#include "engine/animation/tween.h"
#include "engine/loop/time.h"
#include "presentation/ui/gray_graphics.h"
#include "runtime/type_builder.h"

namespace Game {

void ButtonAssist::Describe(runtime::TypeBuilder<ButtonAssist>& type) {
    type.Base<engine::Component>()
        .Field("IsInValid", &ButtonAssist::IsInValid)
        .Field("PlayAudio", &ButtonAssist::PlayAudio)
        .Field("ButtonScale", &ButtonAssist::ButtonScale)
        .Field("EndScaleTime", &ButtonAssist::EndScaleTime)
        .Field("EndScaleValue", &ButtonAssist::EndScaleValue)
        .Field("AudioClipName", &ButtonAssist::AudioClipName)
        .Field("AudioDisableClipName", &ButtonAssist::AudioDisableClipName)
        .Field("mIsGray", &ButtonAssist::mIsGray);
}

void ButtonAssist::OnCreated() {
    Button = GetNode().GetOrAddComponent<engine::Button>();
    // The button's own transition is turned off, which leaves the pressed look to the scaling in
    // OnPointerDown.
    Button->transition = engine::Transition::None;
    Button->onClick += runtime::Delegate<void()>(this, &ButtonAssist::OnButtonClick);
    // The flag can be set as a described field, but shows only once SetGray hands it to
    // GrayGraphics.
    if (mIsGray) SetGray(true);
}

void ButtonAssist::OnDestroyed() {
    if (Button) Button->onClick = {};
}

void ButtonAssist::OnButtonClick() {
    if (PlayAudio) {
        const auto player = Zorn::Core::SoundPlayer::Instance;
        if (IsInValid) {
            if (player) player->PlayMulti(AudioDisableClipName);
            return;
        }
        if (player) player->PlayMulti("UI/" + AudioClipName);
    }
    // A copy is called, so a handler may change onClick while the call runs.
    const auto click = onClick;
    click();
}

void ButtonAssist::OnPointerDown(engine::PointerEvent& /*event*/) {
    if (!ButtonScale) return;
    engine::tweens::Scale(GetNode(), engine::Vector3(EndScaleValue), EndScaleTime);
}

void ButtonAssist::OnPointerUp(engine::PointerEvent& /*event*/) {
    if (!ButtonScale) return;
    // Without this, a release 0.04 seconds into the default 0.1 second tween would be followed by
    // further shrinking, undoing the reset to 1.
    engine::tweens::Kill(GetNode());
    GetNode().SetLocalScale(engine::Vector3(1));
}

void ButtonAssist::SetGray(bool isGray) {
    mIsGray = isGray;
    _graphics = GetNode().GetOrAddComponent<GrayGraphics>();
    _graphics->SetGray(isGray);
}

void DelayClickEvent::Describe(runtime::TypeBuilder<DelayClickEvent>& type) {
    type.Base<engine::Button>().Property("LongClickLimitTime", &DelayClickEvent::LongClickLimitTime,
                                         &DelayClickEvent::SetLongClickLimitTime);
}

void DelayClickEvent::ResetDefaultTime() {
    mFirstClickTime.reset();
    mSecondClickTime.reset();
}

void DelayClickEvent::OnPointerDown(engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    // A further press before the release keeps the first stamp, so the hold counts from the
    // earliest one.
    if (!mFirstClickTime) mFirstClickTime = engine::Time::UtcNow();
}

void DelayClickEvent::OnPointerUp(engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    if (mFirstClickTime) mSecondClickTime = engine::Time::UtcNow();
    // No first stamp means that the pointer left the button in between; such a release reports
    // nothing.
    if (!mFirstClickTime || !mSecondClickTime) return;
    const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(*mSecondClickTime - *mFirstClickTime);
    // Cleared before the handler runs, so the next press starts afresh whatever the handler does.
    ResetDefaultTime();
    const auto tell = OnLongClick;
    // The limit is in seconds and the hold in whole milliseconds: with 0.5, a hold of 499 gives
    // false and 500 gives true. With the default limit of 0, an instant release already counts as
    // long.
    tell(mLongClickLimitTime * 1000.0F <= static_cast<float>(held.count()));
}

void DelayClickEvent::OnPointerExit(engine::PointerEvent& event) {
    Button::OnPointerExit(event);
    ResetDefaultTime();
}

}  // namespace Game
