#include "matchview/helpers/transform_rotate.h"

#include <fmt/format.h>

#include "engine/loop/time.h"
#include "engine/scene/node.h"
#include "runtime/errors.h"
#include "runtime/type_builder.h"

namespace Game {

void TransformRotate::Describe(runtime::TypeBuilder<TransformRotate>& type) {
    type.Base<engine::Component>().Field("rotateType", &TransformRotate::rotateType);
}

void TransformRotate::OnStarted() { _angle = GetNode().EulerAngles(); }

void TransformRotate::OnFrame() {
    constexpr float kDegreesPerSecond = 100;
    const auto axis = static_cast<std::int32_t>(rotateType);
    // The axis may come from a scene file; an unknown one must not write past the three angles.
    if (axis < 0 || axis > 2) throw runtime::RangeError(fmt::format("{} is no axis to turn about.", axis));
    _angle[axis] += kDegreesPerSecond * engine::Time::Delta();
    GetNode().SetEulerAngles(_angle);
}

}  // namespace Game
