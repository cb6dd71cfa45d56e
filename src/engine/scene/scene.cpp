/*
 * Holds the loaded scenes and one persistent scene, and searches their active nodes by path or
 * tag. The first loaded scene is the active one, and new scenes are appended. Top nodes enter
 * through Adopt or Node's own linking, and leave in Dismantle when their scene is destroyed.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/component_driver.h"
#include "runtime/immortal.h"
#include "runtime/log.h"
#include "runtime/main_thread.h"

namespace engine {
namespace {

struct Scenes {
    std::vector<std::shared_ptr<Scene>> loaded;
    std::shared_ptr<Scene> persistent;
};

Scenes& TheScenes() { return runtime::Immortal<Scenes>(); }

/// Depth first over the active nodes, until `visit` returns true.
template <class Visit>
bool AnyActive(std::span<Node* const> nodes, Visit& visit) {
    return std::ranges::any_of(nodes, [&](Node* node) {
        return node->ActiveInHierarchy() && (visit(*node) || AnyActive(node->Children(), visit));
    });
}

template <class Matches>
Ref<Node> FirstActive(Matches matches) {
    Ref<Node> found;
    const auto visit = [&](Node& node) { return matches(node) && (found = node); };
    const auto search = [&](const auto& scene) { return scene && AnyActive(scene->Roots(), visit); };
    // The persistent scene comes last, so a match in a loaded scene wins.
    if (std::ranges::none_of(TheScenes().loaded, search)) search(TheScenes().persistent);
    return found;
}

// Compares from the end upwards. For "Body/Arm", node Arm leaves "Body/", and its parent must then
// match "Body". A leading slash demands a top node: "/Arm" fails for an Arm that has a parent.
bool EndsPath(const Node& node, std::string_view path) {
    if (!path.ends_with(node.Name())) return false;
    path.remove_suffix(node.Name().size());
    if (path.empty()) return true;
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    return path.empty() ? !node.Parent() : node.Parent() && EndsPath(*node.Parent(), path);
}

}  // namespace

Scene& Scene::Open(std::string name, SceneMode mode) {
    auto& loaded = TheScenes().loaded;
    // A copy, because destroying a scene erases it from `loaded`. The new scene is added first, so
    // hooks of the old ones find the list filled.
    const auto replaced = mode == SceneMode::Single ? loaded : decltype(Scenes::loaded)();
    const auto scene = loaded.emplace_back(std::make_shared<Scene>(std::move(name)));
    for (const auto& old : replaced) DestroyNow(old);
    return *scene;
}

Scene& Scene::Active() {
    const auto& loaded = TheScenes().loaded;
    return loaded.empty() ? Open("", SceneMode::Additive) : *loaded.front();
}

Scene& Scene::Persistent() {
    auto& persistent = TheScenes().persistent;
    // Destroying the persistent scene does not clear this pointer, so a dead one is replaced here.
    if (!persistent || !persistent->IsAlive()) persistent = std::make_shared<Scene>("Persistent");
    return *persistent;
}

std::vector<Ref<Scene>> Scene::All() {
    std::vector<Ref<Scene>> all(TheScenes().loaded.begin(), TheScenes().loaded.end());
    all.emplace_back(Persistent());
    return all;
}

Ref<Scene> Scene::Find(std::string_view name) {
    const auto& loaded = TheScenes().loaded;
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    return found == loaded.end() ? nullptr : *found;
}

void Scene::Adopt(std::span<const Ref<Node>> roots) {
    std::vector<Component*> affected;
    for (const auto& root : roots) {
        if (root->mScene != this) root->Relink(nullptr, this);
        // Activity is settled for all roots before any hook runs, so the hooks of the first root
        // see the others already active.
        root->SpreadActivity(affected);
    }
    Node::Synchronize(affected, 0);
}

void Scene::Dismantle() {
    std::erase_if(TheScenes().loaded, [this](const auto& scene) { return scene.get() == this; });
    // Repeats because hooks may add top nodes meanwhile. A node already being destroyed is skipped
    // by DestroyNow, so it has to be unlinked by hand or the loop would not end.
    while (!mRoots.empty()) {
        for (auto* root : std::vector(mRoots)) {
            if (root->mScene == this) DestroyNow(root);
            // Still here if its own destruction, further up the stack, is what unloads this scene.
            if (root->mScene == this) root->Relink(nullptr, nullptr);
        }
    }
}

void KeepAcrossScenes(Node& node) {
    const Ref<Node> root = node.Root();
    // The whole tree moves, not just `node`; one that is in no scene is left there.
    if (root->GetScene()) Scene::Persistent().Adopt({&root, 1});
}

Ref<Node> FindNode(std::string_view path) {
    return FirstActive([&](const Node& node) { return EndsPath(node, path); });
}

Ref<Node> FindNodeWithTag(std::string_view tag) {
    return FirstActive([&](const Node& node) { return node.tag == tag; });
}

void SendMessage(std::string nodeName, std::string operation, std::string text) {
    runtime::PostToMainThread(
        [nodeName = std::move(nodeName), operation = std::move(operation), text = std::move(text)] {
            // Looked up on delivery, so the node need not exist yet when the message is sent.
            const auto node = FindNode(nodeName);
            if (node && detail::ComponentDriver::Deliver(*node, operation, text)) return;
            runtime::LogError(fmt::format("The message {} to '{}' has no receiver.", operation, nodeName));
        });
}

}  // namespace engine
