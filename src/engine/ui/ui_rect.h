#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"

namespace engine {

class Camera;

/// Gives a node a rectangle in its xy plane, tied to the rectangle of its parent.
///
/// The anchors are two points of the parent's rectangle, as fractions of it. The rectangle is as large as the span
/// between them plus `SizeDelta`. Its pivot, a fraction of itself, lies on the node's origin. The node's position may
/// be set directly too: when the anchors move, it moves along.
class UiRect : public Component {
public:
    static void Describe(runtime::TypeBuilder<UiRect>& type);

    /// A new last child of `parent`, on its layer, with a rectangle of 100 by 100 in the parent's middle.
    static UiRect& Create(std::string name, Node& parent);

    [[nodiscard]] Vector2 AnchorMin() const { return mAnchorMin; }
    [[nodiscard]] Vector2 AnchorMax() const { return mAnchorMax; }
    [[nodiscard]] Vector2 Pivot() const { return mPivot; }
    [[nodiscard]] Vector2 SizeDelta() const { return mSizeDelta; }

    /// From the point between the anchors that answers to the pivot, to the pivot.
    [[nodiscard]] Vector2 AnchoredPosition() const { return Vector2(GetNode().LocalPosition()) - mAnchorPoint; }

    /// Each leaves the other four as they are.
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, mAnchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(mAnchorMin, anchor); }
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 delta);
    void SetAnchoredPosition(Vector2 position);

    void SetAnchors(Vector2 min, Vector2 max);

    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }

    /// Covers the parent, less `margin` on each side.
    void FillParent(Vector2 margin = {});

    /// In the node's space.
    [[nodiscard]] const Rect& LocalRect() const { return mRect; }
    [[nodiscard]] Vector2 Size() const { return mRect.Size(); }

    /// Clockwise from the lower left.
    [[nodiscard]] std::array<Vector3, 4> WorldCorners() const;

    /// Where the line of sight through a screen point meets the node's plane, inside the rectangle or not; none if it
    /// does not. `camera` is the canvas's: null for one that lies over the screen.
    [[nodiscard]] std::optional<Vector2> ScreenToLocal(Vector2 point, const Camera* camera) const;

protected:
    void OnCreated() override;
    void OnParentChanged(Keep kept) override;

private:
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vector2 AnchorSpan() const { return ParentRect().Size() * (mAnchorMax - mAnchorMin); }
    [[nodiscard]] Vector2 AnchorPoint() const;
    void Refresh();
    void RefreshChildren();

    Vector2 mAnchorMin{0.5F};
    Vector2 mAnchorMax{0.5F};
    Vector2 mPivot{0.5F};
    Vector2 mSizeDelta{100};

    /// What the node's position was last measured from.
    Vector2 mAnchorPoint;
    Rect mRect{-50, -50, 100, 100};
};

/// The axis-aligned rectangle around `rect` once `matrix` has moved it.
[[nodiscard]] Rect TransformRect(const Matrix4& matrix, const Rect& rect);

}  // namespace engine
