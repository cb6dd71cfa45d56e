#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/math/vectors.h"

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm

namespace support {

MATCHER_P2(Near, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

/// Matches a vector that is `expected` but for rounding.
template <glm::length_t N>
auto Near(const glm::vec<N, float>& expected) {
    return Near(expected, 1e-4F);
}

}  // namespace support
