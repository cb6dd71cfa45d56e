#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "core/containers/dict.h"
#include "engine/animation/animator.h"
#include "runtime/delegate.h"

/// End-of-clip notices for animators, which have none of their own: every clip of an animator's controller gets an
/// event "OverCall" at its end, and a receiver on the animated node routes it to the callbacks registered for that
/// node. Clip events belong to the clips, so animators that share a controller share them too. Main thread only.
namespace Game {

using AnimatorOverAction = runtime::Delegate<void()>;

/// Told the layer and the short name hash of the layer's state when one of its clips ends.
using AnimatorStateAction = runtime::Delegate<void(std::int32_t layer, std::int32_t stateHash)>;

/// The name of the event that the clips carry, and of the receiver's handler.
inline constexpr std::string_view kOverCallEvent = "OverCall";

/// The receiver on an animated node. Its key names the node's callbacks in AnimatorOverCallMgr; they are forgotten
/// when it is destroyed.
class AnimatorOverCall : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<AnimatorOverCall>& type);

    void SetInstanceID(std::string id) { instanceID = std::move(id); }

    /// Called through the clip event at the end of a clip.
    void OverCall();

    std::string instanceID;

protected:
    bool OnMessage(std::string_view operation, const std::string& text) override;
    void OnDestroyed() override;
};

class AnimatorOverCallMgr : public Zorn::Core::TSingleton<AnimatorOverCallMgr> {
public:
    /// The callbacks of one animated node. Each persistent callback is held once, however often it was added.
    class AnimatorCallElement {
    public:
        explicit AnimatorCallElement(engine::Ref<engine::Animator> animator) : animator(animator) {}

        /// Calls, for each layer, the persistent callbacks and the callback of the layer's first clip, then the
        /// one-shot callback. That one is cleared before it runs, so that it may register the next one.
        void DoOver();

        /// Holds `action` once, after the others.
        void AddOnce(const AnimatorOverAction& action);
        void AddPersistent(const AnimatorStateAction& action);

        engine::Ref<engine::Animator> animator;
        AnimatorOverAction onOver;
        AnimatorStateAction onOverByStateNameHash;
        Zorn::Core::Dict<std::string, AnimatorStateAction> allEvent;
    };

    /// A one-shot callback for the next clip end of the animator's node.
    void AddListener(engine::Animator& animator, const AnimatorOverAction& call);

    /// A persistent callback for every clip end; with a clip name, the callback for the end of that clip alone,
    /// replacing an earlier one.
    void AddListener(engine::Animator& animator, const AnimatorStateAction& call, std::string_view clipsName = {});

    void RemoveListener(engine::Animator& animator, const AnimatorStateAction& call);

    /// Forgets every callback of the animator's node.
    void RemoveListener(engine::Animator& animator);

    void HandleEvent(std::string_view name);
    void RemoveHandleEvent(std::string_view name);

    /// The callbacks of the node, or null.
    [[nodiscard]] AnimatorCallElement* Find(std::string_view key);

    /// The key of an animator's node.
    [[nodiscard]] static std::string KeyOf(const engine::Animator& animator);

private:
    friend TSingleton;
    AnimatorOverCallMgr() = default;

    AnimatorCallElement& Prepare(engine::Animator& animator, std::string_view clipsName);

    /// Shared, so that a callback that forgets its node's element, or destroys the node, leaves the element that is
    /// calling it alive to the end of its round.
    std::map<std::string, std::shared_ptr<AnimatorCallElement>, std::less<>> callManager;
};

/// Playing animator states with end callbacks.
namespace AnimatorExtend {

/// Plays the state and calls `action` once when it ends. A state that is not there calls `action` at once and logs
/// an error, so that nobody is left waiting.
void Play(engine::Animator& animator, std::string_view name, const AnimatorOverAction& action, std::int32_t layer = 0);

void AddOverCall(engine::Animator& animator, const AnimatorStateAction& action);
void RemoveOverCall(engine::Animator& animator, const AnimatorStateAction& action);

}  // namespace AnimatorExtend
}  // namespace Game
