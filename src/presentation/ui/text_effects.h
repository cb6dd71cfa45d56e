#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"

namespace Game {

/// Colours a graphic from `BottomColor` at its lowest vertex to `TopColor` at its highest.
class Gradient : public engine::MeshEffect {
public:
    static void Describe(runtime::TypeBuilder<Gradient>& type);

    void ModifyMesh(engine::UiMesh& mesh) override;

    engine::Color32 TopColor{255, 255, 255, 255};
    engine::Color32 BottomColor{0, 0, 0, 255};
};

/// A label that lays its own mesh out, on whole pixels where it can, and that can hand an outline shader the far
/// corner of each glyph's picture as its second texture coordinate.
class WText : public engine::Text {
public:
    static void Describe(runtime::TypeBuilder<WText>& type);

    bool OpenOutLine = false;

protected:
    void BuildMesh(engine::UiMesh& mesh) override;

private:
    std::array<engine::UiVertex, 4> m_TempVerts{};
};

}  // namespace Game
