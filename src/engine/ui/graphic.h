#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;

/// Something that a canvas draws and the pointer can hit: by itself, a plain rectangle. It adds a UiRect if its node
/// has none. Its mesh is rebuilt after the frame's updates, and only if it was marked dirty or its rectangle changed.
/// A subclass that overrides OnCreated or OnEnabled must call this class's.
class Graphic : public Component {
public:
    static void Describe(runtime::TypeBuilder<Graphic>& type);

    /// Rebuilds the meshes of all enabled graphics that are dirty, now.
    static void RebuildDirty();

    /// Has the graphics of `node` rebuilt, without calling any of their own code.
    static void InvalidateAllOn(const Node& node);

    [[nodiscard]] UiRect& GetRect() const;

    /// The nearest enabled one on the node or above; null if there is none.
    [[nodiscard]] Canvas* GetCanvas() const;

    [[nodiscard]] const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color) { Change(mColor, color); }

    /// `material`, or else the shared default.
    [[nodiscard]] const std::shared_ptr<Material>& EffectiveMaterial() const;

    /// Null leaves the material's own "_MainTex".
    [[nodiscard]] virtual const Texture* MainTexture() const { return nullptr; }

    virtual void SetVerticesDirty() { Invalidate(); }

    /// As last built, with the effects applied.
    [[nodiscard]] const UiMesh& BuiltMesh() const { return mMesh; }

    /// New with every build of any graphic.
    [[nodiscard]] std::uint64_t MeshVersion() const { return mVersion; }

    /// In a pixel-perfect canvas, moved to the nearest corner between pixels; elsewhere unchanged.
    [[nodiscard]] Vector2 PixelAdjustedPoint(Vector2 point) const;
    [[nodiscard]] Rect PixelAdjustedRect() const;

    /// None for the default. A change shows in the next frame without further ado.
    std::shared_ptr<Material> material;
    bool raycastTarget = true;

    /// Multiplies the colours without a rebuild; a Selectable shows its state with it.
    Color tint = kWhite;

protected:
    /// Fills the mesh, which arrives empty.
    virtual void BuildMesh(UiMesh& mesh);

    void OnCreated() override;
    void OnEnabled() override { SetVerticesDirty(); }
    void OnParentChanged(Keep /*kept*/) override { Invalidate(); }

    /// For the setter of anything that the mesh depends on.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetVerticesDirty();
    }

    /// Gives the rectangle this size, with both anchors at the lower one.
    void ResizeTo(Vector2 size);

private:
    void Invalidate();
    void Rebuild();

    Color mColor = kWhite;
    UiMesh mMesh;
    std::uint64_t mVersion = 0;
    bool mQueued = false;
    mutable Ref<UiRect> mRect;
};

/// Changes the mesh of the graphic on its node after each build, in the order of the components, while it is enabled.
/// A subclass that overrides OnEnabled or OnDisabled must call this class's.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

    /// Call it after changing one of the effect's settings.
    void SetDirty() const { Graphic::InvalidateAllOn(GetNode()); }

protected:
    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }
};

}  // namespace engine
