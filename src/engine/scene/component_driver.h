#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine::detail {

/// Calls the components' hooks on behalf of the frame loop, in the order in which they were enabled.
class ComponentDriver {
public:
    [[nodiscard]] static ComponentDriver& Get();

    /// A component that is enabled during a pass takes part from the next one on.
    void Add(Component& component);
    void Remove(Component& component);
    void DropFrameHook(Component& component) { mFrame.Drop(component); }
    void DropLateFrameHook(Component& component) { mLateFrame.Drop(component); }

    void RunFrameHooks();
    void RunLateFrameHooks();

    static void AnnouncePause(bool paused);
    static void AnnounceFocus(bool focused);
    static void AnnounceQuit();

    /// Whether any component of the node took the message.
    static bool Deliver(Node& node, std::string_view operation, const std::string& text);

private:
    /// The subscribers of one hook. Removal leaves a gap, which the next pass closes.
    struct HookList {
        void Add(Component& component);
        void Remove(Component& component);
        void Drop(Component& component);
        void Run();

        Component::Subscription Component::* subscription;
        void (Component::*hook)();
        std::vector<Component*> components;
    };

    template <class Hook>
    static void Broadcast(Hook hook);

    void StartNewComponents();

    std::vector<Ref<Component>> mUnstarted;
    HookList mFrame{&Component::mFrame, &Component::OnFrame, {}};
    HookList mLateFrame{&Component::mLateFrame, &Component::OnLateFrame, {}};
};

}  // namespace engine::detail
