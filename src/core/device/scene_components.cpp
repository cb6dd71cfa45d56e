/*
 * Registers the two components' types by name and moves the following node each frame. OnFrame
 * reads the target afresh every time, so a target that goes missing leaves the node where it last
 * stood.
 */
#include "core/device/scene_components.h"

#include "runtime/type_builder.h"

namespace Zorn::Core {

void TransformFollow::Describe(runtime::TypeBuilder<TransformFollow>& type) {
    type.Base<engine::Component>()
        .Field("Target", &TransformFollow::Target)
        .Field("IsFollowPos", &TransformFollow::IsFollowPos)
        .Field("PositionOffset", &TransformFollow::PositionOffset)
        .Field("IsFollowRotate", &TransformFollow::IsFollowRotate)
        .Field("RotateOffset", &TransformFollow::RotateOffset)
        .Field("IsFollowScale", &TransformFollow::IsFollowScale)
        .Field("ScaleOffset", &TransformFollow::ScaleOffset);
}

void EmptyGraphics::Describe(runtime::TypeBuilder<EmptyGraphics>& type) { type.Base<engine::Graphic>(); }

void TransformFollow::OnFrame() {
    const auto target = Target.Get();
    if (!target) return;
    auto& node = GetNode();
    // The offset is not turned by the target's rotation. With an offset of (0, 2, 0) and a target
    // scale of 0.5 in x, the node sits 1 above the target.
    if (IsFollowPos) node.SetPosition(target->Position() + PositionOffset * target->WorldScale().x);
    if (IsFollowRotate) node.SetEulerAngles(target->EulerAngles() + RotateOffset);
    // A world scale is written as a local one, so a scaled parent of this node multiplies it
    // again.
    if (IsFollowScale) node.SetLocalScale(target->WorldScale() * ScaleOffset);
}

}  // namespace Zorn::Core
