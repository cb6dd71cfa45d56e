#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace Game {

/// An arrow that points the player at something and closes at the first tap once it has been shown for a second. It
/// draws just in front of the panel that it is shown over, and outlives scene changes. Main thread only.
class GuideArrow : public engine::Component {
public:
    static constexpr float minTime = 1.0F;

    static void Describe(runtime::TypeBuilder<GuideArrow>& type);

    /// Seconds since it was shown.
    float enableTime = 0;
    engine::Ref<engine::Canvas> canvas;
    /// The canvas of the panel that it shows over, while it is shown.
    engine::Ref<engine::Canvas> parent;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { parent = nullptr; }
    void OnFrame() override;
};

}  // namespace Game
