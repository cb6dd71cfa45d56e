/*
 * Collects input events between frames and turns them into a snapshot for the queries to read.
 * Post appends to a queue; BeginFrame, added once as a system of the input phase, swaps that queue
 * in, clears what lasts for one frame and then applies the events in order. An event posted later
 * in a frame therefore shows in the next one.
 */
#include "engine/ui/input.h"

#include <bitset>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/loop/loop.h"
#include "runtime/errors.h"
#include "runtime/immortal.h"

namespace engine::input {
namespace {

/// Keys or buttons, of which `kLast` is the last.
template <auto kLast>
class Switches {
public:
    using Id = decltype(kLast);

    void BeginFrame() { mPressed = mReleased = {}; }

    void Set(Id id, bool down) {
        // A repeated `down` stops here, so a held key counts as pressed in its first frame only.
        if (IsHeld(id) == down) return;
        mHeld.set(Index(id), down);
        (down ? mPressed : mReleased).set(Index(id));
    }

    [[nodiscard]] bool IsHeld(Id id) const { return mHeld.test(Index(id)); }
    [[nodiscard]] bool WasPressed(Id id) const { return mPressed.test(Index(id)); }
    [[nodiscard]] bool WasReleased(Id id) const { return mReleased.test(Index(id)); }

private:
    static constexpr std::size_t Index(Id id) { return static_cast<std::size_t>(id); }

    // `kLast` must stay the highest value of its enum: for a larger one, test and set throw
    // std::out_of_range.
    std::bitset<static_cast<std::size_t>(kLast) + 1> mHeld, mPressed, mReleased;
};

// std::visit needs an overload here for every alternative of InputEvent, even those that leave no
// state.
struct State {
    void operator()(const MouseMoved& event) { mouse = event.position; }
    void operator()(const MouseButtonChanged& event) { buttons.Set(event.button, event.down); }
    void operator()(const KeyChanged& event) { keys.Set(event.key, event.down); }
    void operator()(const WheelTurned&) {}
    void operator()(const TextTyped&) {}

    void operator()(const Touch& event) {
        // An ended touch is passed over, so a finger that lifts and comes down again within one
        // frame gets a second entry.
        const auto touch = std::ranges::find_if(touches, [&](const Touch& known) {
            return known.finger == event.finger && known.phase != TouchPhase::Ended;
        });
        // Moves and ends of a finger that was not seen to begin are dropped.
        if (touch == touches.end()) {
            if (event.phase == TouchPhase::Began) touches.push_back({event.finger, event.phase, event.position});
            return;
        }
        // Moves within a frame add up: x going from 10 to 14 to 20 gives a delta of 10.
        touch->delta += event.position - std::exchange(touch->position, event.position);
        // A finger that comes down and moves at once must still be seen to begin.
        if (touch->phase != TouchPhase::Began || event.phase == TouchPhase::Ended) touch->phase = event.phase;
    }

    void AgeTouches() {
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    }

    bool started = false;
    std::function<void()> poll;
    std::vector<InputEvent> queued;
    std::vector<InputEvent> current;
    Vector2 mouse;
    Switches<MouseButton::Middle> buttons;
    Switches<Key::Delete> keys;
    std::vector<Touch> touches;
};

State& Current() { return runtime::Immortal<State>(); }

void BeginFrame() {
    State& state = Current();
    // Polling comes first, so that its events still belong to this frame.
    if (state.poll) state.poll();
    state.current.clear();
    state.current.swap(state.queued);
    state.buttons.BeginFrame();
    state.keys.BeginFrame();
    // Must precede the new events: it removes the touches that ended in the last frame, and would
    // otherwise remove this frame's before anyone saw them.
    state.AgeTouches();
    for (const InputEvent& event : state.current) std::visit(state, event);
}

float Either(Key first, Key second) { return IsHeld(first) || IsHeld(second) ? 1 : 0; }

}  // namespace

void Post(InputEvent event) {
    Start();
    Current().queued.push_back(std::move(event));
}

std::span<const InputEvent> Events() { return Current().current; }

Vector2 MousePosition() { return Current().mouse; }

bool IsHeld(MouseButton button) { return Current().buttons.IsHeld(button); }
bool WasPressed(MouseButton button) { return Current().buttons.WasPressed(button); }
bool WasReleased(MouseButton button) { return Current().buttons.WasReleased(button); }
bool IsHeld(Key key) { return Current().keys.IsHeld(key); }
bool WasPressed(Key key) { return Current().keys.WasPressed(key); }
bool WasReleased(Key key) { return Current().keys.WasReleased(key); }

float Axis(std::string_view name) {
    // Opposite keys cancel out, and Right together with D still gives 1.
    if (name == "Horizontal") return Either(Key::Right, Key::D) - Either(Key::Left, Key::A);
    if (name == "Vertical") return Either(Key::Up, Key::W) - Either(Key::Down, Key::S);
    throw runtime::KeyError(fmt::format("There is no input axis \"{}\".", name));
}

std::span<const Touch> Touches() { return Current().touches; }

void Start() {
    // A second system would clear the events that the first had just taken in.
    if (!std::exchange(Current().started, true)) AddSystem(Phase::Input, BeginFrame);
}

void SetSource(std::function<void()> poll) {
    Start();
    Current().poll = std::move(poll);
}

}  // namespace engine::input
