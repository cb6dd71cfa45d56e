#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// For a component that wants to know when the renderer on its own node comes into some camera's view, or leaves the
/// last one. The calls come after the frame is drawn.
class VisibilityListener {
public:
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;

protected:
    ~VisibilityListener() = default;
};

/// The scene's baked light, which renderers name by index.
[[nodiscard]] std::vector<std::shared_ptr<Texture2D>>& Lightmaps();

/// Draws some geometry at its node, once with each of its materials, in their order.
///
/// A subclass gives WorldBounds and Geometry. One that builds its triangles itself keeps a Mesh and refills it through
/// Mesh::Edit: in Geometry if they have to face the camera, else whenever they change.
class Renderer : public Drawable {
public:
    static void Describe(runtime::TypeBuilder<Renderer>& type);

    /// The first material, which other renderers may use too; none if there is none or it was destroyed.
    [[nodiscard]] std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// The first material, which on the first call is replaced by a copy for this renderer alone.
    [[nodiscard]] std::shared_ptr<Material> OwnMaterial();

    [[nodiscard]] virtual Bounds WorldBounds() const = 0;

    void Submit(const Viewer& viewer, DrawQueue& queue) final;
    void SubmitShadow(const Viewer& light, const Material& caster, DrawQueue& queue) final;
    void FinishFrame() final;

    std::vector<std::shared_ptr<Material>> materials;

    /// Holds over the values of all the materials.
    PropertyBlock propertyBlock;

    /// Among transparent things, a higher one is drawn later.
    int sortingOrder = 0;

    /// Only an opaque first material blocks the light.
    bool castsShadows = true;

    /// An index into Lightmaps, and the scale and offset that take the mesh's `uv2` into it.
    int lightmapIndex = -1;
    Vector4 lightmapTiling{1, 1, 0, 0};

protected:
    /// Fills in the mesh and, as needed, the model matrix, pose and main texture. Without a mesh nothing is drawn.
    virtual void Geometry(const Viewer& viewer, Draw& draw) = 0;

    /// Hands over the draw for one material.
    virtual void Enqueue(const Draw& draw, DrawOrder order, DrawQueue& queue) { queue.Add(draw, order); }

    void OnDisabled() override;

private:
    [[nodiscard]] const Texture* Lightmap() const;
    void SetVisible(bool visible);

    std::weak_ptr<Material> mOwnMaterial;
    bool mSeen = false;
    bool mVisible = false;
};

/// Draws a mesh as it is.
class MeshRenderer : public Renderer {
public:
    static void Describe(runtime::TypeBuilder<MeshRenderer>& type);

    [[nodiscard]] Bounds WorldBounds() const override;

    std::shared_ptr<Mesh> mesh;

protected:
    void Geometry(const Viewer& viewer, Draw& draw) override;
};

}  // namespace engine
