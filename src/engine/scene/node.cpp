/*
 * Keeps the tree of nodes linked, spreads activity through it, attaches components and takes
 * subtrees apart. Moves go through Relink, which edits the sibling lists and calls no hooks;
 * RefreshActivity then works out who is active and synchronizes the components affected. A node
 * owns itself through mSelf, while the links between parent, child and scene are plain pointers
 * that must be cut before it goes. Destruction enters at Dismantle, which announces it down the
 * subtree before Retire ends each life.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "runtime/immortal.h"
#include "runtime/log.h"
#include "runtime/type_name.h"
#include "runtime/types.h"

namespace engine {
namespace {

/// The components whose hooks are due. Nested activity changes stack theirs on top, so nothing is allocated for them.
struct AffectedComponents : std::vector<Component*> {};

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    const auto node = CreateDetached(std::move(name));
    // With no scene loaded this opens one even when a parent is given, as the argument is
    // evaluated either way.
    node->Relink(parent.Get(), &Scene::Active());
    node->RefreshActivity();
    return node;
}

Ref<Node> Node::CreateDetached(std::string name) {
    auto node = std::make_shared<Node>(Key(), std::move(name));
    // A cycle that keeps the node alive without any outside owner until Retire breaks it.
    node->mSelf = node;
    return node;
}

void Node::SetActive(bool active) {
    mActiveSelf = active;
    RefreshActivity();
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw runtime::RangeError("A layer must be from 0 to 31.");
    mLayer = layer;
}

Node& Node::Root() { return mParent ? mParent->Root() : *this; }

Ref<Scene> Node::GetScene() { return Root().mScene; }

void Node::SetParent(Ref<Node> parent, Keep keep) {
    // A handle to a destroyed parent reads as null, and so asks for the top of the scene.
    if (parent.Get() == mParent || IsDoomed()) return;
    if (parent && (parent->IsWithin(*this) || parent->IsDoomed())) {
        throw runtime::ArgumentError("'" + parent->Name() + "' cannot become the parent of '" + Name() + "'.");
    }

    if (keep == Keep::LocalPlacement) {
        Relink(parent.Get(), Root().mScene);
    } else {
        const auto world = LocalToWorld();
        const auto rotation = Rotation();
        Relink(parent.Get(), Root().mScene);
        SetPosition(world[3]);
        SetRotation(rotation);
        SetLocalScale(Vector3(1));
        // With the local scale at 1, what is left between the new placement and the old is the
        // scale to set. A top node of scale 3 put under an unturned parent of scale 2 gets 0.5 * 3
        // = 1.5. Shear, off the diagonal, is dropped.
        const auto scale = WorldToLocal() * world;
        SetLocalScale({scale[0].x, scale[1].y, scale[2].z});
    }
    for (const auto& component : mComponents) runtime::Guarded([&] { component->OnParentChanged(keep); });
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

Ref<Node> Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const auto name = path.substr(0, path.find('/'));
    // "Body/Arm" leaves "Arm"; for "Body" alone, 5 is clamped to 4 and leaves an empty path, which
    // ends the search at that child.
    const auto rest = path.substr(std::min(name.size() + 1, path.size()));
    if (name == ".") return Find(rest);
    if (name == "..") return mParent ? mParent->Find(rest) : nullptr;
    for (auto* child : mChildren) {
        // Siblings may share a name: if the rest of the path fails under one, the next is tried.
        if (const auto found = child->Name() == name ? child->Find(rest) : nullptr) return found;
    }
    return {};
}

std::string Node::Path() const { return mParent ? mParent->Path() + "/" + Name() : Name(); }

Ref<Component> Node::AddComponent(const runtime::Type& type) {
    const auto* constructor = type.FindConstructor({}, {.nonPublicMembers = false});
    const auto component = constructor ? constructor->Invoke({}).TryAs<std::shared_ptr<Component>>() : std::nullopt;
    if (!component) throw runtime::ArgumentError(type.FullName() + " is no component that can be added.");
    Attach(*component);
    return *component;
}

Ref<Component> Node::AddComponentLike(const Component& model) {
    if (!model.mMakeAnother) {
        if (const auto* type = runtime::TypeOf(typeid(model))) return AddComponent(*type);
        throw runtime::ArgumentError(runtime::FullTypeName(typeid(model)) + " has no default constructor.");
    }
    const auto component = model.mMakeAnother();
    // Handed on so that the new component can serve as a model in its turn.
    component->mMakeAnother = model.mMakeAnother;
    Attach(component);
    return component;
}

void Node::Attach(std::shared_ptr<Component> component) {
    if (!IsAlive()) throw runtime::InvalidOperationError("'" + Name() + "' has been destroyed.");
    component->mNode = mSelf;
    mComponents.emplace_back(std::move(component))->Synchronize();
}

std::vector<Node*>* Node::Siblings() { return mParent ? &mParent->mChildren : mScene ? &mScene->mRoots : nullptr; }

// The node must be in its sibling list whenever it has one, since the erase does not check that it
// was found. Siblings() is asked twice because its answer changes with mParent and mScene.
void Node::Relink(Node* parent, Scene* scene) {
    // From the back, because it is mostly the newest node that moves on.
    if (auto* siblings = Siblings()) siblings->erase(std::find(siblings->rbegin(), siblings->rend(), this).base() - 1);
    mParent = parent;
    mScene = parent ? nullptr : scene;
    if (auto* siblings = Siblings()) siblings->push_back(this);
    MarkMoved();
}

void Node::RefreshActivity() {
    auto& affected = runtime::Immortal<AffectedComponents>();
    // A hook that switches another node while 3 entries are listed starts its own batch at 3 and
    // cuts the list back to 3, leaving the outer batch intact.
    const auto first = affected.size();
    SpreadActivity(affected);
    Synchronize(affected, first);
}

void Node::Synchronize(std::vector<Component*>& affected, std::size_t first) {
    // By index, as nested batches may grow the vector and move its storage.
    for (auto i = first; i < affected.size(); ++i) affected[i]->Synchronize();
    affected.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = mActiveSelf && !IsDoomed() && (mParent ? mParent->mActiveInHierarchy : mScene != nullptr);
    // An unchanged node ends the descent: its children depend only on its state and their own
    // switches, so nothing below can differ.
    if (std::exchange(mActiveInHierarchy, active) == active) return;
    for (const auto& component : mComponents) affected.push_back(component.get());
    for (auto* child : mChildren) child->SpreadActivity(affected);
}

// The node is already doomed, so the refresh turns the whole subtree off while it is still linked.
// Relink must come before Retire, which clears mParent without taking the node off its parent's
// list.
void Node::Dismantle() {
    RefreshActivity();
    AnnounceDestruction();
    Relink(nullptr, nullptr);
    Retire();
}

void Node::AnnounceDestruction() {
    // Over copies: a hook may destroy any of these, or rescue a child by moving it elsewhere.
    for (const auto& component : std::vector(mComponents)) component->AnnounceDestruction();
    for (auto* child : std::vector(mChildren)) {
        if (child->mParent == this) child->AnnounceDestruction();
    }
}

void Node::Retire() {
    for (const auto& component : std::exchange(mComponents, {})) component->Retire();
    for (auto* child : std::exchange(mChildren, {})) child->Retire();
    // A descendant loses its parent here without a move of its own, and its components can still ask where it is
    // until the frame ends: it is placed by its own placement alone, whether or not it was asked under the parent.
    mParent = nullptr;
    mComputedAt = kMoved;
    Bury();
    // Only after Bury, which has put another owner in the graveyard; otherwise this could free the
    // node while it is still running.
    mSelf.reset();
}

Object* detail::FindComponentOf(Object& object, bool (*matches)(Object*)) {
    if (const auto* node = dynamic_cast<Node*>(&object)) {
        for (const auto& component : node->Components()) {
            if (matches(component.get())) return component.get();
        }
    }
    return nullptr;
}

}  // namespace engine
