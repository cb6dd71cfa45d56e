/*
 * Fits canvases to their screen or camera, collects their graphics for drawing and finds those
 * under a point. Mode, camera and scale come from the root canvas, while every canvas that draws
 * itself collects its own part of the tree. PrepareToDraw marks the batch as stale; the first
 * submission after it collects and updates, and further viewers reuse the result. Raycast collects
 * separately and walks the same list backwards, because what is drawn last lies in front.
 */
#include "engine/ui/canvas.h"

#include <ranges>

#include "engine/device/screen.h"
#include "engine/loop/loop.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

// A disabled component counts as absent.
template <class T>
T* EnabledOn(const Node& node) {
    T* component = node.GetComponent<T>().Get();
    return component && component->Enabled() ? component : nullptr;
}

/// Where a camera comes in the drawing of the screen: by its base camera's order, then by its place in that stack.
std::pair<float, std::ptrdiff_t> DrawingRank(const Camera& camera) {
    // The -1 puts a base camera behind its overlays, which count from 0: with a base of order 2,
    // the base ranks (2, -1) and its second overlay (2, 1). An overlay's own order is ignored.
    std::pair<float, std::ptrdiff_t> rank{camera.order, -1};
    ActiveList<Camera>::ForEach([&](const Camera& base) {
        const auto found = std::ranges::find(base.overlays, &camera, &Ref<Camera>::Get);
        if (found != base.overlays.end()) rank = {base.order, found - base.overlays.begin()};
    });
    return rank;
}

/// Greater is nearer to the user.
auto Frontness(const Canvas& canvas) {
    const Camera* camera = canvas.EventCamera();
    const float depth = camera ? camera->WorldToViewportPoint(canvas.Root().GetNode().Position()).z : 0;
    // Compared from left to right: no camera beats any camera, then the camera's rank decides,
    // then the sorting order, then the depth. Depth is negated so that nearer is greater: -5 beats
    // -8.
    return std::tuple(!camera, camera ? DrawingRank(*camera) : std::pair<float, std::ptrdiff_t>(), canvas.sortingOrder,
                      -depth);
}

}  // namespace

void Canvas::Describe(runtime::TypeBuilder<Canvas>& type) {
    type.Base<Component>()
        .Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overridesSorting", &Canvas::overridesSorting)
        .Field("pixelPerfect", &Canvas::pixelPerfect);
}

Canvas* Canvas::Around(const Node& node) {
    if (auto* canvas = EnabledOn<Canvas>(node)) return canvas;
    return node.Parent() ? Around(*node.Parent()) : nullptr;
}

void Canvas::UpdateAll() {
    // Fitting comes first, because a changed scale invalidates graphics, which are then rebuilt in
    // the same pass.
    ActiveList<Canvas>::ForEach([](Canvas& canvas) { canvas.Fit(); });
    Graphic::RebuildDirty();
}

void Canvas::UpdateEveryFrame() {
    static bool isInLoop = false;
    if (!std::exchange(isInLoop, true)) AddSystem(Phase::Layout, UpdateAll);
}

void Canvas::OnEnabled() {
    Drawable::OnEnabled();
    ActiveList<Canvas>::Add(*this);
    UpdateEveryFrame();
    // Not left to Place, which Fit does not reach for an inner canvas or a world canvas.
    GetNode().GetOrAddComponent<UiRect>();
    Fit();
}

void Canvas::OnDisabled() {
    Drawable::OnDisabled();
    ActiveList<Canvas>::Remove(*this);
}

const Canvas* Canvas::Outer() const { return GetNode().Parent() ? Around(*GetNode().Parent()) : nullptr; }

