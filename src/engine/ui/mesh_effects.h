#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Lays a copy of the graphic in one colour behind it.
class Shadow : public MeshEffect {
public:
    static void Describe(runtime::TypeBuilder<Shadow>& type);

    [[nodiscard]] const Color& EffectColor() const { return mColor; }
    void SetEffectColor(const Color& color);

    /// How far the copy is moved.
    [[nodiscard]] Vector2 Distance() const { return mDistance; }
    void SetDistance(Vector2 distance);

    /// Whether the copy fades with the graphic.
    [[nodiscard]] bool UsesGraphicAlpha() const { return mUsesGraphicAlpha; }
    void SetUsesGraphicAlpha(bool uses);

    void ModifyMesh(UiMesh& mesh) override;

protected:
    void AddCopiesBehind(UiMesh& mesh, std::initializer_list<Vector2> offsets) const;

private:
    Color mColor{0, 0, 0, 0.5F};
    Vector2 mDistance{1, -1};
    bool mUsesGraphicAlpha = true;
};

/// A shadow toward each of the four corners.
class Outline : public Shadow {
public:
    void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace engine
