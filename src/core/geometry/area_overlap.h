#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/values.h"

namespace Zorn::Core {

/// Keeps axis-aligned rectangles on the ground plane (x and z) and works out their visible outline: each edge is cut
/// where other areas' edges cross or overlap it, a stretch under an area above (lower `Order`) is hidden, and so is a
/// stretch whose top-most cover belongs to the same group (`UID`), so that a group shows one merged outline. Everything
/// is worked out again after each change. Main thread.
class AreaOverlapAlgorithm {
public:
    using Vector3 = engine::Vector3;

    /// One stretch of an edge: State 0 visible, 1 hidden.
    class Line {
    public:
        Line(Vector3 start, Vector3 end);

        /// Makes the start the lower end along x (axis 0) or z (axis 1).
        void Sort(int nAxis);
        /// Turns the line to run the way its side runs.
        void FixLine(int nSideIndex);
        [[nodiscard]] bool IsPoint() const { return Start.x == End.x && Start.z == End.z; }
        [[nodiscard]] static bool Equals(const Line& rLine1, const Line& rLine2);

        /// Whether the two segments cross or touch in the x-z plane; parallel ones never do.
        [[nodiscard]] bool IsIntersect(const Line& rLine) const;
        /// Where the other segment meets this one's line, with y 0.
        [[nodiscard]] Vector3 CalcIntersectPoint(const Line& rLine) const;

        int State = 0;
        Vector3 Start;
        Vector3 End;
        engine::Color Color;
    };

    class AABB {
    public:
        /// Within 0.001 in x and z; y is not looked at.
        [[nodiscard]] bool IsContainPoint(const Vector3& rPos) const;
        [[nodiscard]] bool IsContainLine(const Line& rLine1) const;
        /// Contained, and not lying on the boundary.
        [[nodiscard]] bool IsContainLine_NoEdge(const Line& rLine1) const;

        Vector3 Max;
        Vector3 Min;
    };

    /// One edge: 0 along +x at Min.z, 1 along +z at Max.x, 2 along -x at Max.z, 3 along -z at Min.x.
    class AreaSide {
    public:
        AreaSide(int index, Line edge);

        /// Orders the cut points along the edge and cuts it into Lines at them.
        void SortPoints();

        int Index;
        std::vector<Vector3> Points;
        Line EdgeLine;
        std::vector<Line> Lines;
    };

    class AreaAABB {
    public:
        AreaAABB(std::string rAreaID, int nUID, int nOrder, const Vector3& rPos, const Vector3& rSize);

        void InitSides();
        [[nodiscard]] bool IsContainPoint(const Vector3& rPos) const { return Rect.IsContainPoint(rPos); }
        [[nodiscard]] bool IsContainLine(const Line& rLine1) const { return Rect.IsContainLine(rLine1); }
        [[nodiscard]] bool IsContainLine_NoEdge(const Line& rLine1) const { return Rect.IsContainLine_NoEdge(rLine1); }

        std::string AreaID;
        AABB Rect;
        std::vector<AreaSide> Sides;
        int Order;
        int UID;
    };

    /// Nothing if the id is there already.
    void AddArea(const std::string& rAreaID, int nUID, int nOrder, const Vector3& rPos, const Vector3& rSize);
    /// Nothing if no area has the id.
    void RemoveArea(const std::string& rAreaID);

    /// Adds each visible stretch, in its own colour, to this frame's debug shapes.
    void DebugDraw() const;

    /// 1 for two edges along z, 2 for two along x, else 0.
    [[nodiscard]] static int Parallel_AABB(const Line& rLine1, const Line& rLine2);
    /// Adds the points where the edges cross or where collinear edges overlap, each list without duplicates.
    static void GetIntersectPoint_AABB(Line rLine1, Line rLine2, std::vector<Vector3>& rOutPoints1,
                                       std::vector<Vector3>& rOutPoints2);
    static void Intersect_Side_AreaAABB(AreaSide& rSide, AreaAABB& rArea);

    /// By Order, lowest (top-most) first: the result.
    std::vector<std::shared_ptr<AreaAABB>> mCurrentAreas;

private:
    void Rebuild();
};

}  // namespace Zorn::Core
