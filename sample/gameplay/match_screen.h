#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "screen.h"

namespace Demo {

class MatchDriver;

/// The sample match, played while it downloads: a marked pitch with its goals, a crowd in the stands, the built
/// players and referees, the ball camera, the score, and the control panel.
class MatchScreen final : public Screen {
public:
    [[nodiscard]] std::string Title() const override { return "Match"; }
    void Open(engine::Node& root) override;
    void Close() override;
    runtime::Task<> PlayThrough() override;

private:
    void BuildPanel(engine::Node& root);

    engine::Ref<engine::Node> mWorld;
    /// The cells in which the shirts' names are drawn; a root of its own, where the player builder finds it.
    engine::Ref<engine::Node> mNameCells;
    engine::Ref<engine::Camera> mInterfaceCamera;
    int mInterfaceMask = -1;
    engine::Ref<MatchDriver> mDriver;
    std::vector<engine::Ref<engine::Node>> mButtons;
};

}  // namespace Demo
