#pragma once

#include <array>

#include "engine/math/shapes.h"

namespace engine {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip) {
        const Matrix4 rows = glm::transpose(worldToClip);
        mPlanes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// The same, reaching back without end.
    [[nodiscard]] Frustum WithoutNearPlane() const {
        Frustum open = *this;
        open.mPlanes[kNear] = {0, 0, 0, 1};
        return open;
    }

    /// Never false for a box that reaches inside; rarely true for one just outside a corner.
    [[nodiscard]] bool Touches(const Bounds& box) const {
        return std::ranges::none_of(mPlanes, [&](const Vector4& plane) {
            const Vector3 normal(plane);
            return glm::dot(normal, box.center) + plane.w + glm::dot(glm::abs(normal), box.extents) < 0;
        });
    }

private:
    static constexpr std::size_t kNear = 4;

    std::array<Vector4, 6> mPlanes;
};

}  // namespace engine
