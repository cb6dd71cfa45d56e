#pragma once

#include <vector>

#include "engine/math/values.h"

namespace Zorn::Core {

/// An oriented box: a centre, half sizes along three axes, and the axes.
class OBB {
public:
    using Vector3 = engine::Vector3;

    OBB() = default;
    OBB(Vector3 rCenter, Vector3 rExtends, Vector3 rXAxis, Vector3 rYAxis, Vector3 rZAxis)
        : Center(rCenter), Extends(rExtends), XAxis(rXAxis), YAxis(rYAxis), ZAxis(rZAxis) {}

    /// Faces included.
    [[nodiscard]] bool ContainPoint(const Vector3& rPoint) const;

    Vector3 Center{0};
    Vector3 Extends{0};
    Vector3 XAxis{0};
    Vector3 YAxis{0};
    Vector3 ZAxis{0};
};

/// A plane as a unit normal and a distance.
struct Plane {
    Plane() = default;
    Plane(const engine::Vector3& normal, const engine::Vector3& point);

    [[nodiscard]] float GetDistanceToPoint(const engine::Vector3& point) const;

    engine::Vector3 normal{0};
    float distance = 0;
};

/// Boxes around a path of straight pieces, and the snapping of a point inside one onto the piece's middle plane, which
/// keeps a moving object centred on the path.
class LinePathAlgorithm {
public:
    using Vector3 = engine::Vector3;

    struct Line {
        Vector3 Up;
        Vector3 Start;
        Vector3 End;
        float Width = 0;
        float Height = 0;
    };

    class LineBox {
    public:
        explicit LineBox(const LinePathAlgorithm::Line& rLine);

        [[nodiscard]] bool IsContainPoint(const Vector3& rPoint) const { return OBB.ContainPoint(rPoint); }
        /// The point moved sideways onto the middle plane.
        [[nodiscard]] Vector3 GetRealPos(const Vector3& rPoint) const;

        LinePathAlgorithm::Line Line;
        Zorn::Core::OBB OBB;
        Plane VerticalPlane;
    };

    explicit LinePathAlgorithm(const std::vector<Line>& rLines);

    /// Snapped by the first box that holds the point; unchanged when none does.
    [[nodiscard]] Vector3 GetRealPos(const Vector3& rPoint) const;

    std::vector<LineBox> LineBoxes;
};

}  // namespace Zorn::Core
