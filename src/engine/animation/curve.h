#pragma once

#include <vector>

namespace engine {

/// A key of a curve. An infinite tangent holds the value until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time through keys, smooth between them by their tangents, and held before the first and after the
/// last. Without keys it is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;

    /// Sorts the keys by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Straight from (`t0`, `v0`) to (`t1`, `v1`).
    [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    [[nodiscard]] float Evaluate(float time) const;

    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return mKeys; }
    [[nodiscard]] float EndTime() const { return mKeys.empty() ? 0 : mKeys.back().time; }

private:
    std::vector<Keyframe> mKeys;
};

}  // namespace engine
