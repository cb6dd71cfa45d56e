#pragma once

#include "engine/scene/component.h"

namespace zorn::asset {

/// Does the content system's work of each frame, within one budget of real time: loadables, then operations, then the
/// runners of AsyncUpdate. After the frame's routines it advances the loads once more, so that what they asked for
/// this frame is begun this frame, and a chain of loads that each wait for the last takes a frame a link rather than
/// several. Destroying it drops all of them.
class Updater : public engine::Component {
public:
    /// The budget in seconds. Creating the component sets both from its own fields.
    static inline float maxUpdateTimeSlice = 0;
    static inline bool autoSlicingEnabled = true;

    /// Whether this frame's budget is used up. Long loops ask after each item, and go on in the next frame.
    [[nodiscard]] static bool busy();

    /// Creates the one updater, unless there is one.
    static void InitializeOnLoad();
    static void Describe(runtime::TypeBuilder<Updater>& type);

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    static inline double sStepStart = 0;
    /// What the frame's first step took.
    static inline double sSpent = 0;

    float mMaxUpdateTimeSlice = 0.01F;
    bool mAutoSlicingEnabled = true;
};

}  // namespace zorn::asset
