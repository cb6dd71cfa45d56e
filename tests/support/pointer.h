#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "support/frames.h"

/// The mouse and the keys, as a user works them: each step takes a frame.
namespace support {

/// The screen point at the middle of a widget.
[[nodiscard]] inline engine::Vector2 MiddleOf(const engine::Node& widget) {
    const auto corners = widget.GetComponent<engine::UiRect>()->WorldCorners();
    const engine::Vector3 middle = (corners[0] + corners[2]) / 2.0F;
    const engine::Camera* camera = runtime::Require(engine::Canvas::Around(widget), "The canvas").EventCamera();
    return camera ? camera->WorldToScreenPoint(middle) : middle;
}

inline void MoveMouse(engine::Vector2 point) {
    engine::input::Post(engine::MouseMoved{point});
    StepFrames();
}

inline void SetMouseButton(bool down) {
    engine::input::Post(engine::MouseButtonChanged{engine::MouseButton::Left, down});
    StepFrames();
}

inline void Click(engine::Vector2 point) {
    MoveMouse(point);
    SetMouseButton(true);
    SetMouseButton(false);
}

inline void Click(const engine::Node& widget) { Click(MiddleOf(widget)); }

/// Presses at `from`, moves to `to` in equal steps and lets go.
inline void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10) {
    MoveMouse(from);
    SetMouseButton(true);
    for (int step = 1; step <= steps; ++step) {
        MoveMouse(engine::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    SetMouseButton(false);
}

inline void TapKey(engine::Key key) {
    engine::input::Post(engine::KeyChanged{key, true});
    engine::input::Post(engine::KeyChanged{key, false});
    StepFrames();
}

}  // namespace support
