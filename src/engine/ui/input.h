#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/vectors.h"

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, KeypadMultiply,
    Left, Right, Up, Down, Home, End, Space, Enter, Escape, Backspace, Delete,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;

    /// Since the last frame; an event leaves it out.
    Vector2 delta;
};

struct MouseMoved {
    Vector2 position;
};

struct MouseButtonChanged {
    MouseButton button = MouseButton::Left;
    bool down = false;
};

/// In notches; positive is up and right.
struct WheelTurned {
    Vector2 amount;
};

/// A held key repeats its `down`.
struct KeyChanged {
    Key key = Key::A;
    bool down = false;
};

struct TextTyped {
    std::string text;
};

using InputEvent = std::variant<MouseMoved, MouseButtonChanged, WheelTurned, Touch, KeyChanged, TextTyped>;

/// Mouse, fingers and keys as they stood when the frame began. Positions are screen pixels from the lower left corner.
/// Main thread only.
namespace input {

/// Queues an event for the next frame. The window does so, and so may a test or a script.
void Post(InputEvent event);

/// This frame's events, in order.
[[nodiscard]] std::span<const InputEvent> Events();

[[nodiscard]] Vector2 MousePosition();

/// A press and a release within one frame show as both, and not as held.
[[nodiscard]] bool IsHeld(MouseButton button);
[[nodiscard]] bool WasPressed(MouseButton button);
[[nodiscard]] bool WasReleased(MouseButton button);
[[nodiscard]] bool IsHeld(Key key);
[[nodiscard]] bool WasPressed(Key key);
[[nodiscard]] bool WasReleased(Key key);

/// From -1 to 1. "Horizontal" and "Vertical" follow the arrow keys and W, A, S and D; any other name is a KeyError.
[[nodiscard]] float Axis(std::string_view name);

/// The fingers on the screen in the order in which they came down, with those that left it in this frame.
[[nodiscard]] std::span<const Touch> Touches();

/// Sees to it that every frame begins by taking in the queued events. Systems added afterwards see them.
void Start();

/// Has `poll` post its events just before they are taken in.
void SetSource(std::function<void()> poll);

}  // namespace input
}  // namespace engine
