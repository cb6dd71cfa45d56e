/*
 * Shows one skeleton asset at a time on the node's graphic and swaps it by key. A change of key
 * stops the pending load, asks the shared manager for the new asset and lets a callback decide
 * whether to accept it. Play and queue requests are kept in fields while no asset is ready;
 * SetAsset replays them once the graphic is initialised.
 */
#include "presentation/skeleton/ui_skeleton.h"

#include "presentation/skeleton/skeleton_res_mgr.h"
#include "runtime/type_builder.h"

namespace Game {

void UISkeleton::Describe(runtime::TypeBuilder<UISkeleton>& type) {
    type.Base<engine::Component>().Field("skeleton_name", &UISkeleton::skeleton_name);
}

void UISkeleton::OnCreated() {
    _skeletonGraphic = GetNode().GetComponent<engine::SkeletonGraphic>();
    if (!_skeletonGraphic) _skeletonGraphic = GetNode().AddComponent<engine::SkeletonGraphic>();
    SetSkeleton(skeleton_name);
}

void UISkeleton::SetSkeleton(const std::string& res_name) {
    if (res_name == curSkeletonName) return;
    // The held asset is kept here; OnSkeletonLoaded gives it back when its successor arrives.
    Clear(false);
    // Set before LoadRes, which runs the callback inside the call when the asset is already
    // loaded: with the old name still here, OnSkeletonLoaded would refuse the asset.
    curSkeletonName = res_name;
    if (res_name.empty()) {
        SetAsset(nullptr);
        return;
    }
    // From here on PlayAnim and QueueAnim only store what they are given, until SetAsset sets the
    // flag again.
    _resOK = false;
    m_LoadRoutine = SkeletonResMgr::Instance().LoadRes(
        res_name,
        [self = engine::Ref(this)](const std::string& key, const std::shared_ptr<engine::SkeletonData>& asset) {
            return self && self->OnSkeletonLoaded(key, asset);
        });
}

bool UISkeleton::OnSkeletonLoaded(const std::string& key, const std::shared_ptr<engine::SkeletonData>& dataAsset) {
    m_LoadRoutine.reset();
    if (key != curSkeletonName) return false;
    // Comes before the assignment, which would leave only the new asset's name to give back.
    if (_dataAsset) SkeletonResMgr::Instance().Recycle(_dataAsset->Name());
    _dataAsset = dataAsset;
    SetAsset(dataAsset);
    return true;
}

void UISkeleton::SetAsset(const std::shared_ptr<engine::SkeletonData>& dataAsset) {
    if (!_skeletonGraphic) return;
    _skeletonGraphic->SetSkeletonData(dataAsset);
    _skeletonGraphic->Initialize(true);
    if (dataAsset) _resOK = true;
    // Play goes before queue, since setting an animation on track 0 replaces what the track holds.
    PlayAnimInternal();
    QueueAnimInternal();
}

// A new animation also drops names still waiting: play "a", queue "b", play "c" before the asset
// arrives, and only "c" is left to start.
void UISkeleton::PlayAnim(const std::string& animName, bool isLoop) {
    curAnimData = {animName, isLoop};
    if (queueAnimData) queueAnimData->clear();
    PlayAnimInternal();
}

void UISkeleton::PlayAnimInternal() {
    if (!_resOK || !_skeletonGraphic) return;
    auto& state = _skeletonGraphic->AnimationState();
    if (CheckAnimExist(curAnimData.anim_name)) {
        state.SetAnimation(0, curAnimData.anim_name, curAnimData.isLoop);
    } else if (const auto first = GetFirstAnimName()) {
        // The fallback loops whatever isLoop says, and curAnimData keeps the name asked for, so a
        // later asset that has it will play it.
        state.SetAnimation(0, *first, true);
    }
}

void UISkeleton::QueueAnim(const std::string& animName, bool isLoop) {
    if (animName.empty()) return;
    if (!queueAnimData) queueAnimData.emplace();
    queueAnimData->emplace_back(animName, isLoop);
    QueueAnimInternal();
}

void UISkeleton::QueueAnimInternal() {
    // Returning before the loop leaves the queue whole until the asset is ready; after that each
    // entry is removed, whether the asset has it or not.
    if (!_resOK || !queueAnimData || !_skeletonGraphic) return;
    auto& state = _skeletonGraphic->AnimationState();
    while (!queueAnimData->empty()) {
        const auto next = std::move(queueAnimData->front());
        queueAnimData->pop_front();
        if (CheckAnimExist(next.anim_name)) state.AddAnimation(0, next.anim_name, next.isLoop, 0);
    }
}

const std::vector<engine::SkeletonData::Animation>* UISkeleton::GetAnimList() const {
    const auto& data = _skeletonGraphic ? _skeletonGraphic->GetSkeletonData() : nullptr;
    return data ? &data->Animations() : nullptr;
}

bool UISkeleton::CheckAnimExist(const std::string& animName) const {
    const auto* animations = GetAnimList();
    if (animName.empty() || !animations) return false;
    return std::ranges::any_of(*animations, [&](const auto& animation) { return animation.name == animName; });
}

std::optional<std::string> UISkeleton::GetFirstAnimName() const {
    const auto* animations = GetAnimList();
    if (!animations || animations->empty()) return std::nullopt;
    return animations->front().name;
}

void UISkeleton::Clear(bool clearAsset) {
    if (m_LoadRoutine) m_LoadRoutine->Stop();
    m_LoadRoutine.reset();
    if (clearAsset && _dataAsset) {
        // Asks for the manager without requiring one, as this also runs on destruction, when there
        // may be none left to tell.
        if (const auto manager = SkeletonResMgr::TryGetInstance()) manager->Recycle(_dataAsset->Name());
        _dataAsset = nullptr;
    }
}

}  // namespace Game
