/*
 * Turns renderers into draws for cameras and lights, and tells listeners when a renderer comes
 * into view or leaves it. Submit drops what the viewer cannot see, has the subclass fill in the
 * geometry and queues one draw for each material, while SubmitShadow queues a single draw with the
 * light's caster material. FinishFrame belongs after the frame's Submit calls, because it turns
 * the mSeen flag that they set into visibility.
 */
#include "engine/render/renderer.h"

#include "engine/math/values.h"
#include "engine/scene/node.h"
#include "runtime/log.h"
#include "runtime/type_builder.h"

namespace engine {

std::vector<std::shared_ptr<Texture2D>>& Lightmaps() {
    struct Shared {
        std::vector<std::shared_ptr<Texture2D>> lightmaps;
    };
    return runtime::Immortal<Shared>().lightmaps;
}

void Renderer::Describe(runtime::TypeBuilder<Renderer>& type) {
    type.Base<Component>()
        .Field("materials", &Renderer::materials)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("castsShadows", &Renderer::castsShadows)
        .Field("lightmapIndex", &Renderer::lightmapIndex)
        .Field("lightmapTiling", &Renderer::lightmapTiling);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials.empty() || !materials[0] || !materials[0]->IsAlive() ? nullptr : materials[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials[0] = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    const auto current = SharedMaterial();
    // The copy is known by a weak pointer and counts only while it is still the first material.
    // Once another one is set, the next call copies that.
    if (!current || current == mOwnMaterial.lock()) return current;
    mOwnMaterial = materials[0] = current->Copy();
    return materials[0];
}

const Texture* Renderer::Lightmap() const {
    const auto& lightmaps = Lightmaps();
    // The default index of -1 and any index past the end mean that there is no lightmap.
    const bool exists = lightmapIndex >= 0 && lightmapIndex < std::ssize(lightmaps);
    return exists ? lightmaps[static_cast<std::size_t>(lightmapIndex)].get() : nullptr;
}

void Renderer::Submit(const Viewer& viewer, DrawQueue& queue) {
    if (!viewer.SeesLayer(GetNode().Layer())) return;
    const Bounds bounds = WorldBounds();
    if (!viewer.frustum.Touches(bounds)) return;
    // One camera is enough to set this. SubmitShadow leaves it alone, so being seen by a light
    // does not count.
    mSeen = true;

    Draw draw{.overrides = propertyBlock.IsEmpty() ? nullptr : &propertyBlock,
              .lightmap = Lightmap(),
              .lightmapTiling = lightmapTiling};
    // The geometry is asked for once per viewer; between the draws only the material changes.
    Geometry(viewer, draw);
    for (const auto& material : materials) {
        if (!material) continue;
        draw.material = material.get();
        Enqueue(draw, {material->RenderQueue(), sortingOrder, viewer.DepthOf(bounds.center)}, queue);
    }
}

void Renderer::SubmitShadow(const Viewer& light, const Material& caster, DrawQueue& queue) {
    if (!castsShadows || !light.SeesLayer(GetNode().Layer())) return;
    const auto material = SharedMaterial();
    if (!material || material->GetShader()->Source().state.blend != BlendMode::Off) return;
    if (!light.frustum.Touches(WorldBounds())) return;

    Draw draw{.material = &caster};
    Geometry(light, draw);
    Enqueue(draw, {}, queue);
}

// The exchange also clears the flag, so each frame has to see the renderer anew.
void Renderer::FinishFrame() { SetVisible(std::exchange(mSeen, false)); }

void Renderer::OnDisabled() {
    Drawable::OnDisabled();
    // A sighting from before must not count if the renderer is enabled again before the next
    // FinishFrame.
    mSeen = false;
    SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
    // Only a change gets past this line: a renderer seen for ten frames in a row reports once.
    if (std::exchange(mVisible, visible) == visible) return;
    for (const auto& listener : GetNode().GetComponents<VisibilityListener>()) {
        if (!listener) continue;
        runtime::Guarded([&] { visible ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
    }
}

void MeshRenderer::Describe(runtime::TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(GetNode().LocalToWorld());
}

void MeshRenderer::Geometry(const Viewer& /*viewer*/, Draw& draw) {
    draw.mesh = mesh.get();
    draw.model = GetNode().LocalToWorld();
}

}  // namespace engine
