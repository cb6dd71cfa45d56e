#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// Lines and boxes for a developer's eyes. Anyone may add to them during a frame; cameras with `drawsDebugShapes` show
/// them over their picture, and the next frame starts without any. Main thread only.
struct DebugShapes {
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color = kWhite;
    };

    /// Solid. `toWorld` places the space in which `bounds` lies.
    struct Box {
        Bounds bounds;
        Color color = kWhite;
        Matrix4 toWorld{1};
    };

    [[nodiscard]] static DebugShapes& OfThisFrame();

    /// For the renderer.
    void Submit(const Viewer& viewer, DrawQueue& queue);

    std::vector<Line> lines;
    std::vector<Box> boxes;

private:
    std::int64_t mFrame = 0;
    Mesh mMesh;
};

}  // namespace engine
