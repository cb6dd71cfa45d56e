/*
 * Moves a content rectangle behind a window by dragging, by wheel and by gliding on afterwards.
 * The pointer handlers set the content's position at once; OnLateFrame then measures the drag's
 * speed or, with no drag, lets the content glide and return to its bounds, and reports any change
 * once per frame. All limits come from AllowedRange, in terms of the content's anchored position.
 */
#include "engine/ui/scroll_view.h"

#include "engine/loop/time.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

/// Each is the rate of an exponential approach, in 1/s.
constexpr float kSpringRate = 14;
constexpr float kSpeedTrackingRate = 12;

constexpr float kSlowestGlide = 1;
constexpr float kSettled = 0.05F;

/// How much of a pull past the edge the content follows: ever less, and never more than the window's size.
Vector2 Stretch(Vector2 pull, Vector2 window) {
    constexpr float kGive = 0.55F;
    // The slope is 0.55 at the edge and falls from there: in a window of 200, a pull of 100 gives
    // 55 / 1.275, about 43.
    return pull * kGive / (1.0F + glm::abs(pull) * kGive / glm::max(window, 1.0F));
}

}  // namespace

void ScrollView::Describe(runtime::TypeBuilder<ScrollView>& type) {
    type.Base<Component>()
        .Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("limit", &ScrollView::limit)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity);
}

UiRect& ScrollView::Window() const { return viewport ? *viewport : *GetNode().GetOrAddComponent<UiRect>(); }

// Callers must have checked `content`. The content's bounds are taken in its parent's space and
// compared directly with the window's own rectangle.
ScrollView::Range ScrollView::AllowedRange() const {
    const Rect window = Window().LocalRect();
    const Node& node = content->GetNode();
    const Rect covered =
        TransformRect(Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale()), content->LocalRect());

    // Content that is too small counts as grown around its pivot to the window's size.
    const Vector2 lacking = glm::max(window.Size() - covered.Size(), 0.0F);
    // At the greatest position the lower left edges meet, at the least the upper right ones.
    // Content of 300 in a window of 100 can travel 200; content that is too small has a single
    // position, set by its pivot.
    const Vector2 greatest = content->AnchoredPosition() + window.Min() - (covered.Min() - lacking * content->Pivot());
    return {greatest - glm::max(covered.Size() - window.Size(), 0.0F), greatest};
}

Vector2 ScrollView::Overshoot(Vector2 position) const {
    if (limit == ScrollLimit::None) return {};
    const auto [least, greatest] = AllowedRange();
    return (position - glm::clamp(position, least, greatest)) * Axes();
}

Vector2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const auto [least, greatest] = AllowedRange();
    const auto along = [&, least = least, greatest = greatest](int axis) {
        const float travel = greatest[axis] - least[axis];
        // 0 is the greatest position and 1 the least: in a range from -200 to 0, a position of -50
        // gives 0.25. Without travel the result is 0, which also avoids dividing by zero.
        return travel > 0 ? (greatest[axis] - content->AnchoredPosition()[axis]) / travel : 0;
    };
    return {along(0), along(1)};
}

void ScrollView::SetPositionAlong(int axis, float position) {
    if (!content || std::isnan(position)) return;
    const auto [least, greatest] = AllowedRange();
    Vector2 anchored = content->AnchoredPosition();
    // The inverse of NormalizedPosition, without clamping: values outside 0 to 1 lead past the
    // edge.
    anchored[axis] = greatest[axis] - (greatest[axis] - least[axis]) * position;
    content->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
}

void ScrollView::MoveContent(Vector2 position) {
    const Vector2 present = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : present.x, vertical ? position.y : present.y});
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    const auto pointer = Window().ScreenToLocal(event.position, event.pressCamera.Get());
    if (!content || !pointer) return;
    mDragging = true;
    mPointerAtStart = *pointer;
    // Resetting the last position keeps earlier movement out of the speed measured for this drag.
    mContentAtStart = mLastPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
    const auto pointer = Window().ScreenToLocal(event.position, event.pressCamera.Get());
    if (!mDragging || !content || !pointer) return;
    // Measured from the start of the drag, so that stretching and rounding do not add up from
    // event to event.
    const Vector2 wanted = mContentAtStart + *pointer - mPointerAtStart;
    const Vector2 overshoot = Overshoot(wanted);
    MoveContent(wanted - overshoot + (limit == ScrollLimit::Elastic ? Stretch(overshoot, Window().Size()) : Vector2()));
}

void ScrollView::OnScroll(PointerEvent& event) {
    if (!content) return;
    // Without vertical scrolling, an ordinary wheel moves the content sideways: (0, -1) becomes
    // (1, 0).
    const Vector2 notches = vertical ? event.scrollDelta : Vector2(event.scrollDelta.x - event.scrollDelta.y, 0);
    const Vector2 wanted = content->AnchoredPosition() - notches * scrollSensitivity;
    // The wheel stops at the edge, even where a drag could stretch past it.
    MoveContent(wanted - Overshoot(wanted));
    velocity = {};
}

void ScrollView::OnDisabled() {
    mDragging = false;
    velocity = {};
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    const float seconds = std::min(Time::UnscaledDelta(), Time::kLongestStep);
    if (!mDragging) {
        Glide(seconds);
    } else if (seconds > 0) {
        const Vector2 speed = (content->AnchoredPosition() - mLastPosition) / seconds;
        // The speed is smoothed at the same pace for any frame rate; at 60 frames per second each
        // frame takes in about 18% of the new value. Holding the pointer still lets the speed die
        // away.
        velocity = Lerp(velocity, speed, 1 - std::exp(-kSpeedTrackingRate * seconds));
    }
    const Vector2 position = content->AnchoredPosition();
    // Comparing with the last frame catches every movement since then, whichever method made it.
    // It must follow the speed measurement, which needs the old position.
    if (std::exchange(mLastPosition, position) != position) onValueChanged(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    // The rate is the share of the speed left after one second: at 0.1, a speed of 1000 falls to
    // 100.
    velocity *= std::pow(Clamp01(decelerationRate), seconds);
    if (glm::length(velocity) < kSlowestGlide) velocity = {};

    Vector2 position = content->AnchoredPosition() + velocity * seconds;
    const Vector2 overshoot = Overshoot(position);
    // At 60 frames per second about 79% of an elastic overshoot remains after each frame. A limit
    // that is not elastic keeps none, so the content returns to the edge at once and stops.
    const float kept = limit == ScrollLimit::Elastic ? std::exp(-kSpringRate * seconds) : 0;
    for (const int axis : {0, 1}) {
        // Below this it is rounding, which must not keep the content moving for ever.
        if (std::abs(overshoot[axis]) < kSettled / 10) continue;
        velocity[axis] *= kept * kept;
        // The last bit is removed whole, as an exponential approach would never quite arrive.
        position[axis] -= overshoot[axis] * (std::abs(overshoot[axis]) < kSettled ? 1 : 1 - kept);
    }
    if (position != content->AnchoredPosition()) MoveContent(position);
}

}  // namespace engine
