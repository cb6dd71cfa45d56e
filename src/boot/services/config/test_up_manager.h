#pragma once

#include "engine/scene/component.h"

namespace Game {

/// An authoring aid: when it starts, it writes the program's own launch texts to "Config/localText.json" in the
/// package's streaming assets, in place of what was there. A failure is logged.
class TestUpManager final : public engine::Component {
protected:
    void OnStarted() override;
};

}  // namespace Game
