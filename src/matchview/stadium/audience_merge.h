#pragma once

#include "engine/render/mesh.h"
#include "matchview/stadium/audience.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Game {

/// Turns the stand of sprites under it into one mesh, which a copy of the stand under the parent's
/// "Audience_Mesh_Show" draws; each quad takes its figure's cell through its texture coordinates. The sprites stay as
/// they are.
class DreyAudienceAutoMerge : public DreyAudienceBase {
public:
    static constexpr std::string_view kHolderName = "Audience_Mesh_Show";

    static void Describe(runtime::TypeBuilder<DreyAudienceAutoMerge>& type);

    std::shared_ptr<engine::Material> meshMaterial;
    float texWidth = 11;
    float texHeight = 5;
    int texRowNum = 4;
    int texLineNum = 16;
    float updateChangeTime = 0.4F;

    /// The quad of a figure that shows cell `cell`; none for a cell outside the grid.
    [[nodiscard]] std::optional<engine::MeshData> CreateQuad(int cell) const;

    [[nodiscard]] const engine::Ref<engine::MeshRenderer>& MergedRenderer() const { return _mergeMeshRen; }

protected:
    void OnStarted() override;

private:
    void OnFrame() override;
    void Merge();

    float _texRTWidth = 0;
    float _texRTHeight = 0;
    engine::Ref<engine::MeshRenderer> _mergeMeshRen;
};

/// Merges the meshes of every stand under it into "Merge_All_Mesh", at the top of the scene, with a DreyAudience of
/// its own, then switches itself off; it does so when it starts, so a disabled one waits until it is enabled.
class DreyAudienceMergeMesh : public DreyAudienceBase {
public:
    static void Describe(runtime::TypeBuilder<DreyAudienceMergeMesh>& type);

protected:
    void OnStarted() override;
};

}  // namespace Game
