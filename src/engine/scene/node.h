#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/values.h"
#include "engine/scene/component.h"

namespace runtime {
class Type;
}

namespace engine {

class Scene;

/// What stays as it is when a node changes its parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// Whether a search looks at nodes that are switched off.
enum class Inactive { Skip, Include };

/// An object of the scene: a place in the hierarchy and in space, and the components that give it behaviour.
/// Its scene or its parent owns it until it is destroyed; everyone else holds a Ref.
class Node final : public Object {
public:
    /// Under `parent`, at its origin; without one, at the top of the active scene.
    static Ref<Node> Create(std::string name = "Node", Ref<Node> parent = {});

    /// In no scene, and so inactive with all that is built under it, until it gets a parent or a Scene adopts it.
    /// Whoever makes it must see to that or destroy it.
    [[nodiscard]] static Ref<Node> CreateDetached(std::string name);

    /// Only through Create and CreateDetached.
    class Key {
        friend Node;
        Key() = default;
    };
    Node(Key, std::string name) : Object(std::move(name)) {}

    [[nodiscard]] bool ActiveSelf() const { return mActiveSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    [[nodiscard]] Ref<Node> Parent() const { return mParent; }
    [[nodiscard]] Node& Root();

    /// Null for a template and for a detached node.
    [[nodiscard]] Ref<Scene> GetScene();

    /// Makes this the last child of `parent`, or with null a top node of its scene.
    /// Throws ArgumentError if `parent` is this node, lies below it or is being destroyed.
    void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPlacement);

    /// Also true for the node itself.
    [[nodiscard]] bool IsWithin(const Node& ancestor) const;

    /// In order. Any change of the children invalidates the view.
    [[nodiscard]] std::span<Node* const> Children() const { return mChildren; }
    [[nodiscard]] int ChildCount() const { return static_cast<int>(mChildren.size()); }
    [[nodiscard]] Ref<Node> Child(int index) const { return runtime::At(mChildren, index); }

    /// The descendant, active or not, at a path such as "Body/Arm"; ".." is the parent. Null if there is none.
    [[nodiscard]] Ref<Node> Find(std::string_view path);

    /// The names from the top node down, joined with "/".
    [[nodiscard]] std::string Path() const;

    /// Calls `visit(Node&)` for this node and then, depth first, its descendants. It must not change the hierarchy.
    template <class Visit>
    void ForEachNode(Visit&& visit, Inactive inactive = Inactive::Include) {
        visit(*this);
        for (auto* child : mChildren) {
            if (child->mActiveSelf || inactive == Inactive::Include) child->ForEachNode(visit, inactive);
        }
    }

    [[nodiscard]] const Vector3& LocalPosition() const { return mPosition; }
    [[nodiscard]] const Quaternion& LocalRotation() const { return mRotation; }
    [[nodiscard]] const Vector3& LocalScale() const { return mScale; }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return engine::EulerAngles(mRotation); }

    void SetLocalPosition(const Vector3& position) { SetLocalPlacement(position, mRotation, mScale); }
    void SetLocalRotation(const Quaternion& rotation) { SetLocalPlacement(mPosition, rotation, mScale); }
    void SetLocalScale(const Vector3& scale) { SetLocalPlacement(mPosition, mRotation, scale); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }
    void ResetLocalPlacement() { SetLocalPlacement({}, {}, Vector3(1)); }

    void SetLocalPlacement(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
        mPosition = position;
        mRotation = rotation;
        mScale = scale;
        MarkMoved();
    }

    /// Computed when it is asked for, and kept until the node or an ancestor moves.
    [[nodiscard]] const Matrix4& LocalToWorld() const {
        if (mConfirmedAt != sMoves) Confirm();
        return mWorld;
    }
    [[nodiscard]] Matrix4 WorldToLocal() const { return InverseAffine(LocalToWorld()); }

    [[nodiscard]] Vector3 Position() const { return LocalToWorld()[3]; }
    [[nodiscard]] Quaternion Rotation() const;
    [[nodiscard]] Vector3 EulerAngles() const { return engine::EulerAngles(Rotation()); }

