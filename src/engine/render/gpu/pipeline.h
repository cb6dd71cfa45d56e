#pragma once

#include "engine/render/draw.h"

namespace engine::gpu {

/// What all draws into one viewport share.
struct View {
    /// Starts a view that is not flat, and sets what shaders see as uViewProjection and uViewportSize.
    void Reset(const Matrix4& worldToClip, PixelRect area);

    Matrix4 viewProjection{1};
    PixelRect viewport;
    PropertyBlock globals;

    /// Whether `globals` holds a shadow map.
    bool shadowed = false;

    /// A picture laid over the whole viewport ignores depth and facing, whatever its shader says.
    bool flat = false;
};

/// Switches to `state`, touching only what differs from the last one.
void ApplyState(const RenderState& state);

/// Draws into the bound target, whose viewport must be `view`'s.
void Execute(const Draw& draw, const View& view);

}  // namespace engine::gpu
