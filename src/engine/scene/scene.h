#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

enum class SceneMode {
    Single,    ///< Unloads every other scene first.
    Additive,  ///< Joins the loaded ones.
};

/// A group of top nodes that come and go together. The engine owns the scenes; destroying one unloads it.
class Scene final : public Object {
public:
    /// A new, empty scene. A single one becomes the active scene.
    static Scene& Open(std::string name, SceneMode mode);

    /// Where new nodes go: the oldest loaded scene, or an empty one if there is none.
    [[nodiscard]] static Scene& Active();

    /// The scene that no load unloads.
    [[nodiscard]] static Scene& Persistent();

    /// Oldest first, and the persistent one last.
    [[nodiscard]] static std::vector<Ref<Scene>> All();

    /// Null if no loaded scene has that name.
    [[nodiscard]] static Ref<Scene> Find(std::string_view name);

    using Object::Object;

    /// Any change of the top nodes invalidates the view.
    [[nodiscard]] std::span<Node* const> Roots() const { return mRoots; }

    /// Moves top nodes or detached ones here. All of them have arrived before the first hook runs.
    void Adopt(std::span<const Ref<Node>> roots);

private:
    friend Node;

    void Dismantle() override;

    std::vector<Node*> mRoots;
};

/// Keeps the node's whole tree across scene loads.
void KeepAcrossScenes(Node& node);

/// The first active node of that name, in any scene. "a/b" is a "b" under an "a"; a leading "/" ties "a" to the top.
[[nodiscard]] Ref<Node> FindNode(std::string_view path);

/// Among the active nodes.
[[nodiscard]] Ref<Node> FindNodeWithTag(std::string_view tag);

/// Every `T` on an active node.
template <class T>
[[nodiscard]] std::vector<Ref<T>> FindAllComponents() {
    std::vector<Ref<T>> found;
    for (const auto& scene : Scene::All()) {
        for (auto* root : scene->Roots()) {
            if (root->ActiveSelf())
                root->ForEachNode([&](Node& node) { node.AppendComponents(found); }, Inactive::Skip);
        }
    }
    return found;
}

/// Hands `text` to the OnMessage of the components of the node that FindNode gives for `nodeName`, in the next frame.
/// Any thread may send. A missing node or operation is logged.
void SendMessage(std::string nodeName, std::string operation, std::string text);

}  // namespace engine
