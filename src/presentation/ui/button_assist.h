#pragma once

#include <optional>
#include <string>

#include "engine/ui/selectable.h"
#include "runtime/date_time.h"

namespace Game {

class GrayGraphics;

/// Gives the button on its node a click sound, a slight shrink while pressed, and a grey look on demand. A button that
/// is marked invalid only plays its refusal sound, and raises no click. Main thread only.
class ButtonAssist : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(runtime::TypeBuilder<ButtonAssist>& type);

    [[nodiscard]] bool IsGray() const { return mIsGray; }
    void SetIsGray(bool isGray) { SetGray(isGray); }
    void SetGray(bool isGray);

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    bool IsInValid = false;
    bool PlayAudio = true;
    bool ButtonScale = true;
    float EndScaleTime = 0.1F;
    float EndScaleValue = 0.95F;
    std::string AudioClipName = "click";
    std::string AudioDisableClipName = "click_invalid";
    engine::Ref<engine::Button> Button;
    runtime::Delegate<void()> onClick;
    bool mIsGray = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnButtonClick();

    engine::Ref<GrayGraphics> _graphics;
};

/// A button that tells, at each release, whether it was held for at least `LongClickLimitTime` seconds.
class DelayClickEvent : public engine::Button {
public:
    static void Describe(runtime::TypeBuilder<DelayClickEvent>& type);

    [[nodiscard]] float LongClickLimitTime() const { return mLongClickLimitTime; }
    void SetLongClickLimitTime(float seconds) { mLongClickLimitTime = seconds; }

    /// Forgets the press under way.
    void ResetDefaultTime();

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;

    /// True for a long press.
    runtime::Delegate<void(bool)> OnLongClick;

private:
    std::optional<runtime::DateTime> mFirstClickTime;
    std::optional<runtime::DateTime> mSecondClickTime;
    float mLongClickLimitTime = 0;
};

}  // namespace Game
