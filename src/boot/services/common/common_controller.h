#pragma once

#include "engine/scene/node.h"

namespace Game {

/// Shows or hides what a badge marks.
class IReddotController {
public:
    virtual ~IReddotController() = default;
    virtual void SetActive(engine::Ref<engine::Node> target, bool isActive) = 0;
};

/// The badges' default: the target's own active flag, for a target that still exists.
class CommonController : public IReddotController {
public:
    void SetActive(engine::Ref<engine::Node> target, bool isActive) override {
        if (target) target->SetActive(isActive);
    }
};

}  // namespace Game
