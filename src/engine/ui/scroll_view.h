#pragma once

#include "engine/ui/ui_events.h"
#include "engine/ui/ui_rect.h"
#include "runtime/delegate.h"

namespace engine {

/// What happens at the content's edges.
enum class ScrollLimit { None, Elastic, Clamped };

/// Moves a rectangle behind a window by drag and wheel. A ClipMask on the window hides what lies outside it.
/// It glides on unscaled time, and stands still in a direction in which the content is no larger than the window.
class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static void Describe(runtime::TypeBuilder<ScrollView>& type);

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right. Setting it stops the glide that way.
    [[nodiscard]] Vector2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetPositionAlong(0, position); }

    void OnInitializePotentialDrag(PointerEvent& /*event*/) override { velocity = {}; }

    /// Takes the event's position as where the drag starts; calling it again starts over from there.
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& /*event*/) override { mDragging = false; }
    void OnScroll(PointerEvent& event) override;

    /// A child of the window, which by default is the view's own rectangle.
    Ref<UiRect> content;
    Ref<UiRect> viewport;

    bool horizontal = true;
    bool vertical = true;
    ScrollLimit limit = ScrollLimit::Elastic;

    /// The share of its speed that a glide keeps after a second; 0 for no glide.
    float decelerationRate = 0.135F;

    /// Units for a notch of the wheel.
    float scrollSensitivity = 40;

    /// In units a second.
    Vector2 velocity;

    /// Gets the normalized position after each frame in which the content moved.
    runtime::Delegate<void(Vector2)> onValueChanged;

protected:
    void OnDisabled() override;

private:
    /// The least and the greatest anchored position at which the content covers the window.
    struct Range {
        Vector2 least;
        Vector2 greatest;
    };

    void OnLateFrame() override;

    [[nodiscard]] UiRect& Window() const;
    [[nodiscard]] Range AllowedRange() const;
    [[nodiscard]] Vector2 Overshoot(Vector2 position) const;
    [[nodiscard]] Vector2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    void MoveContent(Vector2 position);
    void SetPositionAlong(int axis, float position);
    void Glide(float seconds);

    bool mDragging = false;
    Vector2 mPointerAtStart;
    Vector2 mContentAtStart;
    Vector2 mLastPosition;
};

}  // namespace engine
