#include "engine/math/vectors.h"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const auto axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    glm::dvec3 radians(std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z),
                       std::atan2(axes[0].y, axes[1].y));
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    if (level < 1e-5) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};

    // Rounding noise just below zero must not come out as 360.
    const auto wrap = [](double angle) {
        return static_cast<float>(angle < -1e-4 ? angle + 360 : std::max(angle, 0.0));
    };
    const auto degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3()) return {};
    auto right = Normalized(glm::cross(Normalized(up), forward));
    if (right == Vector3()) right = Normalized(glm::cross(kUp, forward));
    if (right == Vector3()) right = kRight;
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Matrix4 InverseAffine(const Matrix4& matrix) {
    return std::isnormal(glm::determinant(glm::mat3(matrix))) ? glm::affineInverse(matrix) : Matrix4(0);
}

}  // namespace engine
