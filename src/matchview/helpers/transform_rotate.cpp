#include "matchview/helpers/transform_rotate.h"

#include "engine/loop/time.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace Game {

void TransformRotate::Describe(runtime::TypeBuilder<TransformRotate>& type) {
    type.Base<engine::Component>().Field("rotateType", &TransformRotate::rotateType);
}

void TransformRotate::OnStarted() { _angle = GetNode().EulerAngles(); }

void TransformRotate::OnFrame() {
    constexpr float kDegreesPerSecond = 100;
    _angle[static_cast<int>(rotateType)] += kDegreesPerSecond * engine::Time::Delta();
    GetNode().SetEulerAngles(_angle);
}

}  // namespace Game
