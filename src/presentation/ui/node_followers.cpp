/*
 * Two small components tied to their own node: one exposes its active flag for reading and
 * writing, the other copies a size onto its rectangle. Neither relies on a stored value, as the
 * flag and the target's size are read afresh at each call.
 */
#include "presentation/ui/node_followers.h"

#include "runtime/type_builder.h"

namespace Game {

void SceneNodeActive::Describe(runtime::TypeBuilder<SceneNodeActive>& type) {
    type.Base<engine::Component>()
        .Property("IsActive", &SceneNodeActive::IsActive, &SceneNodeActive::SetIsActive)
        .Property("IsDeActive", &SceneNodeActive::IsDeActive, &SceneNodeActive::SetIsDeActive);
}

// The node may be switched without this component, so the field is only the value last seen or
// set.
bool SceneNodeActive::IsActive() {
    mIsActive = GetNode().ActiveSelf();
    return mIsActive;
}

void SceneNodeActive::SetIsActive(bool active) {
    mIsActive = active;
    GetNode().SetActive(active);
}

void RectSizeFollow::Describe(runtime::TypeBuilder<RectSizeFollow>& type) {
    type.Base<engine::Component>()
        .Field("FollowTarget", &RectSizeFollow::FollowTarget)
        .Field("PaddingRect", &RectSizeFollow::PaddingRect)
        .Field("LimitMaxWidth", &RectSizeFollow::LimitMaxWidth)
        .Field("MaxWidth", &RectSizeFollow::MaxWidth)
        .Field("LimitMaxHeight", &RectSizeFollow::LimitMaxHeight)
        .Field("MaxHeight", &RectSizeFollow::MaxHeight);
}

void RectSizeFollow::Follow() {
    if (!FollowTarget) return;
    // Looked up once and then kept; while the node has no rectangle, each call looks again.
    if (!mSelfTrans) mSelfTrans = GetNode().GetComponent<engine::UiRect>();
    if (!mSelfTrans) return;
    const auto padding = PaddingRect ? PaddingRect->Size() : engine::Vector2(0);
    // The limits apply to the padded size: a target of 180 with a padding of 40 and a maximum of
    // 200 gives 200, not 240.
    auto size = FollowTarget->Size() + padding;
    if (LimitMaxWidth) size.x = std::min(size.x, static_cast<float>(MaxWidth));
    if (LimitMaxHeight) size.y = std::min(size.y, static_cast<float>(MaxHeight));
    mSelfTrans->SetSize(size);
}

}  // namespace Game
