/*
 * Adds shadow materials to a node's renderers and keeps them supplied with the light's direction
 * and the ground height. OnStarted finds the light and makes the copies; listMat shares them with
 * the renderers, so what OnFrame sets there reaches what is drawn. Without a light, OnStarted adds
 * no copies and OnFrame returns at once.
 */
#include "presentation/render_features/planar_shadow.h"

#include "engine/render/renderer.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "runtime/type_builder.h"

namespace CP_PlanarShadow {
namespace {

const engine::Quaternion& QuarterTurn() {
    static const engine::Quaternion turn = engine::Euler({0, 90, 0});
    return turn;
}

}  // namespace

void PlanarShadow::Describe(runtime::TypeBuilder<PlanarShadow>& type) {
    type.Base<engine::Component>()
        .Field("lightMain", &PlanarShadow::lightMain)
        .Field("shadowFalloff", &PlanarShadow::shadowFalloff)
        .Field("ShadowInvLen", &PlanarShadow::ShadowInvLen)
        .Field("shadowPlanHeightFix", &PlanarShadow::shadowPlanHeightFix)
        .Field("shadowPlanVector", &PlanarShadow::shadowPlanVector)
        .Field("shadowFadeParams", &PlanarShadow::shadowFadeParams)
        .Field("shadowColor", &PlanarShadow::shadowColor)
        .Field("ShadowMat", &PlanarShadow::ShadowMat)
        .Field("ShadowCount", &PlanarShadow::ShadowCount);
}

void PlanarShadow::OnStarted() {
    // The tag decides: a light set in the field beforehand is replaced, or cleared if no node has
    // the tag.
    const auto lightNode = engine::FindNodeWithTag("MainLight");
    lightMain = lightNode ? lightNode->GetComponent<engine::Light>() : nullptr;
    if (!lightMain) return;
    listMat.clear();

    std::vector<engine::Ref<engine::Renderer>> renderers;
    // The first skinned renderer found is used alone; mesh renderers count only when there is
    // none. Inactive nodes are included, so parts shown later already have their shadow.
    if (const auto skinned = GetNode().GetComponentInChildren<engine::SkinnedRenderer>(engine::Inactive::Include)) {
        renderers.emplace_back(skinned);
    } else {
        for (const auto& mesh : GetNode().GetComponentsInChildren<engine::MeshRenderer>(engine::Inactive::Include)) {
            renderers.emplace_back(mesh);
        }
    }
    for (const auto& renderer : renderers) {
        for (int copy = 0; copy < ShadowCount && ShadowMat; ++copy) {
            // Each needs a copy of its own, since the copies get different directions; ShadowMat
            // itself stays unchanged. Two mesh renderers with a ShadowCount of 3 make six copies.
            auto shadow = ShadowMat->Copy();
            listMat.push_back(shadow);
            renderer->materials.push_back(std::move(shadow));
        }
    }
}

void PlanarShadow::OnFrame() {
    if (!lightMain) return;
    const engine::Vector3 position = GetNode().Position();
    const engine::Vector4 worldPos(position, 0);
    // The plane follows the node: at a height of 3 with the default fix of 0.02 it lies at 3.02,
    // just above the ground, so that the shadow does not coincide with it.
    shadowPlanVector.w = position.y + shadowPlanHeightFix;
    engine::Vector3 direction = lightMain->GetNode().Forward();
    for (const auto& material : listMat) {
        if (!material || !material->IsAlive()) continue;
        // The turn comes before the use and carries over to the next material: for one renderer
        // with two copies the angles are 90° and 180°. Turning about the up axis leaves the
        // light's downward slope as it is.
        direction = QuarterTurn() * direction;
        material->SetVector("_WorldPos", worldPos);
        material->SetVector("_ShadowProjDir", engine::Vector4(direction, 0));
        material->SetVector("_ShadowPlane", shadowPlanVector);
        material->SetVector("_ShadowFadeParams", shadowFadeParams);
        material->SetFloat("_ShadowFalloff", shadowFalloff);
        material->SetFloat("_ShadowInvLen", ShadowInvLen);
        material->SetColor("_ShadowColor", shadowColor);
    }
}

}  // namespace CP_PlanarShadow
