#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/loop/routine.h"
#include "engine/scene/object.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace engine {

class Node;
enum class Keep;

namespace detail {
class ComponentDriver;
}

/// A behaviour on a node, which owns it. A subclass overrides the hooks that it needs; what a hook throws is logged,
/// and the frame goes on. The constructor runs before there is a node: set-up belongs in OnCreated.
///
/// To be named in scene files, and to have its fields cloned, a subclass is added to the type registry.
class Component : public Object {
public:
    /// Still good after the destruction of either.
    [[nodiscard]] Node& GetNode() const { return runtime::Require(mNode, "The component's node"); }

    /// The node's name.
    [[nodiscard]] const std::string& Name() const override;
    void SetName(std::string name) override;

    [[nodiscard]] bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on a node that is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const { return mRunning; }

    /// Runs `routine` until it ends, the node becomes inactive or the component is destroyed; disabling the component
    /// does not stop it. On an inactive node this logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { mRoutines.reset(); }

    /// Calls `action` after `delay` seconds of scaled time and then every `interval`, at most once a frame; once only
    /// if `interval` is 0. It goes on while the node is inactive, and ends with the component.
    RoutineHandle InvokeRepeating(std::function<void()> action, float delay, float interval);
    void CancelInvocations() { mInvocations.reset(); }

protected:
    /// Once, as soon as the node is active: inside AddComponent if it already is. Fields from a file or from the
    /// original of a clone are filled by then.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}

    /// Once, while enabled, before its first OnFrame or OnLateFrame.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}

    /// Only if OnCreated has run. The node and everything else that goes with it can still be used.
    virtual void OnDestroyed() {}

    /// From SetParent on its own node, before any other hook; also on an inactive node and before OnCreated.
    /// It must not add, move or destroy nodes or components.
    virtual void OnParentChanged(Keep /*kept*/) {}

    /// For every created component on an active node, enabled or not.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    /// A text sent to the node with SendMessage. Returns whether this component has an operation of that name.
    virtual bool OnMessage(std::string_view /*operation*/, const std::string& /*text*/) { return false; }

private:
    friend Node;
    friend detail::ComponentDriver;

    /// A place in one of the lists that the frame loop goes through.
    struct Subscription {
        int index = -1;
        bool wanted = true;
    };

    /// Every frame while enabled; the late one after routines and animation. A component that does not override one
    /// leaves that list at its first call and costs nothing from then on, which is why nobody else may call these.
    virtual void OnFrame();
    virtual void OnLateFrame();

    void Dismantle() final;

    /// Calls whichever of OnCreated, OnEnabled and OnDisabled the present state calls for.
    void Synchronize();
    void AnnounceDestruction();
    void Retire();

    std::shared_ptr<Node> mNode;
    std::shared_ptr<Component> (*mMakeAnother)() = nullptr;
    std::optional<runtime::Lifetime> mRoutines;
    std::optional<runtime::Lifetime> mInvocations;
    Subscription mFrame;
    Subscription mLateFrame;
    bool mEnabled = true;
    bool mCreated = false;
    bool mStarted = false;
    bool mRunning = false;
    bool mEnding = false;
};

}  // namespace engine
