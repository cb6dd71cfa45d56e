/*
 * Rebuilds the meshes of graphics that have changed. Invalidate queues an enabled graphic, and
 * `mQueued` keeps it from waiting twice. RebuildDirty takes the queue in rounds, and Rebuild makes
 * each mesh, lets the effects of the node change it and gives it a new version.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "runtime/log.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

/// A build may dirty other graphics, as a text does that places pictures; one that always dirties itself must not hang.
constexpr int kRoundsOfBuilding = 4;

struct Builds {
    std::vector<Ref<Graphic>> waiting;
    std::vector<Ref<Graphic>> running;
    std::uint64_t count = 0;
};

}  // namespace

void Graphic::Describe(runtime::TypeBuilder<Graphic>& type) {
    type.Base<Component>()
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Field("material", &Graphic::material)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::RebuildDirty() {
    auto& builds = runtime::Immortal<Builds>();
    // A call from within a build returns, as the loop below is still walking `running`.
    if (!builds.running.empty()) return;
    for (int round = 0; round < kRoundsOfBuilding && !builds.waiting.empty(); ++round) {
        // Graphics dirtied during the round go to the other vector, so the loop is not disturbed.
        // What is left after the last round waits for the next call.
        builds.running.swap(builds.waiting);
        for (const auto& graphic : builds.running) {
            if (graphic) graphic->Rebuild();
        }
        builds.running.clear();
    }
}

void Graphic::InvalidateAllOn(const Node& node) {
    for (const auto& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->Invalidate();
    }
}

void Graphic::OnCreated() {
    Canvas::UpdateEveryFrame();
    mRect = GetNode().GetOrAddComponent<UiRect>();
}

UiRect& Graphic::GetRect() const {
    if (!mRect) mRect = GetNode().GetOrAddComponent<UiRect>();
    return *mRect;
}

Canvas* Graphic::GetCanvas() const { return Canvas::Around(GetNode()); }

const std::shared_ptr<Material>& Graphic::EffectiveMaterial() const {
    return material && material->IsAlive() ? material : Material::Default(shaders::kInterface);
}

Vector2 Graphic::PixelAdjustedPoint(Vector2 point) const {
    const Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->Root().pixelPerfect) return point;

    const Camera* camera = canvas->EventCamera();
    const Vector3 world = GetNode().TransformPoint({point, 0});
    // Without a camera, world coordinates are taken as pixels. The point is rounded on the screen
    // and brought back, so an edge at pixel 10.4 moves to 10.
    const Vector2 onScreen = camera ? camera->WorldToScreenPoint(world) : world;
    return GetRect().ScreenToLocal(glm::round(onScreen), camera).value_or(point);
}

Rect Graphic::PixelAdjustedRect() const {
    const Rect rect = GetRect().LocalRect();
    return Rect::FromMinMax(PixelAdjustedPoint(rect.Min()), PixelAdjustedPoint(rect.Max()));
}

void Graphic::BuildMesh(UiMesh& mesh) { mesh.AddQuad(PixelAdjustedRect(), {0, 0, 1, 1}, mColor); }

void Graphic::ResizeTo(Vector2 size) {
    // With both anchors in one place, the parent's size adds nothing and the size delta is the
    // whole size.
    GetRect().SetAnchorMax(GetRect().AnchorMin());
    GetRect().SetSizeDelta(size);
}

void Graphic::Invalidate() {
    // The flag is only set for an enabled graphic; a disabled one would otherwise be marked
    // without being in the queue.
    if (IsActiveAndEnabled() && !std::exchange(mQueued, true)) runtime::Immortal<Builds>().waiting.emplace_back(this);
}

void Graphic::Rebuild() {
    // Cleared before the build, so that a graphic dirtied by its own build is queued for the next
    // round.
    mQueued = false;
    if (!IsActiveAndEnabled()) return;
    // All graphics draw from one count, so no two builds get the same version.
    mVersion = ++runtime::Immortal<Builds>().count;
    mMesh.Clear();

    const bool built = runtime::Guarded([this] {
        // A negative size counts as built, with an empty mesh.
        if (GetRect().Size().x < 0 || GetRect().Size().y < 0) return;
        BuildMesh(mMesh);
        for (const auto& effect : GetNode().GetComponents<MeshEffect>()) {
            if (effect && effect->IsActiveAndEnabled()) effect->ModifyMesh(mMesh);
        }
        if (!mMesh.IsValid()) throw runtime::RangeError("The mesh of '" + Name() + "' has an index without a vertex.");
    });
    // A build that threw may have left half a mesh, so nothing is kept of it.
    if (!built) mMesh.Clear();
}

}  // namespace engine
