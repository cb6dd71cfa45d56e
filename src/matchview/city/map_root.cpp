/*
 * Keeps one shared root node for the map's objects, and scales single buildings along with their
 * rings. MapRoot's static methods work through the node that OnCreated stored, so objects added
 * before that get no parent.
 */
#include "matchview/city/map_root.h"

#include "runtime/type_builder.h"

namespace Game {

void MapRoot::Describe(runtime::TypeBuilder<MapRoot>& type) { type.Base<engine::Component>(); }

void MapRoot::OnCreated() {
    if (go) return;
    go = &GetNode();
    trans = &GetNode();
}

void MapRoot::SetRotation(const engine::Vector3& degrees) {
    if (trans) trans->SetLocalEulerAngles(degrees);
}

engine::Ref<engine::Node> MapRoot::AddMapObject(std::string name) {
    const auto node = engine::Node::Create(std::move(name));
    if (trans) node->SetParent(trans, engine::Keep::LocalPlacement);
    return node;
}

void MapScalableObject::Describe(runtime::TypeBuilder<MapScalableObject>& type) {
    type.Base<engine::Component>()
        .Field("centerModel", &MapScalableObject::centerModel)
        .Field("aroundContainer", &MapScalableObject::aroundContainer)
        .Field("aroundModels", &MapScalableObject::aroundModels);
}

// Resizes only when the scale differs from the last one, which makes repeated calls cheap. A size
// is the product of both scales: 1.5 × 2 = 3.
void MapScalableObject::UpdateState(float scale, bool aroundVisible) {
    if (scale != _lastScale) {
        _lastScale = scale;
        const float size = worldMapBuildingScale * scale;
        if (centerModel) centerModel->SetLocalScale(engine::Vector3(size));
        if (aroundVisible) ScaleRing(scale);
    }
    if (aroundContainer && aroundContainer->ActiveSelf() != aroundVisible) {
        aroundContainer->SetActive(aroundVisible);
        // A hidden ring isn't resized with the centre. If the scale went from 1 to 3 meanwhile,
        // the ring catches up here.
        if (aroundVisible) ScaleRing(scale);
    }
}

void MapScalableObject::ScaleRing(float scale) {
    const float size = worldMapBuildingScale * scale;
    for (const auto& model : aroundModels) {
        if (model) model->SetLocalScale(engine::Vector3(size));
    }
}

}  // namespace Game
