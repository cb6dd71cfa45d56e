#pragma once

#include <filesystem>
#include <string>

#include "engine/render/bitmap.h"

/// Where the picture goes. Main thread only.
///
/// Until a display is opened, frames draw only the cameras that have a target texture, so a program that has none
/// needs no graphics driver. Afterwards every frame also draws the screen, into a texture of Screen().Size(): the same
/// way with a window and without.
namespace engine {

/// Opens a resizable window of Screen().displaySize, which feeds the input, keeps that size current, and passes on
/// focus, pause and quit. It must come before anything is drawn (InvalidOperationError).
/// Throws IoError, with advice for the user, if there is no display.
void OpenWindow(const std::string& title);

/// Throws IoError if the machine has no driver for drawing without a window.
void OpenHeadlessDisplay();

/// Draws the scene as it stands now, whether a display is open or not, and gives the screen's opaque picture.
[[nodiscard]] Bitmap CaptureScreen();

/// CaptureScreen into a PNG file. Throws IoError.
void SaveScreenshot(const std::filesystem::path& path);

namespace detail {

/// Adds drawing to the frame loop, once.
void DrawEveryFrame();

}  // namespace detail
}  // namespace engine
