#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace Zorn::Core {

/// Makes its node follow another node's placement every frame, with offsets; nothing while the target is missing.
class TransformFollow final : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<TransformFollow>& type);

    engine::Ref<engine::Node> Target;
    bool IsFollowPos = false;
    /// Scaled by the target's world scale in x.
    engine::Vector3 PositionOffset;
    bool IsFollowRotate = false;
    /// Euler angles in degrees.
    engine::Vector3 RotateOffset;
    bool IsFollowScale = false;
    float ScaleOffset = 1;

private:
    void OnFrame() override;
};

/// A UI graphic that draws nothing but still takes part in layout and in hits.
class EmptyGraphics final : public engine::Graphic {
public:
    static void Describe(runtime::TypeBuilder<EmptyGraphics>& type);

protected:
    void BuildMesh(engine::UiMesh& mesh) override { mesh.Clear(); }
};

}  // namespace Zorn::Core
