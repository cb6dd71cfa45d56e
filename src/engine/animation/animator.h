#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace engine {

/// The states of an animator in layers, each state a clip. Shared by every animator that uses it. Its file is
/// described in docs/formats/animation.md. Main thread only.
class AnimatorController : public Object {
public:
    struct State {
        std::string name;
        std::int32_t nameHash = 0;      ///< StringToHash(name)
        std::int32_t fullPathHash = 0;  ///< StringToHash(layer name + "." + name)
        std::shared_ptr<AnimationClip> clip;
        float speed = 1;

        /// The state that follows when a clip that does not loop has ended; none stays on the last pose.
        std::string next;
    };

    struct Layer {
        std::string name;
        float weight = 1;
        int defaultState = 0;
        std::vector<State> states;
    };

    AnimatorController(std::string name, std::vector<Layer> layers);

    /// Throws FormatError with the reason; clips are asset references, looked up with FindAsset.
    [[nodiscard]] static std::shared_ptr<AnimatorController> Parse(std::string name, std::string_view json);

    [[nodiscard]] const std::vector<Layer>& Layers() const { return mLayers; }

    /// Every clip once, in the order of the layers and their states.
    [[nodiscard]] std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;

    /// The index of the state in the layer, or -1.
    [[nodiscard]] int FindState(int layer, std::int32_t hash) const;

private:
    std::vector<Layer> mLayers;
};

/// Where a layer of an animator stands.
struct AnimatorStateInfo {
    std::int32_t shortNameHash = 0;
    std::int32_t fullPathHash = 0;

    /// Laps of the clip: 0.5 half-way through the first, 2 at the end of the second.
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view name) const { return StringToHash(name) == shortNameHash; }
};

/// Plays the states of a controller on its node: one state in each layer, the later layers over the earlier by their
/// weight. Each layer starts in its default state. Clip events reach the node's components. Main thread only.
class Animator : public Component {
public:
    static void Describe(runtime::TypeBuilder<Animator>& type);

    [[nodiscard]] const std::shared_ptr<AnimatorController>& Controller() const { return mController; }

    /// Starts every layer in its default state.
    void SetController(std::shared_ptr<AnimatorController> controller);

    float speed = 1;

    [[nodiscard]] int LayerCount() const { return static_cast<int>(mLayers.size()); }

    [[nodiscard]] bool HasState(int layer, std::int32_t stateHash) const;

    /// Switches to the state at `normalizedTime`, in `layer` or, with -1, in the first layer that has it. A state
    /// that is not there is logged and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    void Play(std::int32_t stateHash, int layer = -1, float normalizedTime = 0);

    /// Throws RangeError for a layer that is not there.
    [[nodiscard]] AnimatorStateInfo CurrentStateInfo(int layer) const;

    /// The clip of the layer's state, or none: one state plays one clip.
    [[nodiscard]] std::vector<std::shared_ptr<AnimationClip>> CurrentClips(int layer) const;

    /// Moves on by `seconds` of its own time, as a frame does.
    void Advance(float seconds);

protected:
    void OnCreated() override;

private:
    struct Playing {
        int state = -1;
        float time = 0;
        float weight = 1;
        bool fresh = true;
    };

    void OnFrame() override;
    void Enter(int layer, int state, float normalizedTime);
    [[nodiscard]] const AnimatorController::State* StateOf(int layer) const;

    std::shared_ptr<AnimatorController> mController;
    std::vector<Playing> mLayers;
};

}  // namespace engine
