/*
 * Evaluates a curve through keys sorted by time. The constructor establishes that order, and
 * Evaluate depends on it for its binary search and for the held ends.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : mKeys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order, and two of them can form a jump.
    std::ranges::stable_sort(mKeys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time have no slope; 0 avoids the division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0;
    // Written as a negation so that a time that is not a number also ends here and never reaches
    // the search.
    if (!(time > mKeys.front().time)) return mKeys.front().value;
    if (time >= mKeys.back().time) return mKeys.back().value;

    // The first key later than `time`. The checks above guarantee that there is one and that
    // another key comes before it.
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Keyframe::time);
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    // An infinite slope would make the formula below infinite or not a number, so the value of the
    // earlier key holds.
    if (span <= 0 || std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;

    // Cubic Hermite: the values at both ends, and the slopes scaled to the span.
    const float s = (time - a.time) / span;
    // On a line from (0, 0) to (2, 4), whose slopes are 2, time 1 gives s = 0.5 and the terms 0 +
    // 0.5 + 2 - 0.5 = 2, the middle of the line.
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
