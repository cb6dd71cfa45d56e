/*
 * Copies a node tree in two passes and then puts the copy into the world. Cloner first builds all
 * nodes and components, noting in mCopies which copy belongs to which original, and only then
 * fills in the components' members. By that time every reference into the tree can be looked up,
 * even one to a later sibling. Release comes last, so that hooks meet a finished copy.
 */
#include "engine/scene/clone.h"

#include "engine/scene/scene.h"
#include "runtime/types.h"

namespace engine {
namespace {
using runtime::Member;
using runtime::Value;

/// Calls `visit` with each field and property of `type` that holds an object's own state, those of its bases first.
template <class Visit>
void ForEachStoredMember(const runtime::Type* type, Visit&& visit) {
    if (!type) return;
    ForEachStoredMember(type->Base(), visit);
    for (const auto& member : type->OwnMembers()) {
        // Without a setter there is nothing to write to, and a static member belongs to no single
        // object.
        if (member.set && !member.isStatic) visit(member);
    }
}

class Cloner {
public:
    /// The copy is detached, so none of its hooks has run.
    Ref<Node> Clone(const Node& original) {
        const auto copy = Node::CreateDetached(original.Name() + "(Clone)");
        try {
            CopyStructure(original, *copy);
            for (const auto& [from, to] : mComponents) CopyState(*from, *to);
        } catch (...) {
            // A member may fail to copy, for instance by nesting too deeply; the half-built tree
            // is then destroyed before the error goes on.
            DestroyNow(copy);
            throw;
        }
        return copy;
    }

private:
    static constexpr int kDeepestRecord = 16;

    void CopyStructure(const Node& from, Node& to) {
        mCopies.Add(&from, &to);
        to.tag = from.tag;
        to.SetLayer(from.Layer());
        to.SetActive(from.ActiveSelf());
        to.SetLocalPlacement(from.LocalPosition(), from.LocalRotation(), from.LocalScale());
        for (const auto& component : from.Components()) {
            auto& copy = *to.AddComponentLike(*component);
            mCopies.Add(component.get(), &copy);
            // Kept in the order of the walk, parents before children, which is the order in which
            // CopyState runs.
            mComponents.emplace_back(component.get(), &copy);
        }
        // Children keep their plain names; only the root gets the suffix, in Clone.
        for (const auto* child : from.Children()) CopyStructure(*child, *Node::Create(child->Name(), to));
    }

    void CopyState(const Component& from, Component& to) const {
        to.SetEnabled(from.Enabled());
        const auto source = Value::Borrow(from);
        const auto target = Value::Borrow(to);
        // typeid gives the component's actual class, so members of subclasses are included.
        ForEachStoredMember(runtime::TypeOf(typeid(from)),
                            [&](const Member& member) { member.Set(target, Redirect(member.Invoke(source), 0)); });
    }

    /// `value` with its references into the original turned into ones into the copy.
    [[nodiscard]] Value Redirect(const Value& value, int depth) const {
        // The field itself has depth 0, so 16 levels below it pass and the 17th throws. This also
        // ends the recursion for a list or record that leads back to itself.
        if (depth > kDeepestRecord) throw runtime::InvalidOperationError("A field nests too deeply to be cloned.");
        if (const auto* object = value.Object<Object>()) {
            const auto* copy = mCopies.Find(object);
            // An object outside the copied tree has no entry, and the reference to it is kept as
            // it is.
            return copy ? Value(*copy) : value;
        }
        if (const auto* list = value.List()) {
            runtime::ValueList items;
            for (const auto& item : *list) items.push_back(Redirect(item, depth + 1));
            return items;
        }

        runtime::ValueMap members;
        if (const auto* map = value.Map()) {
            // Only the items are redirected; the keys are taken over unchanged.
            for (const auto& [key, item] : *map) members.Add(key, Redirect(item, depth + 1));
            return members;
        }
        // What remains is a plain value or a record. A record is rebuilt as a map from member
        // names to redirected values; a value without stored members, such as a number, is
        // returned as it came.
        ForEachStoredMember(runtime::TypeOf(value.TypeId()), [&](const Member& member) {
            members.Set(member.name, Redirect(member.Invoke(value), depth + 1));
        });
        return members.empty() ? value : Value(std::move(members));
    }

    runtime::SlotMap<const Object*, Object*> mCopies;
    std::vector<std::pair<const Component*, Component*>> mComponents;
};

/// Puts a detached node into the world, which runs its hooks.
Ref<Node> Release(Ref<Node> copy, Ref<Node> parent) {
    if (parent) {
        // The placement already set on the copy is meant relative to the parent, so it must not be
        // recomputed here.
        copy->SetParent(parent, Keep::LocalPlacement);
    } else {
        Scene::Active().Adopt({&copy, 1});
    }
    return copy;
}

}  // namespace

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) {
    if (!original) throw runtime::ArgumentError("The object to instantiate is null.");
    return Release(Cloner().Clone(*original), parent);
}

Ref<Node> Instantiate(Ref<Node> original, const Vector3& position, const Quaternion& rotation, Ref<Node> parent) {
    if (!original) throw runtime::ArgumentError("The object to instantiate is null.");
    const auto copy = Cloner().Clone(*original);
    // The place is given in world terms but stored relative to the parent. It is set before
    // Release, so that OnCreated already sees it.
    copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    // The conjugate of a unit quaternion is its inverse. With the parent turned 90 degrees about
    // an axis and 120 wanted about the same one, the local rotation is 30.
    copy->SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    return Release(copy, parent);
}

}  // namespace engine
