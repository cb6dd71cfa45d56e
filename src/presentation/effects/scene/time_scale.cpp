/*
 * Sets the engine's global time scale from keys, clicks and scripts, then pulls it back towards 1
 * at the end of each frame. A scripted change goes through Apply, at once or from a TimeDelay
 * callback, and leaves the speed, start time and mode flags that OnLateFrame works with. Keys and
 * clicks set only the scale, so it is then eased with whatever the last Apply left.
 */
#include "presentation/effects/scene/time_scale.h"

#include <algorithm>

#include "engine/loop/time.h"
#include "engine/ui/input.h"
#include "presentation/effects/scene/time_delay.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

float Towards(float from, float to, float factor) { return from + (to - from) * std::clamp(factor, 0.0F, 1.0F); }

/// One easing step of the scale towards 1. In floats such a step can stop short of 1 for good (0.99999976 at a
/// factor of 0.1), and the easing would then run, and log, in every frame.
float StepTowardsOne(float scale, float factor) {
    const float next = Towards(scale, 1, factor);
    // A factor of 0 leaves the scale alone: with the initial speed of 0, a scale chosen on the
    // keypad holds instead of jumping to 1.
    return next == scale && factor > 0 ? 1 : next;
}

}  // namespace

void TimeScale::Describe(runtime::TypeBuilder<TimeScale>& type) {
    type.Base<engine::Component>()
        .Field("_uSpeed", &TimeScale::_uSpeed)
        .Field("_aSpeed", &TimeScale::_aSpeed)
        .Field("_dSpeed", &TimeScale::_dSpeed)
        .Field("_stopValue", &TimeScale::_stopValue);
}

void TimeScale::OnFrame() {
    using engine::Key;
    constexpr std::array kDigits{Key::Keypad0, Key::Keypad1, Key::Keypad2, Key::Keypad3, Key::Keypad4,
                                 Key::Keypad5, Key::Keypad6, Key::Keypad7, Key::Keypad8, Key::Keypad9};
    if (engine::input::WasPressed(Key::KeypadMultiply)) engine::Time::SetScale(_values[0]);
    for (std::size_t digit = 0; digit < kDigits.size(); ++digit) {
        if (!engine::input::WasPressed(kDigits[digit])) continue;
        // The multiply key already uses _values[0], so digit 0 stands for the stop value.
        engine::Time::SetScale(digit == 0 ? _stopValue : _values[digit]);
        runtime::LogInfo(runtime::Format("{0}", engine::Time::Scale()));
    }
    if (engine::input::WasPressed(Key::L)) OnClick();
}

void TimeScale::OnClick() {
    // The count runs 0, 1, 2 and wraps here: 0 stops, 1 resumes, 2 counts as 0 again.
    clickCnt %= 2;
    engine::Time::SetScale(clickCnt == 1 ? _values[1] : _stopValue);
    ++clickCnt;
}

void TimeScale::SetScale(float currSpeed, float v, bool uSpeed, bool aSpeed, bool dSpeed, float delay) {
    if (delay == 0) {
        Apply(currSpeed, v, uSpeed, aSpeed, dSpeed);
        _delay = delay;
        return;
    }
    // The callback can come after this component is gone, so it holds a reference that it tests
    // first.
    const engine::Ref<TimeScale> self = this;
    TimeDelay::Delay(
        delay,
        [self, currSpeed, v, uSpeed, aSpeed, dSpeed](const runtime::Value&) {
            if (self) self->Apply(currSpeed, v, uSpeed, aSpeed, dSpeed);
        },
        false, false);
}

void TimeScale::Apply(float currSpeed, float v, bool uSpeed, bool aSpeed, bool dSpeed) {
    engine::Time::SetScale(currSpeed);
    startTime = engine::Time::Now();
    speed = v;
    _uSpeed = uSpeed;
    _aSpeed = aSpeed;
    _dSpeed = dSpeed;
}

void TimeScale::OnLateFrame() {
    float scale = engine::Time::Scale();
    // The exact comparison works because StepTowardsOne ends on exactly 1.
    if (scale == 1) return;
    const float sinceStart = engine::Time::Now() - startTime;
    // The modes are not exclusive: each flag that is set steps on from the previous result, and
    // the scale is written once at the end.
    if (_uSpeed) {
        scale = StepTowardsOne(scale, speed);
        runtime::LogInfo(runtime::Format("当前匀速缩放:{0}", scale));
    }
    if (_aSpeed) {
        speed += speed * engine::Time::Delta();
        // The factor grows with elapsed time as well as speed: 0.25 seconds at speed 2 give 0.5,
        // which takes a scale of 0.2 to 0.6.
        scale = StepTowardsOne(scale, sinceStart * speed);
        runtime::LogInfo(runtime::Format("当前匀加速缩放:{0}", scale));
    }
    if (_dSpeed) {
        speed = Towards(speed, 0.01F, sinceStart * speed);
        scale = StepTowardsOne(scale, sinceStart * speed);
    }
    engine::Time::SetScale(scale);
}

}  // namespace Game
