#include "matchview/animation/animator_over_call.h"

#include "core/utility/log.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace Game {

void AnimatorOverCall::Describe(runtime::TypeBuilder<AnimatorOverCall>& type) {
    type.Base<engine::Component>().Field("instanceID", &AnimatorOverCall::instanceID);
}

void AnimatorOverCall::OverCall() { AnimatorOverCallMgr::Instance().HandleEvent(instanceID); }

bool AnimatorOverCall::OnMessage(std::string_view operation, const std::string& /*text*/) {
    if (operation != kOverCallEvent) return false;
    OverCall();
    return true;
}

void AnimatorOverCall::OnDestroyed() { AnimatorOverCallMgr::Instance().RemoveHandleEvent(instanceID); }

void AnimatorOverCallMgr::AnimatorCallElement::DoOver() {
    if (!animator) return;
    // Copies, since a callback may register or remove others.
    const auto persistent = onOverByStateNameHash;
    for (std::int32_t layer = 0; animator && layer < animator->LayerCount(); ++layer) {
        const auto hash = animator->CurrentStateInfo(layer).shortNameHash;
        if (persistent) persistent(layer, hash);
        if (!animator || allEvent.Count() == 0) continue;
        const auto clips = animator->CurrentClips(layer);
        if (clips.empty()) continue;
        AnimatorStateAction byClip;
        if (Zorn::Core::DictExpand::TryGetValue(allEvent, clips.front()->Name(), byClip) && byClip) {
            byClip(layer, hash);
        }
    }
    if (const auto once = std::exchange(onOver, nullptr)) once();
}

void AnimatorOverCallMgr::AnimatorCallElement::AddOnce(const AnimatorOverAction& action) {
    onOver -= action;
    onOver += action;
}

void AnimatorOverCallMgr::AnimatorCallElement::AddPersistent(const AnimatorStateAction& action) {
    onOverByStateNameHash -= action;
    onOverByStateNameHash += action;
}

std::string AnimatorOverCallMgr::KeyOf(const engine::Animator& animator) {
    return std::to_string(animator.GetNode().InstanceId());
}

AnimatorOverCallMgr::AnimatorCallElement* AnimatorOverCallMgr::Find(std::string_view key) {
    const auto found = callManager.find(key);
    return found == callManager.end() ? nullptr : found->second.get();
}

AnimatorOverCallMgr::AnimatorCallElement& AnimatorOverCallMgr::Prepare(engine::Animator& animator,
                                                                       std::string_view clipsName) {
    const auto key = KeyOf(animator);
    auto& slot = callManager[key];
    if (!slot) slot = std::make_shared<AnimatorCallElement>(engine::Ref<engine::Animator>(&animator));
    auto& element = *slot;
    animator.GetNode().GetOrAddComponent<AnimatorOverCall>()->SetInstanceID(key);
    const auto& controller = animator.Controller();
    if (!controller) return element;
    for (const auto& clip : controller->AnimationClips()) {
        if (!clipsName.empty() && clip->Name() != clipsName) continue;
        // A clip that has its event already, from this animator or another that shares it, keeps that one.
        if (!clip->HasEvent(kOverCallEvent)) {
            clip->AddEvent({.time = clip->Length(), .functionName = std::string(kOverCallEvent)});
        }
        if (!clipsName.empty()) break;
    }
    return element;
}

void AnimatorOverCallMgr::AddListener(engine::Animator& animator, const AnimatorOverAction& call) {
    Prepare(animator, {}).AddOnce(call);
}

void AnimatorOverCallMgr::AddListener(engine::Animator& animator, const AnimatorStateAction& call,
                                      std::string_view clipsName) {
    auto& element = Prepare(animator, clipsName);
    if (clipsName.empty()) {
        element.AddPersistent(call);
    } else {
        element.allEvent.Set(std::string(clipsName), call);
    }
}

void AnimatorOverCallMgr::RemoveListener(engine::Animator& animator, const AnimatorStateAction& call) {
    if (auto* element = Find(KeyOf(animator))) element->onOverByStateNameHash -= call;
}

void AnimatorOverCallMgr::RemoveListener(engine::Animator& animator) { RemoveHandleEvent(KeyOf(animator)); }

void AnimatorOverCallMgr::HandleEvent(std::string_view name) {
    if (name.empty()) return;
    const auto found = callManager.find(name);
    if (found == callManager.end()) return;
    const auto element = found->second;
    if (element) element->DoOver();
}

void AnimatorOverCallMgr::RemoveHandleEvent(std::string_view name) {
    if (const auto found = callManager.find(name); found != callManager.end()) callManager.erase(found);
}

namespace AnimatorExtend {

void Play(engine::Animator& animator, std::string_view name, const AnimatorOverAction& action, std::int32_t layer) {
    if (animator.HasState(layer, engine::StringToHash(name))) {
        animator.Play(name, layer);
        AnimatorOverCallMgr::Instance().AddListener(animator, action);
        return;
    }
    if (action) action();
    runtime::LogError(fmt::format("没有：{}State", name));
}

void AddOverCall(engine::Animator& animator, const AnimatorStateAction& action) {
    AnimatorOverCallMgr::Instance().AddListener(animator, action);
}

void RemoveOverCall(engine::Animator& animator, const AnimatorStateAction& action) {
    AnimatorOverCallMgr::Instance().RemoveListener(animator, action);
}

}  // namespace AnimatorExtend
}  // namespace Game
