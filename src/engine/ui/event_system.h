#pragma once

#include <list>

#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_events.h"

namespace engine {

/// Turns the input into the events of ui_events.h at the start of each frame, and keeps the selection.
/// Without an enabled one the interface takes no input. Disabling it ends the presses under way without a click.
class EventSystem : public Component {
public:
    static void Describe(runtime::TypeBuilder<EventSystem>& type);

    /// The enabled one that takes the input, or null.
    [[nodiscard]] static EventSystem* Current();

    /// The raycast targets under a screen point, the one in front first.
    [[nodiscard]] static std::vector<UiHit> RaycastAll(Vector2 screenPoint);

    /// Whether the mouse or a finger is over a raycast target.
    [[nodiscard]] bool IsPointerOverUi();

    [[nodiscard]] Ref<Node> Selected() const { return mSelected; }
    void Select(Ref<Node> node);

    /// The pixels that a pressed pointer moves before a drag begins.
    float dragThreshold = 10;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Pointer {
        PointerEvent event;
        Ref<Camera> camera;

        /// The hit node and its ancestors.
        std::vector<Ref<Node>> entered;
        bool isDown = false;
    };

    void ProcessFrame();
    void Process(const MouseMoved& moved);
    void Process(const MouseButtonChanged& changed);
    void Process(const WheelTurned& turned);
    void Process(const Touch& touch);
    void Process(const KeyChanged& changed);
    void Process(const TextTyped&) {}

    Pointer& PointerOf(int id);
    void MoveTo(Pointer& pointer, Vector2 position);
    void Drag(PointerEvent& event) const;
    void Press(Pointer& pointer);
    static void Release(Pointer& pointer);
    static void Hover(Pointer& pointer, Ref<Node> node);
    void ReleaseAll();

    std::list<Pointer> mPointers;
    std::vector<UiHit> mHits;
    Ref<Node> mSelected;
    bool mKeysAreUsed = false;
};

}  // namespace engine
