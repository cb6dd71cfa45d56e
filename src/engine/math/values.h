#pragma once

#include <algorithm>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "runtime/value.h"

/// Lets vectors, colours and rectangles be written as lists of numbers, as scene files do.
namespace engine::detail {

/// `Self::FromNumbers` is given `kLeast` to `kMost` numbers.
template <class T, class Self, std::size_t kLeast, std::size_t kMost = kLeast>
struct NumberListTraits {
    using Held = T;

    static runtime::Value Box(const T& record) {
        auto copy = std::make_shared<T>(record);
        return runtime::Value::Of(runtime::Instance(*copy, copy));
    }

    static std::optional<T> Unbox(const runtime::Value& value, runtime::Conversion conversion) {
        if (const auto* record = value.Object<T>()) return *record;
        if (conversion == runtime::Conversion::Exact) return std::nullopt;
        const auto numbers = value.TryAs<std::vector<typename Self::Number>>(conversion);
        if (!numbers || numbers->size() < kLeast || numbers->size() > kMost) return std::nullopt;
        return Self::FromNumbers(*numbers);
    }
};

}  // namespace engine::detail

template <glm::length_t N, class Element>
struct runtime::ValueTraits<glm::vec<N, Element>>
    : engine::detail::NumberListTraits<glm::vec<N, Element>, ValueTraits<glm::vec<N, Element>>, N> {
    using Number = Element;

    static glm::vec<N, Element> FromNumbers(const std::vector<Element>& n) {
        glm::vec<N, Element> vector;
        std::ranges::copy(n, &vector.x);
        return vector;
    }
};

/// Three Euler angles, or x, y, z and w.
template <>
struct runtime::ValueTraits<engine::Quaternion>
    : engine::detail::NumberListTraits<engine::Quaternion, ValueTraits<engine::Quaternion>, 3, 4> {
    using Number = float;

    static engine::Quaternion FromNumbers(const std::vector<float>& n) {
        return n.size() == 3 ? engine::Euler({n[0], n[1], n[2]}) : engine::Quaternion(n[3], n[0], n[1], n[2]);
    }
};

/// Red, green, blue and, unless it is 1, alpha.
template <>
struct runtime::ValueTraits<engine::Color>
    : engine::detail::NumberListTraits<engine::Color, ValueTraits<engine::Color>, 3, 4> {
    using Number = float;
    static engine::Color FromNumbers(const std::vector<float>& n) {
        return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
    }
};

template <>
struct runtime::ValueTraits<engine::Rect>
    : engine::detail::NumberListTraits<engine::Rect, ValueTraits<engine::Rect>, 4> {
    using Number = float;
    static engine::Rect FromNumbers(const std::vector<float>& n) { return {n[0], n[1], n[2], n[3]}; }
};
