/*
 * Keeps the lists of components whose frame hooks are to be called. A newly enabled component
 * waits in mUnstarted until the next pass, which calls OnStarted and moves it into both hook
 * lists; once started, it goes straight into them. The lists hold plain pointers, so a component
 * has to be removed before it dies, which Component::Synchronize does when it stops running.
 */
#include "engine/scene/component_driver.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "runtime/immortal.h"
#include "runtime/log.h"

namespace engine::detail {

ComponentDriver& ComponentDriver::Get() { return runtime::Immortal<ComponentDriver>(); }

void ComponentDriver::Add(Component& component) {
    if (component.mStarted) {
        mFrame.Add(component);
        mLateFrame.Add(component);
    } else {
        mUnstarted.emplace_back(component);
    }
}

void ComponentDriver::Remove(Component& component) {
    // An entry in mUnstarted may stay behind; StartNewComponents skips it if the component is not
    // running.
    mFrame.Remove(component);
    mLateFrame.Remove(component);
}

void ComponentDriver::RunFrameHooks() {
    StartNewComponents();
    mFrame.Run();
}

void ComponentDriver::RunLateFrameHooks() {
    StartNewComponents();
    mLateFrame.Run();
}

void ComponentDriver::StartNewComponents() {
    // Goes by index and reads the size anew, because OnStarted may enable further components and
    // so grow the vector. Those are started in this same pass.
    for (std::size_t i = 0; i < mUnstarted.size(); ++i) {
        auto* component = mUnstarted[i].Get();
        // A component disabled and enabled again before its start is listed twice; mStarted makes
        // the second entry count for nothing.
        if (!component || !component->mRunning || component->mStarted) continue;
        // Add chooses the list by this flag, so it is set first.
        component->mStarted = true;
        Add(*component);
        runtime::Guarded([&] { component->OnStarted(); });
    }
    mUnstarted.clear();
}

template <class Hook>
void ComponentDriver::Broadcast(Hook hook) {
    for (const auto& component : FindAllComponents<Component>()) {
        // An earlier hook may have destroyed this component.
        if (component && component->mCreated) runtime::Guarded([&] { hook(*component); });
    }
}

void ComponentDriver::AnnouncePause(bool paused) {
    Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void ComponentDriver::AnnounceFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

void ComponentDriver::AnnounceQuit() {
    Broadcast([](Component& component) { component.OnAppQuit(); });
}

bool ComponentDriver::Deliver(Node& node, std::string_view operation, const std::string& text) {
    bool taken = false;
    for (const auto& component : node.GetComponents<Component>()) {
        // Every component is asked, even after one has taken the message. One whose call fails
        // counts as having taken it.
        if (component && !runtime::Guarded([&] { taken |= component->OnMessage(operation, text); })) taken = true;
    }
    return taken;
}

void ComponentDriver::HookList::Add(Component& component) {
    auto& [index, wanted] = component.*subscription;
    if (!wanted || index >= 0) return;
    index = static_cast<int>(components.size());
    components.push_back(&component);
}

void ComponentDriver::HookList::Remove(Component& component) {
    const int index = std::exchange((component.*subscription).index, -1);
    // Leaves a gap instead of erasing, so that the other components' indices stay right and a
    // running pass skips nobody.
    if (index >= 0) components[static_cast<std::size_t>(index)] = nullptr;
}

void ComponentDriver::HookList::Drop(Component& component) {
    (component.*subscription).wanted = false;
    Remove(component);
}

void ComponentDriver::HookList::Run() {
    if (std::erase(components, nullptr) > 0) {
        // After [A, null, C] closes up to [A, C], the index of C must go from 2 to 1, or a later
        // Remove would clear the wrong place.
        for (int index = 0; auto* component : components) (component->*subscription).index = index++;
    }
    // The count is fixed beforehand, so additions wait for the next pass. Each pointer is read
    // afresh, since a hook may clear places or make the vector move.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (auto* component = components[i]) runtime::Guarded([&] { (component->*hook)(); });
    }
}

}  // namespace engine::detail
