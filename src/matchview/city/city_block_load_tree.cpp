/*
 * Scales the children that the node had at creation, through tweens started by routines that first
 * wait for the delay. OnShow and OnDelayHide drop the routines still waiting, while OnDelayShow
 * lets them run on and clears them when its own turn comes.
 */
#include "matchview/city/city_block_load_tree.h"

#include "engine/animation/tween.h"
#include "runtime/type_builder.h"

namespace Game {

void CityBlockLoadTree::Describe(runtime::TypeBuilder<CityBlockLoadTree>& type) {
    type.Base<engine::Component>()
        .Field("delay", &CityBlockLoadTree::delay)
        .Field("time", &CityBlockLoadTree::time)
        .Field("_isAawekShow", &CityBlockLoadTree::_isAawekShow);
}

void CityBlockLoadTree::OnCreated() {
    treelist.clear();
    for (auto* child : GetNode().Children()) {
        treelist.emplace_back(child);
        if (!_isAawekShow) child->SetLocalScale({});
    }
}

void CityBlockLoadTree::OnShow() {
    StopAllRoutines();
    for (const auto& tree : treelist) {
        if (!tree) continue;
        tree->SetActive(true);
        tree->SetLocalScale(engine::Vector3(1));
    }
}

void CityBlockLoadTree::OnDelayShow() { StartRoutine(Show(this)); }

void CityBlockLoadTree::OnDelayHide(std::function<void()> action) {
    // Stored before the active check, so an inactive block also replaces the earlier action,
    // though it does not call the new one.
    _Action = std::move(action);
    StopAllRoutines();
    if (GetNode().ActiveInHierarchy()) StartRoutine(Hide(this));
}

void CityBlockLoadTree::ScaleTrees(const engine::Vector3& to, float duration) const {
    for (const auto& tree : treelist) {
        if (tree) engine::tweens::Scale(*tree, to, duration);
    }
}

engine::Routine CityBlockLoadTree::Show(engine::Ref<CityBlockLoadTree> self) {
    co_await engine::WaitSeconds(self->delay);
    // The block may be destroyed during the wait, so the reference is tested before it is used.
    if (!self) co_return;
    self->ScaleTrees(engine::Vector3(1), self->time);
    // A hide that began meanwhile ends here too.
    self->StopAllRoutines();
}

engine::Routine CityBlockLoadTree::Hide(engine::Ref<CityBlockLoadTree> self) {
    co_await engine::WaitSeconds(self->delay);
    if (!self) co_return;
    self->ScaleTrees({}, 2 * self->time);
    // Called through a copy, so that an action which asks for another hide can replace _Action
    // while it runs.
    if (const auto action = self->_Action) action();
}

}  // namespace Game
