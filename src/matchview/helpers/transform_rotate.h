#pragma once

#include <cstdint>

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace Game {

/// Which Euler angle a TransformRotate turns.
enum class ERotateType : std::int32_t { Erx = 0, Ery = 1, Erz = 2 };

/// Turns its node about one world axis at 100 degrees a second. Main thread only.
class TransformRotate : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<TransformRotate>& type);

    ERotateType rotateType = ERotateType::Ery;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    engine::Vector3 _angle;
};

}  // namespace Game