// Climbs until no enabled canvas is left above. Disabled ones are passed over, since Around does
// not see them.
const Canvas& Canvas::Root() const {
    const Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

// A canvas that does not draw itself has an outer one, so the dereference holds.
int Canvas::EffectiveSortingOrder() const { return DrawsItself() ? sortingOrder : Outer()->EffectiveSortingOrder(); }

CanvasMode Canvas::EffectiveMode() const {
    const Canvas& root = Root();
    return root.mode == CanvasMode::Camera && !root.camera ? CanvasMode::Overlay : root.mode;
}

Camera* Canvas::EventCamera() const {
    if (EffectiveMode() == CanvasMode::Overlay) return nullptr;
    // A root in effective Camera mode has a camera, so the main camera is the fallback for world
    // canvases alone. The result can still be null if there is no main camera.
    return Root().camera ? Root().camera.Get() : Camera::Main();
}

Vector2 Canvas::PixelSize() const {
    const Camera* through = EventCamera();
    if (!through) return Screen().Size();
    const PixelRect pixels = through->ViewportPixels();
    return {pixels.width, pixels.height};
}

float Canvas::ScaleFactor() const {
    // Looks on the root's node only; a scaler on an inner canvas has no effect.
    const auto* scaler = EnabledOn<CanvasScaler>(Root().GetNode());
    if (!scaler) return 1;
    return EffectiveMode() == CanvasMode::World ? scaler->worldPixelsPerUnit : scaler->FactorFor(PixelSize());
}

// Inner canvases return at once. A world canvas is not placed, but a change of its scale still
// invalidates its graphics. The minimum of one pixel keeps Place from dividing by a height of 0.
void Canvas::Fit() {
    if (Outer()) return;
    const float scale = ScaleFactor();
    if (std::exchange(mFittedScale, scale) != scale) GetNode().ForEachNode(Graphic::InvalidateAllOn);
    if (EffectiveMode() != CanvasMode::World) Place(glm::max(PixelSize(), 1.0F), scale);
}

void Canvas::Place(Vector2 pixels, float scale) {
    Node& node = GetNode();
    UiRect& rect = *node.GetOrAddComponent<UiRect>();
    rect.SetPivot(Vector2(0.5F));
    // At scale 2, 1920 x 1080 pixels make a rectangle of 960 x 540 units, which the node's scale
    // of 2 brings back to full size.
    rect.SetSize(pixels / scale);

    Vector3 position(pixels / 2.0F, 0);
    Quaternion rotation;
    if (const Camera* through = EventCamera()) {
        position = through->ViewportToWorldPoint({0.5F, 0.5F, planeDistance});
        rotation = through->GetNode().Rotation();
        // Converts from pixels to world units: if the view is 10 units high at that distance and
        // 1000 pixels high, a scale of 2 becomes 0.02.
        scale *= through->ViewAt(planeDistance).height / pixels.y;
    }

    Vector3 localScale(scale);
    // Up to here the placement is in world space; under a parent it has to be made local.
    if (const auto parent = node.Parent()) {
        position = parent->InverseTransformPoint(position);
        rotation = glm::inverse(parent->Rotation()) * rotation;
        localScale /= parent->WorldScale();
    }
    // Placing a node marks all below it as changed, which others watch for.
    if (position != node.LocalPosition() || rotation != node.LocalRotation() || localScale != node.LocalScale()) {
        node.SetLocalPlacement(position, rotation, localScale);
    }
}

// Gathers only the groups above, not the masks, which is what frees a canvas with its own sorting
// from clipping. It starts at the parent because Collect applies the node's own modifiers.
CanvasScope Canvas::InheritedScope() const {
    CanvasScope scope;
    for (auto node = GetNode().Parent(); node; node = node->Parent()) {
        if (const auto* group = EnabledOn<CanvasGroup>(*node)) group->Modify(scope);
    }
    return scope;
}

void Canvas::Collect() {
    mGraphics.clear();
    if (DrawsItself()) Collect(GetNode(), InheritedScope());
}

// Appends the node's graphics, then those of its children, which gives the drawing order. The
// scope is passed by value, so a modifier reaches its own node and those below but not its
// siblings.
void Canvas::Collect(const Node& node, CanvasScope scope) {
    const std::size_t first = mGraphics.size();
    for (const auto& owned : node.Components()) {
        Component* component = owned.get();
        if (typeid(*component) == typeid(UiRect)) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            if (graphic->IsActiveAndEnabled()) mGraphics.push_back({graphic});
        } else if (const auto* modifier = dynamic_cast<CanvasModifier*>(component)) {
            if (modifier->IsActiveAndEnabled()) modifier->Modify(scope);
        } else if (const auto* inner = dynamic_cast<Canvas*>(component); inner && inner != this) {
            // Takes back graphics of this node that were already added and returns before the
            // children, so the order of the components does not matter.
            if (!inner->IsActiveAndEnabled() || inner->overridesSorting) return mGraphics.resize(first);
        }
    }
    // Done after the loop, because a modifier may come after the graphic in the component list.
    for (PlacedGraphic& placed : std::span(mGraphics).subspan(first)) placed.scope = scope;

    // Each child starts from this matrix; without the copy, it would build on that of the sibling
    // before it.
    const Matrix4 toCanvas = scope.toCanvas;
    for (const Node* child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        scope.toCanvas = toCanvas * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Collect(*child, scope);
    }
}

void Canvas::PrepareToDraw() {
    Fit();
    Graphic::RebuildDirty();
    mBatchIsCurrent = false;
}

