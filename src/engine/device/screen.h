#pragma once

#include <optional>

#include "engine/math/shapes.h"

namespace engine {

/// How the device is held. `Unknown` is what a device reports that cannot tell; `AutoRotation` asks that the picture
/// follow the device.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

/// The surface that the game draws on, in pixels from its bottom left corner. Main thread only.
struct ScreenFacts {
    /// What is drawn; it is stretched over the display.
    [[nodiscard]] Vector2Int Size() const { return resolution.value_or(displaySize); }
    [[nodiscard]] int Width() const { return Size().x; }
    [[nodiscard]] int Height() const { return Size().y; }

    /// The part of Size that no notch or rounded corner hides.
    [[nodiscard]] Rect SafeArea() const;

    /// The window's or the display's own size, which the host keeps current.
    Vector2Int displaySize{1280, 720};

    /// A size to draw at instead.
    std::optional<Vector2Int> resolution;

    /// The display's hidden margins: left, bottom, right, top.
    Vector4 safeInsets;

    float dpi = 160;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool fullScreen = false;
    bool neverSleep = false;
};

[[nodiscard]] ScreenFacts& Screen();

}  // namespace engine
