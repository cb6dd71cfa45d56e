#pragma once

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

/// One clip of an Animation, with how it plays there.
struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;

    /// Seconds of playing since the start, beyond the clip's length for a looping one.
    float time = 0;
    bool playing = false;
    bool fresh = false;

    [[nodiscard]] float Length() const { return clip ? clip->Length() : 0; }
};

/// Plays named clips on its node, one at a time, in scaled time. Its clips come in the order given. Main thread only.
class Animation : public Component {
public:
    static void Describe(runtime::TypeBuilder<Animation>& type);

    /// Named by the clips' own names; added before the component is created, or later with AddClip.
    std::vector<std::shared_ptr<AnimationClip>> clips;

    /// Played when the component is created, if `playAutomatically`, and by Play(); the first clip if none is set. It
    /// joins the clips if they leave it out.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;

    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    [[nodiscard]] int ClipCount() const { return static_cast<int>(mStates.size()); }

    /// The state of a clip, or null.
    [[nodiscard]] AnimationState* State(std::string_view name);
    [[nodiscard]] const std::vector<AnimationState>& States() const { return mStates; }

    /// Starts the named clip from its beginning and stops the others; false if there is no such clip.
    bool Play(std::string_view name);
    bool Play();
    void Stop(std::string_view name);
    void Stop();

    [[nodiscard]] bool IsPlaying(std::string_view name) const;
    [[nodiscard]] bool IsPlaying() const;

    /// Poses the node as the playing clips stand now.
    void Sample();

protected:
    void OnCreated() override;

private:
    void OnFrame() override;
    void EnsureStates();

    std::vector<AnimationState> mStates;
    bool mHasStates = false;
};

}  // namespace engine
