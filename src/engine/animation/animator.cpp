/*
 * Reads animator controllers from JSON and plays their states on a node. The controller is shared
 * and holds the layers and states, while each Animator keeps one Playing entry per layer, at the
 * same index as the controller's layer, with the current state and its time. SetController has to
 * build these entries before anything can play. Each frame OnFrame calls Advance, which moves a
 * layer's time, samples its clip, fires the clip's events and, when a clip has ended, enters the
 * next state.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/assets/asset_kinds.h"
#include "engine/loop/time.h"
#include "engine/scene/node.h"
#include "runtime/errors.h"
#include "runtime/json.h"
#include "runtime/log.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

using runtime::FormatError;
using runtime::Json;

// Added to the start of the first step after a state is entered. For a state entered at 0 the
// range given to FireEvents then begins just below 0, so an event at exactly 0 lies inside it.
constexpr float kBeforeStart = -1e-6F;

/// A state may hand over to the next at most this often in one step, so that a ring of empty clips ends.
constexpr int kMostHandovers = 8;

// A missing "name" raises a JSON exception, which Parse turns into a FormatError; a clip that
// cannot be found raises the FormatError itself.
AnimatorController::State ReadState(const Json& json, const std::string& layer) {
    AnimatorController::State state;
    state.name = json.at("name").get<std::string>();
    state.nameHash = StringToHash(state.name);
    state.fullPathHash = StringToHash(layer + "." + state.name);
    // A state may go without a clip. Advance stops at such a state, so its `next` is not followed.
    if (json.contains("clip")) {
        const auto reference = json.at("clip").get<std::string>();
        state.clip = FindAsset<AnimationClip>(reference);
        if (!state.clip) throw FormatError(fmt::format("The clip {} is missing.", reference));
    }
    state.speed = json.value("speed", 1.0F);
    state.next = json.value("next", "");
    return state;
}

}  // namespace

// Computes the hashes again even though ReadState has set them, so that layers put together in
// code are found by hash too. A default state out of range becomes 0, also in a layer without
// states, which SetController handles separately.
AnimatorController::AnimatorController(std::string name, std::vector<Layer> layers)
    : Object(std::move(name)), mLayers(std::move(layers)) {
    for (Layer& layer : mLayers) {
        for (State& state : layer.states) {
            state.nameHash = StringToHash(state.name);
            state.fullPathHash = StringToHash(layer.name + "." + state.name);
        }
        if (layer.defaultState < 0 || layer.defaultState >= std::ssize(layer.states)) layer.defaultState = 0;
    }
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string name, std::string_view json) {
    try {
        const Json root = runtime::ParseJson(json);
        std::vector<Layer> layers;
        for (const Json& entry : root.at("layers")) {
            Layer& layer = layers.emplace_back();
            // The layer is already in the list, so its index is the size less one: a first layer
            // without a name becomes "Layer 0". The name has to be known before the states are
            // read, since it goes into their full path hashes.
            layer.name = entry.value("name", fmt::format("Layer {}", layers.size() - 1));
            layer.weight = entry.value("weight", 1.0F);
            for (const Json& state : entry.at("states")) layer.states.push_back(ReadState(state, layer.name));
            // Without a "default" the first state is taken. Among states of the same name the
            // search finds the first.
            const auto first = entry.value("default", layer.states.empty() ? "" : layer.states.front().name);
            const auto found = std::ranges::find(layer.states, first, &State::name);
            // A layer without states passes with index 0; only a name that is not among existing
            // states is an error.
            if (found == layer.states.end() && !layer.states.empty()) {
                throw FormatError(fmt::format("The layer {} has no state {}.", layer.name, first));
            }
            layer.defaultState = static_cast<int>(found - layer.states.begin());
        }
        return std::make_shared<AnimatorController>(std::move(name), std::move(layers));
    } catch (const Json::exception& error) {
        throw FormatError(fmt::format("The controller cannot be read: {}", error.what()));
    }
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::AnimationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const Layer& layer : mLayers) {
        for (const State& state : layer.states) {
            if (state.clip && std::ranges::find(clips, state.clip) == clips.end()) clips.push_back(state.clip);
        }
    }
    return clips;
}

// Compares the hash of the short name only, so a full path hash finds nothing here. A layer out of
// range gives -1 as well.
int AnimatorController::FindState(int layer, std::int32_t hash) const {
    if (layer < 0 || layer >= std::ssize(mLayers)) return -1;
    const auto& states = mLayers[static_cast<std::size_t>(layer)].states;
    const auto found = std::ranges::find(states, hash, &State::nameHash);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void Animator::Describe(runtime::TypeBuilder<Animator>& type) {
    type.Base<Component>()
        .Property("controller", &Animator::Controller, &Animator::SetController)
        .Field("speed", &Animator::speed);
}

// Starts afresh even when the same controller is set again. Without a controller there are no
// layers, so LayerCount is 0.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    mController = std::move(controller);
    mLayers.clear();
    if (!mController) return;
    for (const auto& layer : mController->Layers()) {
        // A layer without states gets -1, for which StateOf returns null. The weight is copied, so
        // the animator works with its own value from here on.
        mLayers.push_back({layer.states.empty() ? -1 : layer.defaultState, 0, layer.weight, true});
    }
}

bool Animator::HasState(int layer, std::int32_t stateHash) const {
    return mController && mController->FindState(layer, stateHash) >= 0;
}

// Looks the state up before handing on to the overload for hashes, so that the warning can give
// the name, where the other could only log a number. Without a controller this one warns too,
// while the other returns silently.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const auto hash = StringToHash(stateName);
    if (!mController ||
        (layer < 0 ? std::ranges::none_of(
                         std::views::iota(0, LayerCount()), [&](int each) { return HasState(each, hash); })
                   : !HasState(layer, hash))) {
        runtime::LogWarning(fmt::format("The animator of {} has no state \"{}\".", GetNode().Name(), stateName));
        return;
    }
    Play(hash, layer, normalizedTime);
}

void Animator::Play(std::int32_t stateHash, int layer, float normalizedTime) {
    if (!mController) return;
    for (int each = 0; each < LayerCount(); ++each) {
        // A negative layer matches every index, so the first layer with the state wins and the
        // others stay as they are.
        if (layer >= 0 && each != layer) continue;
        const int state = mController->FindState(each, stateHash);
        if (state < 0) continue;
        Enter(each, state, normalizedTime);
        return;
    }
    runtime::LogWarning(fmt::format("The animator of {} has no state {}.", GetNode().Name(), stateHash));
}

AnimatorStateInfo Animator::CurrentStateInfo(int layer) const {
    // Checks the layer before StateOf is asked, which would return null for a wrong one without an
    // error.
    const Playing& playing = runtime::At(mLayers, layer);
    const auto* state = StateOf(layer);
    if (!state) return {};
    const float length = state->clip ? state->clip->Length() : 0;
    // The time is not wrapped, so it counts laps: 3 seconds into a clip of 2 seconds gives 1.5. A
    // clip without length gives 0, which avoids a division by zero.
    return {state->nameHash, state->fullPathHash, length > 0 ? playing.time / length : 0,
            length,          state->speed,        state->clip && state->clip->IsLooping()};
}

// A layer out of range gives an empty list, unlike CurrentStateInfo, which throws.
std::vector<std::shared_ptr<AnimationClip>> Animator::CurrentClips(int layer) const {
    const auto* state = StateOf(layer);
    if (!state || !state->clip) return {};
    return {state->clip};
}

// Each round of the inner loop plays one state of a layer. A second round follows only when the
// clip has ended and its next state was entered; it then spends the time left over after the end.
void Animator::Advance(float seconds) {
    if (!mController) return;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        for (int handovers = 0; handovers < kMostHandovers; ++handovers) {
            const auto* state = StateOf(layer);
            if (!state || !state->clip) break;
            Playing& playing = mLayers[static_cast<std::size_t>(layer)];
            // Holds the clip by its own pointer, since an event may replace the controller while
            // FireEvents is still running on the clip.
            const auto clip = state->clip;
            const float from = playing.time + (std::exchange(playing.fresh, false) ? kBeforeStart : 0);
            const float to = playing.time + seconds * speed * state->speed;
            // Stored before the events fire, so that a Play called from one of them is not
            // overwritten afterwards.
            playing.time = to;
            const bool ends = !clip->IsLooping() && to >= clip->Length();
            // The first layer always has full weight, whatever its file says, as it is the base
            // for the later ones.
            clip->Sample(GetNode(), clip->WrapTime(to), layer == 0 ? 1 : playing.weight);
            clip->FireEvents(GetNode(), from, to);
            // An event may have destroyed this component or taken its controller away, so neither
            // may be used before this check.
            if (!IsAlive() || !mController) return;
            // An event may have played another state, which then starts at its own time.
            if (StateOf(layer) != state || !ends || state->next.empty()) break;
            const int next = mController->FindState(layer, StringToHash(state->next));
            // A `next` that names no state of the layer leaves it on the ended clip.
            if (next < 0) break;
            // Turns the clip time past the end back into the animator's seconds. With a clip of 1
            // second, a time of 0.9, a step of 0.3 and speed 2, `to` is 1.5, and 0.5 / 2 leaves
            // 0.25 seconds. The lower bound keeps the divisor above zero.
            const float over = (to - clip->Length()) / std::max(speed * state->speed, 1e-6F);
            Enter(layer, next, 0);
            seconds = std::max(over, 0.0F);
        }
    }
}

void Animator::OnCreated() {
    // SetController takes its argument by value, so the member itself can be passed although the
    // call assigns to it.
    if (mController && mLayers.empty()) SetController(mController);
}

void Animator::OnFrame() { Advance(Time::Delta()); }

// Poses the node at once, without waiting for the next Advance, but leaves the events to that step
// by setting `fresh`. A normalized time of 0.5 in a clip of 4 seconds starts at 2; a state without
// a clip starts at 0.
void Animator::Enter(int layer, int state, float normalizedTime) {
    Playing& playing = runtime::At(mLayers, layer);
    playing.state = state;
    const auto* entered = StateOf(layer);
    const float length = entered && entered->clip ? entered->clip->Length() : 0;
    playing.time = normalizedTime * length;
    playing.fresh = true;
    if (entered && entered->clip) {
        entered->clip->Sample(GetNode(), entered->clip->WrapTime(playing.time), layer == 0 ? 1 : playing.weight);
    }
}

// The pointer leads into the controller's own list, so it is good only as long as that controller
// lives. Advance also compares these pointers to notice a change of state.
const AnimatorController::State* Animator::StateOf(int layer) const {
    if (!mController || layer < 0 || layer >= LayerCount()) return nullptr;
    const Playing& playing = mLayers[static_cast<std::size_t>(layer)];
    const auto& states = mController->Layers()[static_cast<std::size_t>(layer)].states;
    return playing.state >= 0 && playing.state < std::ssize(states) ? &states[static_cast<std::size_t>(playing.state)]
                                                                    : nullptr;
}

}  // namespace engine
