/*
 * Keeps named clip states and moves the playing ones on in each frame step: time advances, the
 * clip poses the node, then the events between the old and the new time are called. The states are
 * built once from the public fields, on creation or on the first call that needs them. Starting a
 * clip rewinds it and poses the node at once.
 */
#include "engine/animation/animation.h"

#include "engine/loop/time.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

/// Just before the start, so that the first step also calls the events at time 0.
constexpr float kBeforeStart = -1e-6F;

}  // namespace

void Animation::Describe(runtime::TypeBuilder<Animation>& type) {
    type.Base<Component>()
        .Field("clips", &Animation::clips)
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically);
}

// The flag is set on the first call, so later changes to `clips` add no states. Null entries are
// skipped.
void Animation::EnsureStates() {
    if (std::exchange(mHasStates, true)) return;
    for (const auto& each : clips) {
        if (each) mStates.push_back({each->Name(), each});
    }
    // The clip to play first is one of them, even when the list leaves it out.
    if (clip && std::ranges::find(mStates, clip, &AnimationState::clip) == mStates.end()) {
        mStates.push_back({clip->Name(), clip});
    }
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added, std::string name) {
    EnsureStates();
    if (!added) return;
    // A known name keeps its state, so speed, time and playing carry over to the new clip.
    if (auto* state = State(name)) {
        state->clip = std::move(added);
        return;
    }
    mStates.push_back({std::move(name), std::move(added)});
}

// The pointer leads into `mStates`, so use it only until a clip is added, which may move the
// states.
AnimationState* Animation::State(std::string_view name) {
    EnsureStates();
    const auto found = std::ranges::find(mStates, name, &AnimationState::name);
    return found == mStates.end() ? nullptr : &*found;
}

bool Animation::Play(std::string_view name) {
    auto* state = State(name);
    if (!state) return false;
    for (auto& other : mStates) other.playing = false;
    state->playing = true;
    // Makes the next step count from just before 0; otherwise events at time 0 would be missed.
    state->fresh = true;
    state->time = 0;
    Sample();
    return true;
}

bool Animation::Play() {
    EnsureStates();
    if (!clip) return !mStates.empty() && Play(mStates.front().name);
    const auto held = std::ranges::find(mStates, clip, &AnimationState::clip);
    if (held != mStates.end()) return Play(held->name);
    mStates.push_back({clip->Name(), clip});
    return Play(mStates.back().name);
}

void Animation::Stop(std::string_view name) {
    if (auto* state = State(name)) {
        state->playing = false;
        state->time = 0;
    }
}

void Animation::Stop() {
    EnsureStates();
    for (auto& state : mStates) {
        state.playing = false;
        state.time = 0;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    const auto found = std::ranges::find(mStates, name, &AnimationState::name);
    return found != mStates.end() && found->playing;
}

bool Animation::IsPlaying() const { return std::ranges::any_of(mStates, &AnimationState::playing); }

void Animation::Sample() {
    for (const auto& state : mStates) {
        if (state.playing && state.clip) state.clip->Sample(GetNode(), state.clip->WrapTime(state.time));
    }
}

void Animation::OnCreated() {
    EnsureStates();
    if (playAutomatically) Play();
}

void Animation::OnFrame() {
    const float step = Time::Delta();
    // By index, with the size read anew, since an event may add a clip and so move the states.
    for (std::size_t i = 0; i < mStates.size(); ++i) {
        AnimationState& state = mStates[i];
        if (!state.playing || !state.clip) continue;
        // Keeps the clip alive through its events, even if one of them replaces it in the state.
        const auto held = state.clip;
        const float from = std::exchange(state.fresh, false) ? kBeforeStart : state.time;
        state.time += step * state.speed;
        const float to = state.time;
        const bool ends = held->Wrap() == ClipWrap::Once && to >= held->Length();
        held->Sample(GetNode(), held->WrapTime(to));
        // Before the events, so that an event which plays this clip again is not undone.
        if (ends) state.playing = false;
        // Last, since an event may play another clip or destroy the node.
        held->FireEvents(GetNode(), from, to);
        if (!IsAlive()) return;
    }
}

}  // namespace engine
