#include "engine/ui/ui_rect.h"

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "runtime/type_builder.h"

namespace engine {

void UiRect::Describe(runtime::TypeBuilder<UiRect>& type) {
    type.Base<Component>()
        .Property("anchorMin", &UiRect::AnchorMin, &UiRect::SetAnchorMin)
        .Property("anchorMax", &UiRect::AnchorMax, &UiRect::SetAnchorMax)
        .Property("pivot", &UiRect::Pivot, &UiRect::SetPivot)
        .Property("sizeDelta", &UiRect::SizeDelta, &UiRect::SetSizeDelta)
        .Property("anchoredPosition", &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition);
}

UiRect& UiRect::Create(std::string name, Node& parent) {
    const auto node = Node::Create(std::move(name), parent);
    node->SetLayer(parent.Layer());
    UiRect& rect = *node->AddComponent<UiRect>();
    rect.Refresh();
    return rect;
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    Refresh();
}

void UiRect::SetPivot(Vector2 pivot) {
    mPivot = pivot;
    Refresh();
}

void UiRect::SetSizeDelta(Vector2 delta) {
    mSizeDelta = delta;
    Refresh();
}

void UiRect::SetAnchoredPosition(Vector2 position) {
    const Vector3 local(mAnchorPoint + position, GetNode().LocalPosition().z);
    if (local != GetNode().LocalPosition()) GetNode().SetLocalPosition(local);
}

void UiRect::FillParent(Vector2 margin) {
    mPivot = Vector2(0.5F);
    mSizeDelta = margin * -2.0F;
    SetAnchors({0, 0}, {1, 1});
    SetAnchoredPosition({});
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
    const auto corner = [&](Vector2 part) { return GetNode().TransformPoint({mRect.Min() + Size() * part, 0}); };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

std::optional<Vector2> UiRect::ScreenToLocal(Vector2 point, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(point) : Ray{{point, 0}};

    // Solved in the node's x and y axes alone, since a flat widget often has no scale along z.
    const Matrix4& toWorld = GetNode().LocalToWorld();
    const glm::mat3 axes{Vector3(toWorld[0]), Vector3(toWorld[1]), -ray.direction};
    if (glm::determinant(axes) == 0) return std::nullopt;
    const Vector3 solution = glm::inverse(axes) * (ray.origin - GetNode().Position());
    return !camera || solution.z >= 0 ? std::optional<Vector2>(solution) : std::nullopt;
}

void UiRect::OnCreated() {
    Refresh();
    RefreshChildren();
}

void UiRect::OnParentChanged(Keep kept) {
    if (kept == Keep::WorldPlacement) mAnchorPoint = AnchorPoint();
    Refresh();
}

Rect UiRect::ParentRect() const {
    const auto parent = GetNode().Parent();
    const auto rect = parent ? parent->GetComponent<UiRect>() : nullptr;
    return rect ? rect->mRect : Rect{};
}

Vector2 UiRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot);
}

void UiRect::Refresh() {
    if (const Vector2 anchorPoint = AnchorPoint(); anchorPoint != mAnchorPoint) {
        const Vector2 position = AnchoredPosition();
        mAnchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }

    const Vector2 size = AnchorSpan() + mSizeDelta;
    const Rect rect{-size.x * mPivot.x, -size.y * mPivot.y, size.x, size.y};
    if (std::exchange(mRect, rect) == rect) return;
    Graphic::InvalidateAllOn(GetNode());
    RefreshChildren();
}

void UiRect::RefreshChildren() {
    for (const Node* child : GetNode().Children()) {
        if (const auto rect = child->GetComponent<UiRect>()) rect->Refresh();
    }
}

Rect TransformRect(const Matrix4& matrix, const Rect& rect) {
    const Bounds box = Bounds::FromSize({rect.Center(), 0}, {rect.Size(), 0}).Transformed(matrix);
    return Rect::FromMinMax(box.Min(), box.Max());
}

}  // namespace engine
