#pragma once

#include "engine/scene/component.h"

namespace zorn::asset {

/// Does the content system's work of each frame, within one budget of real time: loadables, then operations, then the
/// runners of AsyncUpdate. Destroying it drops all of them.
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
    void OnDestroyed() override;

    static inline double sStepStart = 0;

    float mMaxUpdateTimeSlice = 0.01F;
    bool mAutoSlicingEnabled = true;
};

}  // namespace zorn::asset
