#include "boot/startup/scene_node_container.h"

#include "runtime/type_builder.h"

namespace Game {

void SceneNodeIndex::Describe(runtime::TypeBuilder<SceneNodeIndex>& type) {
    type.Constructor<>().Field("id", &SceneNodeIndex::id).Field("sceneNode", &SceneNodeIndex::sceneNode);
}

void SceneNodeContainer::Describe(runtime::TypeBuilder<SceneNodeContainer>& type) {
    type.Base<engine::Component>().Field("objectArray", &SceneNodeContainer::objectArray);
}

engine::Ref<engine::Node> SceneNodeContainer::Get(std::int32_t id) {
    const auto* record = Find(id);
    return record ? record->sceneNode : nullptr;
}

engine::Ref<engine::Node> SceneNodeContainer::Get(std::string_view name) const {
    for (const auto& record : objectArray) {
        if (record.sceneNode && record.sceneNode->Name() == name) return record.sceneNode;
    }
    return nullptr;
}

void SceneNodeContainer::Index() {
    auto& index = _objectIndexDic.emplace();
    index.reserve(objectArray.size());
    for (const auto& record : objectArray) index.insert_or_assign(record.id, record);
}

const SceneNodeIndex* SceneNodeContainer::Find(std::int32_t id) {
    if (!_objectIndexDic) Index();
    const auto found = _objectIndexDic->find(id);
    return found == _objectIndexDic->end() ? nullptr : &found->second;
}

}  // namespace Game
