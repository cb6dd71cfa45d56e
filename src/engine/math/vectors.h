#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees.
/// Vectors start as zero; quaternions and matrices (column-major) as the identity.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Matrix4 = glm::mat4;

/// Its constructor takes w first.
using Quaternion = glm::quat;

inline const Vector3 kRight(1, 0, 0);
inline const Vector3 kUp(0, 1, 0);
inline const Vector3 kForward(0, 0, 1);

[[nodiscard]] inline float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// From `a` to `b`, with `t` held within 0 to 1.
template <class T>
[[nodiscard]] T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Along the shorter arc, with `t` held within 0 to 1. Lerp is the cheaper and less even one.
[[nodiscard]] Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
[[nodiscard]] Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

/// Of length 1; zero for a vector that is too short to have a direction.
template <glm::length_t N>
[[nodiscard]] glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : glm::vec<N, float>(0);
}

/// Turns about z, then x, then y.
[[nodiscard]] Quaternion Euler(Vector3 degrees);

/// The inverse of Euler, each angle from 0 up to 360.
[[nodiscard]] Vector3 EulerAngles(const Quaternion& rotation);

[[nodiscard]] Quaternion AngleAxis(float degrees, Vector3 axis);

/// Turns +z to `forward`, with +y as near to `up` as it can be. The identity if `forward` is zero.
[[nodiscard]] Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// Scales, then turns, then moves.
[[nodiscard]] inline Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const auto axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

/// The inverse of a matrix that does not project; all zero if it has none.
[[nodiscard]] Matrix4 InverseAffine(const Matrix4& matrix);

[[nodiscard]] inline Vector3 MultiplyPoint(const Matrix4& matrix, const Vector3& point) {
    return matrix * Vector4(point, 1);
}
[[nodiscard]] inline Vector3 MultiplyVector(const Matrix4& matrix, const Vector3& vector) {
    return matrix * Vector4(vector, 0);
}

}  // namespace engine

// Defined in values.h. Declared with the types, so that no file can fall back on the general form by accident.
namespace runtime {
template <class T>
struct ValueTraits;
template <glm::length_t N, class Element>
struct ValueTraits<glm::vec<N, Element>>;
template <>
struct ValueTraits<engine::Quaternion>;
}  // namespace runtime
