#pragma once

#include "engine/render/camera.h"

/// The steps of drawing a frame. Starting one from inside another is an InvalidOperationError.
namespace engine {

void PrepareDrawables();

/// A base camera and its enabled overlays.
void DrawCameraStack(const Camera& base, RenderTexture& target);

/// What lies over all cameras.
void DrawOverScreen(RenderTexture& screen);

}  // namespace engine
