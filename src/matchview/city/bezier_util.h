#pragma once

#include "engine/math/vectors.h"

namespace Game {

/// Places a mover on the city map at a share `t` of its way, along a straight line or along an arc whose middle is
/// lifted above the line. A share outside 0 to 1, or one that is not a number, gives the origin.
class BezierUtil {
public:
    /// For callers that choose between a line and an arc by distance; nothing here reads it.
    static inline float straightThreshold = 3;
    /// How high an arc's control point may rise, and how much it rises for each unit of distance.
    static inline float maxHeight = 10;
    static inline float curveRate = 0.3F;

    [[nodiscard]] static engine::Vector3 LerpPosition(const engine::Vector3& start, const engine::Vector3& end,
                                                      float t);
    [[nodiscard]] static engine::Vector3 LerpPosition(const engine::Vector3& start, const engine::Vector3& control,
                                                      const engine::Vector3& end, float t);

    /// The line's direction, whatever the share.
    [[nodiscard]] static engine::Vector3 LerpDirection(const engine::Vector3& start, const engine::Vector3& end);

    /// Half the arc's derivative at `t`.
    [[nodiscard]] static engine::Vector3 LerpDirection(const engine::Vector3& start, const engine::Vector3& control,
                                                       const engine::Vector3& end, float t);

    /// The midpoint raised by `curveRate` for each unit of `distance`, at most `maxHeight`; a negative distance is
    /// taken to be that of the two points.
    [[nodiscard]] static engine::Vector3 GetMiddlePosition(const engine::Vector3& start, const engine::Vector3& end,
                                                           float distance);
};

}  // namespace Game
