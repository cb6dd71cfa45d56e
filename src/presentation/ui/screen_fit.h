#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace Game {

enum class ScreenMatchType : std::int32_t { ShowAll = 1, Width = 2, Height = 3 };

/// Chooses, when it is created, whether the canvas scaler on its node follows the screen's width or its height.
class CanvasScale : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<CanvasScale>& type);

    /// `ShowAll` follows the width on screens narrower than the reference, and the height on all others.
    void CheckScreenSolution();

    ScreenMatchType screenMatchType = ScreenMatchType::ShowAll;

protected:
    void OnCreated() override { CheckScreenSolution(); }
};

/// Scales a background picture, on its first frame, so that it covers the screen.
class UIBackgroundAdjust : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<UIBackgroundAdjust>& type);

    void SetBackgroundSizeEx();

    /// Whether the picture first takes its native size.
    bool pixelPerfect = false;

    /// The height that the canvas is laid out for.
    float set_height = 1080;

    float screenWidth = 0;
    float screenHeight = 0;

protected:
    void OnStarted() override { SetBackgroundSizeEx(); }
};

/// Marks a node for dynamic resolution; nothing here reads it.
class FitDynamicResolution : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<FitDynamicResolution>& type);

    bool IsAdaption = true;
};

}  // namespace Game
