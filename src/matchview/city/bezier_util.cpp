/*
 * Weights the two or three points of a line or quadratic arc by the share, with weights that sum
 * to 1, so that a share of 0 gives the start and 1 the end.
 */
#include "matchview/city/bezier_util.h"

#include <algorithm>

namespace Game {
namespace {

// Written so that a share that is not a number fails too.
bool IsShare(float t) { return t >= 0 && t <= 1; }

}  // namespace

engine::Vector3 BezierUtil::LerpPosition(const engine::Vector3& start, const engine::Vector3& end, float t) {
    if (!IsShare(t)) return {};
    return start * (1 - t) + end * t;
}

engine::Vector3 BezierUtil::LerpPosition(const engine::Vector3& start, const engine::Vector3& control,
                                         const engine::Vector3& end, float t) {
    if (!IsShare(t)) return {};
    const float rest = 1 - t;
    return start * (rest * rest) + control * (2 * t * rest) + end * (t * t);
}

engine::Vector3 BezierUtil::LerpDirection(const engine::Vector3& start, const engine::Vector3& end) {
    return end - start;
}

engine::Vector3 BezierUtil::LerpDirection(const engine::Vector3& start, const engine::Vector3& control,
                                          const engine::Vector3& end, float t) {
    if (!IsShare(t)) return {};
    // At a share of 0.5 the control point drops out, and the result is half of end minus start.
    return start * (t - 1) + control * (1 - 2 * t) + end * t;
}

engine::Vector3 BezierUtil::GetMiddlePosition(const engine::Vector3& start, const engine::Vector3& end,
                                              float distance) {
    if (distance < 0) distance = glm::distance(start, end);
    // With the preset rates a distance of 20 lifts the control point by 6, while 40 would give 12
    // and stops at 10. The arc itself rises half as far, since the control point's weight in the
    // middle is 0.5.
    return (start + end) * 0.5F + engine::kUp * std::min(maxHeight, distance * curveRate);
}

}  // namespace Game
