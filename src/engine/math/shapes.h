#pragma once

#include <optional>

#include "engine/math/vectors.h"

namespace engine {

/// A rectangle from its corner with the least coordinates.
struct Rect {
    [[nodiscard]] static Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    [[nodiscard]] Vector2 Min() const { return {x, y}; }
    [[nodiscard]] Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vector2 Size() const { return {width, height}; }
    [[nodiscard]] Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The far edges are outside.
    [[nodiscard]] bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// Touching is not overlapping.
    [[nodiscard]] bool Overlaps(const Rect& other) const {
        return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
    }

    friend bool operator==(const Rect&, const Rect&) = default;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct Ray {
    [[nodiscard]] Vector3 PointAt(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction = kForward;  ///< Of length 1.
};

/// An axis-aligned box, its surface included.
struct Bounds {
    [[nodiscard]] static Bounds FromSize(Vector3 center, Vector3 size) { return {center, size / 2.0F}; }
    [[nodiscard]] static Bounds FromMinMax(Vector3 min, Vector3 max) { return FromSize((min + max) / 2.0F, max - min); }

    [[nodiscard]] Vector3 Min() const { return center - extents; }
    [[nodiscard]] Vector3 Max() const { return center + extents; }
    [[nodiscard]] Vector3 Size() const { return extents * 2.0F; }

    [[nodiscard]] bool Contains(Vector3 point) const { return Intersects({point, {}}); }

    [[nodiscard]] bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::greaterThanEqual(Max(), other.Min()));
    }

    /// Grows to hold `other` too.
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The box around this one once `matrix` has moved it.
    [[nodiscard]] Bounds Transformed(const Matrix4& matrix) const;

    /// How far along `ray` it enters, in lengths of its direction: 0 from inside, none if it misses.
    [[nodiscard]] std::optional<float> Raycast(const Ray& ray) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;

    Vector3 center;
    Vector3 extents;  ///< Half the size.
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    [[nodiscard]] static Plane Through(Vector3 point, Vector3 normal);

    /// How far along `ray` it is met; none if the ray runs beside it or away from it.
    [[nodiscard]] std::optional<float> Raycast(const Ray& ray) const;

    Vector3 normal = kUp;
    float distance = 0;
};

}  // namespace engine

template <>
struct runtime::ValueTraits<engine::Rect>;