// Overlays wait for SubmitOverScreen. A canvas in Camera mode is drawn for its own camera only, a
// world canvas for every viewer that sees its layer. Depth is taken at the root, so canvases of
// one tree tie there and `sortingOrder` separates them.
void Canvas::Submit(const Viewer& viewer, DrawQueue& queue) {
    if (EffectiveMode() == CanvasMode::Overlay || !viewer.SeesLayer(GetNode().Layer())) return;
    if (EffectiveMode() == CanvasMode::Camera && EventCamera() != &viewer.camera) return;
    SubmitBatch(viewer.DepthOf(Root().GetNode().Position()), queue);
}

void Canvas::SubmitOverScreen(DrawQueue& queue) {
    if (EffectiveMode() == CanvasMode::Overlay) SubmitBatch(0, queue);
}

void Canvas::SubmitBatch(float depth, DrawQueue& queue) {
    if (!std::exchange(mBatchIsCurrent, true)) {
        Collect();
        mBatch.Update(mGraphics);
    }
    mBatch.Submit(GetNode().LocalToWorld(), {kTransparentQueue, sortingOrder, depth}, queue);
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<UiHit>& hits) {
    // Of two that tie, the one enabled later is drawn later.
    auto& frontToBack = runtime::Immortal<std::vector<Canvas*>>();
    frontToBack.clear();
    ActiveList<Canvas>::ForEach([&](Canvas& canvas) {
        // Fitted before it is ranked, because Frontness reads the root's position.
        canvas.Fit();
        const auto isNotInFront = [own = Frontness(canvas)](const Canvas* other) { return Frontness(*other) <= own; };
        // Inserts before the first canvas that is not in front of this one, which keeps the list
        // sorted. The `<=` puts a newcomer ahead of its equals.
        frontToBack.insert(std::ranges::find_if(frontToBack, isNotInFront), &canvas);
    });

    hits.clear();
    for (Canvas* canvas : frontToBack) canvas->AddHits(screenPoint, hits);
}

void Canvas::AddHits(Vector2 screenPoint, std::vector<UiHit>& hits) {
    Camera* through = EventCamera();
    if (EffectiveMode() != CanvasMode::Overlay) {
        // A camera that is off or draws into a texture shows nothing at this screen point.
        const bool showsOnScreen = through && through->IsActiveAndEnabled() && !through->targetTexture;
        if (!showsOnScreen || !Rect{0, 0, 1, 1}.Contains(through->ScreenToViewportPoint(screenPoint))) return;
    }
    const auto inCanvas = GetNode().GetOrAddComponent<UiRect>()->ScreenToLocal(screenPoint, through);

    // Collected afresh, since the tree may have changed since the last drawing. The batch keeps
    // its own pieces and is not affected.
    Collect();
    for (const auto& [graphic, scope] : mGraphics | std::views::reverse) {
        if (!graphic->raycastTarget || !scope.blocksRaycasts) continue;
        // The clip is in canvas space, hence the separate point. If the canvas has no such point,
        // clipped graphics are not hit.
        if (scope.clip && !(inCanvas && scope.clip->Contains(*inCanvas))) continue;
        const auto local = graphic->GetRect().ScreenToLocal(screenPoint, through);
        // The rectangle decides, whatever part of it the mesh covers.
        if (local && graphic->GetRect().LocalRect().Contains(*local)) hits.push_back({graphic->GetNode(), through});
    }
}

void CanvasScaler::Describe(runtime::TypeBuilder<CanvasScaler>& type) {
    // `match` is a property so that a value from outside passes through SetMatch, which clamps it
    // and refits the canvas.
    type.Base<Component>()
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("worldPixelsPerUnit", &CanvasScaler::worldPixelsPerUnit)
        .Property("match", &CanvasScaler::Match, &CanvasScaler::SetMatch);
}

float CanvasScaler::FactorFor(Vector2 pixels) const {
    // A geometric mean, so that twice as wide and half as high comes out as 1.
    const Vector2 ratio = glm::max(pixels, 1.0F) / glm::max(referenceResolution, 1.0F);
    // For 3840 x 1080 pixels and a reference of 1920 x 1080 the ratios are 2 and 1: match 0 gives
    // 2, match 1 gives 1, and 0.5 gives about 1.41.
    return std::pow(ratio.x, 1 - mMatch) * std::pow(ratio.y, mMatch);
}

void CanvasScaler::SetMatch(float match) {
    mMatch = Clamp01(match);
    RefitCanvas();
}

void CanvasScaler::RefitCanvas() const {
    const auto canvas = GetNode().GetComponent<Canvas>();
    // A canvas that is not enabled yet is left alone, as it fits itself in OnEnabled.
    if (canvas && canvas->IsActiveAndEnabled()) canvas->Fit();
}

}  // namespace engine