    /// The scale in the world; only an approximation where an ancestor's uneven scale shears the node.
    [[nodiscard]] Vector3 WorldScale() const;

    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }

    [[nodiscard]] Vector3 Right() const { return Rotation() * kRight; }
    [[nodiscard]] Vector3 Up() const { return Rotation() * kUp; }
    [[nodiscard]] Vector3 Forward() const { return Rotation() * kForward; }

    /// Does nothing if `target` is the node's own position.
    void LookAt(const Vector3& target, const Vector3& up = kUp);

    [[nodiscard]] Vector3 TransformPoint(const Vector3& local) const { return MultiplyPoint(LocalToWorld(), local); }
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& world) const {
        return MultiplyPoint(WorldToLocal(), world);
    }

    /// Whether the node or an ancestor was placed anew since the flag was last cleared. True at first.
    [[nodiscard]] bool HasChanged() const;
    void ClearChanged();

    /// The component's OnCreated and OnEnabled run inside the call if the node is active.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... arguments) {
        auto component = std::make_shared<T>(std::forward<Args>(arguments)...);
        if constexpr (std::default_initializable<T>) {
            static_cast<Component&>(*component).mMakeAnother = []() -> std::shared_ptr<Component> {
                return std::make_shared<T>();
            };
        }
        const Ref<T> added = component;
        Attach(std::move(component));
        return added;
    }

    /// Throws ArgumentError unless the type is a component with a public default constructor.
    Ref<Component> AddComponent(const runtime::Type& type);

    /// Adds a new component of the same class as `model`, with none of its state.
    Ref<Component> AddComponentLike(const Component& model);

    /// In the order in which they were added. Adding or destroying one invalidates the view.
    [[nodiscard]] std::span<const std::shared_ptr<Component>> Components() const { return mComponents; }

    /// The first component that is a `T`, which may be a base class or an interface; null if there is none.
    template <class T>
    [[nodiscard]] Ref<T> GetComponent() const {
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return {found, component->Life()};
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const auto existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// Searches this node, then its ancestors; skipping means those that are inactive in the hierarchy.
    template <class T>
    [[nodiscard]] Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        const auto own = mActiveInHierarchy || inactive == Inactive::Include ? GetComponent<T>() : Ref<T>();
        return own || !mParent ? own : mParent->GetComponentInParent<T>(inactive);
    }

    /// Searches this node, active or not, then its descendants depth first.
    template <class T>
    [[nodiscard]] Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (const auto own = GetComponent<T>()) return own;
        for (const auto* child : mChildren) {
            if (!child->mActiveSelf && inactive == Inactive::Skip) continue;
            if (const auto found = child->GetComponentInChildren<T>(inactive)) return found;
        }
        return {};
    }

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        ForEachNode([&](const Node& node) { node.AppendComponents(found); }, inactive);
        return found;
    }

    /// For callers that keep their list from one search to the next.
    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->Life());
        }
    }

    std::string tag = "Untagged";

    /// From 0 to 31.
    [[nodiscard]] int Layer() const { return mLayer; }
    void SetLayer(int layer);

private:
    friend Component;
    friend Scene;

    void Dismantle() override;
    void AnnounceDestruction();
    void Retire();

    void Attach(std::shared_ptr<Component> component);

    /// Moves the node under `parent`, or else to the top of `scene`, or else nowhere, without calling any hook.
    void Relink(Node* parent, Scene* scene);
    [[nodiscard]] std::vector<Node*>* Siblings();

    /// Brings the subtree's activity up to date, and only then calls the hooks, which may change anything.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    static void Synchronize(std::vector<Component*>& affected, std::size_t first);

    void MarkMoved() {
        mComputedAt = kMoved;
        ++sMoves;
    }

    /// Brings the world matrix up to date with the node's and its ancestors' placements.
    void Confirm() const;
    [[nodiscard]] glm::mat3 WorldAxes() const { return LocalToWorld(); }
    [[nodiscard]] Quaternion WorldRotationToLocal(const Quaternion& rotation) const;

    /// A move costs the same whatever hangs below the node: it only bumps the count of all moves. A world matrix that
    /// was confirmed at the present count is good; any other is checked once, when it is next asked for, and computed
    /// again only if the node has moved since or its parent's was computed later than its own.
    ///
    /// A node's matrix is computed at most once for each count: a move bumps the count, and a node confirms its parent
    /// before itself. So the count at which it was computed also tells its versions apart, and a parent's can only be
    /// later than its child's if the parent changed after the child's was worked out.
    static inline std::uint64_t sMoves = 1;

    /// Stands for the count at which the world matrix was computed once the node has moved, as no count is 0.
    static constexpr std::uint64_t kMoved = 0;

    // What placing a node and working out its world matrix touch, in two cache lines.
    alignas(64) Vector3 mPosition;
    Quaternion mRotation;
    Vector3 mScale{1};
    Node* mParent = nullptr;
    mutable std::uint64_t mConfirmedAt = 0;
    mutable std::uint64_t mComputedAt = kMoved;
    mutable Matrix4 mWorld;

    /// The count at which the world matrix had been computed when the change flag was last cleared.
    std::uint64_t mClearedAt = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    int mLayer = 0;
    std::vector<Node*> mChildren;
    Scene* mScene = nullptr;  ///< Of a top node only.
    std::vector<std::shared_ptr<Component>> mComponents;
    std::shared_ptr<Node> mSelf;  ///< The hierarchy's ownership, given up on destruction.
};

}  // namespace engine
