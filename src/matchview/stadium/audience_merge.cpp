/*
 * Reduces a crowd of sprites to meshes in two stages. On starting, DreyAudienceAutoMerge bakes its
 * stand into one mesh and hangs it on a copy under a holder that stands with the same parent
 * share. The holder carries a disabled DreyAudienceMergeMesh; once enabled and started, it joins
 * the copies into a single mesh at the top of the scene. Until then each DreyAudienceAutoMerge
 * feeds the picture to its own copy, and afterwards a DreyAudience feeds the joined one.
 */
#include "matchview/stadium/audience_merge.h"

#include "engine/render/renderer.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

constexpr std::string_view kMergedMeshName = "MergeMesh";
constexpr std::string_view kMergedStandsName = "Merge_All_Mesh";

}  // namespace

void DreyAudienceAutoMerge::Describe(runtime::TypeBuilder<DreyAudienceAutoMerge>& type) {
    type.Base<engine::Component>()
        .Field("audienceCamera", &DreyAudienceAutoMerge::audienceCamera)
        .Field("meshMaterial", &DreyAudienceAutoMerge::meshMaterial)
        .Field("texWidth", &DreyAudienceAutoMerge::texWidth)
        .Field("texHeight", &DreyAudienceAutoMerge::texHeight)
        .Field("texRowNum", &DreyAudienceAutoMerge::texRowNum)
        .Field("texLineNum", &DreyAudienceAutoMerge::texLineNum)
        .Field("updateChangeTime", &DreyAudienceAutoMerge::updateChangeTime);
}

void DreyAudienceAutoMerge::OnStarted() { Merge(); }

std::optional<engine::MeshData> DreyAudienceAutoMerge::CreateQuad(int cell) const {
    // Rejects an empty grid as well, before anything is used as a divisor.
    if (cell < 0 || cell > texRowNum * texLineNum - 1 || texLineNum <= 0 || texRowNum <= 0) return std::nullopt;
    const float width = 1.0F / static_cast<float>(texLineNum);
    const float height = 1.0F / static_cast<float>(texRowNum);
    // Cell 18 in a grid of 4 by 16 lies in row 1, column 2: u runs from 0.125 to 0.1875 and v from
    // 0.25 to 0.5.
    const int row = cell / texLineNum;
    const float u = static_cast<float>(cell % texLineNum) / static_cast<float>(texLineNum);
    const float v = static_cast<float>(row) / static_cast<float>(texRowNum);
    engine::MeshData quad;
    // The node's origin is the quad's corner, matching the sprite's pivot of {0, 0} in
    // RefreshPicture.
    quad.positions = {{0, 0, 0}, {texWidth, 0, 0}, {texWidth, texHeight, 0}, {0, texHeight, 0}};
    quad.uv = {{u, v}, {u + width, v}, {u + width, v + height}, {u, v + height}};
    // Two triangles along the diagonal from 1 to 3, wound the same way, so that the recalculated
    // normals agree.
    quad.indices = {0, 3, 1, 1, 3, 2};
    quad.RecalculateNormals();
    quad.RecalculateTangents();
    return quad;
}

void DreyAudienceAutoMerge::Merge() {
    if (!meshMaterial) return;
    _texRTWidth = 1.0F / static_cast<float>(texLineNum);
    _texRTHeight = 1.0F / static_cast<float>(texRowNum);
    auto& stand = GetNode();
    engine::MeshData merged;
    const auto figures = stand.GetComponentsInChildren<engine::SpriteRenderer>();
    // Appended from last to first, so the first figure found comes last in the mesh's index order.
    for (auto figure = figures.rbegin(); figure != figures.rend(); ++figure) {
        if (!*figure) continue;
        const auto& node = (*figure)->GetNode();
        // A name without a cell falls back to cell 0, while a cell outside the grid gives no quad
        // and the figure is left out.
        if (const auto quad = CreateQuad(CellOfName(node.Name()).value_or(0))) {
            // Uses the figure's own local placement, which is relative to its parent node, so the
            // figures are expected directly under the stand.
            merged.Append(*quad, engine::Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale()));
        }
    }

    const auto parent = stand.Parent();
    // The first stand to get here creates the holder, and later ones with the same parent find it.
    // A stand without a parent makes a holder of its own.
    auto holder = parent ? parent->Find(kHolderName) : engine::Ref<engine::Node>();
    if (!holder) {
        holder = engine::Node::Create(std::string(kHolderName), parent);
        // Cancels the parent's position: a parent at x = 10 puts the holder at x = -10.
        holder->SetLocalPlacement(parent ? -parent->LocalPosition() : engine::Vector3(0), {}, engine::Vector3(1));
        const auto mergeAll = holder->AddComponent<DreyAudienceMergeMesh>();
        // Disabled so that it does not start, and merge, before the other stands have added their
        // copies.
        mergeAll->SetEnabled(false);
        mergeAll->audienceCamera = audienceCamera;
    }
    const auto copy = engine::Node::Create(stand.Name(), holder);
    // Takes the holder's offset out again: with the holder at x = -10, a stand at x = 3 gives a
    // copy at x = 13, which is 3 relative to the parent, where the stand is.
    copy->SetLocalPlacement(stand.LocalPosition() - holder->LocalPosition(), stand.LocalRotation(), stand.LocalScale());
    _mergeMeshRen = copy->AddComponent<engine::MeshRenderer>();
    _mergeMeshRen->mesh = std::make_shared<engine::Mesh>(std::move(merged));
    _mergeMeshRen->mesh->SetName(std::string(kMergedMeshName));
    _mergeMeshRen->SetSharedMaterial(meshMaterial);
}

void DreyAudienceAutoMerge::OnFrame() {
    const bool first = !mMainTextureSet;
    // Bound once, after the first copy; the cells are already in the mesh's texture coordinates,
    // so the shared values suffice for the whole stand.
    if (RefreshPicture(updateChangeTime) && first && _mergeMeshRen) _mergeMeshRen->propertyBlock = _matPreBlock;
}

void DreyAudienceMergeMesh::Describe(runtime::TypeBuilder<DreyAudienceMergeMesh>& type) {
    type.Base<engine::Component>().Field("audienceCamera", &DreyAudienceMergeMesh::audienceCamera);
}

void DreyAudienceMergeMesh::OnStarted() {
    engine::MeshData merged;
    std::shared_ptr<engine::Material> material;
    for (const auto& renderer : GetNode().GetComponentsInChildren<engine::MeshRenderer>(engine::Inactive::Include)) {
        if (!renderer || !renderer->mesh) continue;
        // Each mesh goes where its own node puts it.
        merged.Append(renderer->mesh->Data(), renderer->GetNode().LocalToWorld());
        // One renderer draws the joined mesh with one material: the last one found applies to all
        // the stands.
        if (const auto own = renderer->SharedMaterial()) material = own;
    }
    const auto all = engine::Node::Create(std::string(kMergedStandsName));
    const auto renderer = all->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::make_shared<engine::Mesh>(std::move(merged));
    renderer->mesh->SetName(std::string(kMergedMeshName));
    renderer->castsShadows = false;
    if (material) renderer->SetSharedMaterial(material);
    // Added after the mesh renderer, because DreyAudience collects its renderers once, in Init.
    // Should it step before the camera is assigned, it copies nothing and tries again after its
    // interval.
    all->AddComponent<DreyAudience>()->audienceCamera = audienceCamera;
    // Hides the separate copies, which the joined mesh now replaces.
    GetNode().SetActive(false);
}

}  // namespace Game
