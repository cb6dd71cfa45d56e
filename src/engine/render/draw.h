#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// Triangles with everything needed to draw them. What it points to must stay until the camera is done.
struct Draw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4 model{1};

    /// A run of the mesh's indices; what lies beyond their end is left out.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = UINT32_MAX;

    /// Both hold over the material; `mainTexture` holds over `overrides` too.
    const PropertyBlock* overrides = nullptr;
    const Texture* mainTexture = nullptr;

    /// Nothing is drawn outside the screen rectangle around this one, which lies in the mesh's xy plane.
    std::optional<Rect> clip;

    /// With a pose, `model` only tells whether the mesh is mirrored.
    const gpu::BoneBuffer* pose = nullptr;

    const Texture* lightmap = nullptr;
    Vector4 lightmapTiling{1, 1, 0, 0};
};

/// Counts of the work since the process started; a benchmark or a test takes their difference.
struct DrawStatistics {
    std::uint64_t drawCalls = 0;
    std::uint64_t triangles = 0;
};

[[nodiscard]] const DrawStatistics& DrawTotals();

/// The objects of the graphics context that are held now: textures, render targets, buffers, vertex layouts and
/// programs. A test of a leak compares two counts.
[[nodiscard]] std::size_t HeldGraphicsObjects();

}  // namespace engine
