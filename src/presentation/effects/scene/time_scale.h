#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace Game {

/// Changes the engine's time scale, from the keypad or from a script, and eases it back to 1 after each frame's
/// updates: by a steady fraction, with growing speed, or with fading speed. Main thread only.
class TimeScale : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<TimeScale>& type);

    /// Sets the scale to `currSpeed` and the easing back, now or after `delay` seconds of scaled time.
    void SetScale(float currSpeed, float v, bool uSpeed, bool aSpeed, bool dSpeed, float delay);

    /// Stops time, and at the next click lets it run at `_value1` again.
    void OnClick();

    float speed = 0;
    float startTime = 0;
    float _currentScale = 1;
    bool _uSpeed = true;
    bool _aSpeed = false;
    bool _dSpeed = false;
    float _delay = 0;
    float _stopValue = 0;
    std::array<float, 10> _values{0.1F, 1, 2, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F, 0.8F, 0.9F};
    std::string _message2 = "1=1倍\n2=2倍\n3=0.3倍\n4=0.4倍\n5=0.5倍\n6=0.6倍\n7=0.7倍\n8=0.8倍\n9=0.9倍\n*=0.1倍";
    float _time = 0;
    int clickCnt = 0;

private:
    void OnFrame() override;
    void OnLateFrame() override;

    void Apply(float currSpeed, float v, bool uSpeed, bool aSpeed, bool dSpeed);
};

}  // namespace Game
