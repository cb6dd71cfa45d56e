#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace Game {

/// A node of a scene, with the number by which code asks for it.
struct SceneNodeIndex {
    static void Describe(runtime::TypeBuilder<SceneNodeIndex>& type);

    SceneNodeIndex() = default;
    SceneNodeIndex(std::int32_t nodeId, engine::Ref<engine::Node> node) : id(nodeId), sceneNode(node) {}

    std::int32_t id = 0;
    engine::Ref<engine::Node> sceneNode;
};

/// Gives out the nodes that a scene file lists, by number or by name. Main thread only.
class SceneNodeContainer : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<SceneNodeContainer>& type);

    /// Null for an unknown number; a later record of a number replaces an earlier one.
    [[nodiscard]] engine::Ref<engine::Node> Get(std::int32_t id);

    /// The first listed node of that name that still exists.
    [[nodiscard]] engine::Ref<engine::Node> Get(std::string_view name) const;

    /// Null for an unknown number, a destroyed node, or one without a `T`.
    template <class T>
    [[nodiscard]] engine::Ref<T> Get(std::int32_t id) {
        const auto* record = Find(id);
        if (!record || !record->sceneNode) return nullptr;
        return record->sceneNode->GetComponent<T>();
    }

    std::vector<SceneNodeIndex> objectArray;

protected:
    /// A container whose list is filled after it was created indexes it when first asked.
    void OnCreated() override {
        if (!objectArray.empty()) Index();
    }

private:
    void Index();
    [[nodiscard]] const SceneNodeIndex* Find(std::int32_t id);

    std::optional<std::unordered_map<std::int32_t, SceneNodeIndex>> _objectIndexDic;
};

}  // namespace Game
