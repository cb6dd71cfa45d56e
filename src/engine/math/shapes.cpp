#include "engine/math/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
    return {MultiplyPoint(matrix, center), reach * extents};
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = Min()[axis] - ray.origin[axis];
        const float toMax = Max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        enter = std::max(enter, std::min(toMin / speed, toMax / speed));
        leave = std::min(leave, std::max(toMin / speed, toMax / speed));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
    normal = Normalized(normal);
    return {normal, -glm::dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-6F) return std::nullopt;
    const float along = -(glm::dot(ray.origin, normal) + distance) / approach;
    return along > 0 ? std::optional(along) : std::nullopt;
}

}  // namespace engine
