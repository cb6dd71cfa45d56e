/*
 * Rebuild drives everything: it resets each area's four sides, cuts them against the areas already
 * placed, and then marks the hidden stretches in two passes. Cutting gathers points per side
 * through Intersect_Side_AreaAABB and GetIntersectPoint_AABB, and SortPoints turns those points
 * into Lines. Marking must wait until all cuts are made, because SortPoints builds new Lines with
 * State 0. After cutting, a stretch is judged as a whole by its two ends.
 */
#include "core/geometry/area_overlap.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/render/debug_shapes.h"

namespace Zorn::Core {
namespace {

using Vector3 = engine::Vector3;

constexpr float kContainTolerance = 0.001f;
// Compared with a squared distance, so points closer than about 0.00001 count as one.
constexpr float kSameDistance = 1e-10f;
constexpr double kParallel = 1e-6;

engine::Color RandomColor() {
    // The fixed seed gives each thread the same sequence of colours in every run. Each Line built
    // from two points draws the next colour, so a Rebuild recolours the outline.
    thread_local std::minstd_rand random(12345);
    std::uniform_int_distribution<int> channel(0, 254);
    return {channel(random) / 255.0f, channel(random) / 255.0f, channel(random) / 255.0f, 1};
}

bool Same(const Vector3& a, const Vector3& b) {
    const auto d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < kSameDistance;
}

// Keeps a cut near a corner, where two sides of the other area meet the edge, from being entered
// twice.
void AddUnique(std::vector<Vector3>& points, const Vector3& point) {
    if (std::ranges::none_of(points, [&](const Vector3& known) { return Same(known, point); })) points.push_back(point);
}

}  // namespace

AreaOverlapAlgorithm::Line::Line(Vector3 start, Vector3 end) : Start(start), End(end), Color(RandomColor()) {}

void AreaOverlapAlgorithm::Line::Sort(int nAxis) {
    if ((nAxis == 0 && Start.x > End.x) || (nAxis == 1 && Start.z > End.z)) std::swap(Start, End);
}

void AreaOverlapAlgorithm::Line::FixLine(int nSideIndex) {
    const bool swap = (nSideIndex == 0 && Start.x >= End.x) || (nSideIndex == 1 && Start.z >= End.z) ||
                      (nSideIndex == 2 && Start.x < End.x) || (nSideIndex == 3 && Start.z < End.z);
    if (swap) std::swap(Start, End);
}

bool AreaOverlapAlgorithm::Line::Equals(const Line& rLine1, const Line& rLine2) {
    return (Same(rLine1.Start, rLine2.Start) && Same(rLine1.End, rLine2.End)) ||
           (Same(rLine1.Start, rLine2.End) && Same(rLine1.End, rLine2.Start));
}

// Solves Start + lambda * (End - Start) = other.Start + mu * (other.End - other.Start) by Cramer's
// rule; the segments meet when both factors lie in 0 to 1. For (0,0)-(4,0) and (1,-1)-(1,3) in x
// and z, d is -16 and both tops are -4, so lambda and mu are 0.25 and the segments cross.
bool AreaOverlapAlgorithm::Line::IsIntersect(const Line& rLine) const {
    const auto& a = Start;
    const auto& b = End;
    const auto& e = rLine.Start;
    const auto& f = rLine.End;
    const float d = (b.x - a.x) * (e.z - f.z) - (e.x - f.x) * (b.z - a.z);
    if (std::abs(double(d)) <= kParallel) return false;
    const float lambdaTop = (e.x - a.x) * (e.z - f.z) - (e.x - f.x) * (e.z - a.z);
    const float muTop = (b.x - a.x) * (e.z - a.z) - (e.x - a.x) * (b.z - a.z);
    const double lambda = double(lambdaTop) / double(d);
    const double mu = double(muTop) / double(d);
    return lambda >= 0 && lambda <= 1 && mu >= 0 && mu <= 1;
}

// Call it only after IsIntersect has returned true. s3 and s4 are proportional to the distances of
// the other segment's ends from this line, without sign, so the ratio is right only when the ends
// lie on opposite sides. For (0,0)-(4,0) and (1,-1)-(1,3), s3 is 4, s4 is 12 and k is 1/3, which
// gives (1, 0).
AreaOverlapAlgorithm::Vector3 AreaOverlapAlgorithm::Line::CalcIntersectPoint(const Line& rLine) const {
    const auto& q1 = Start;
    const auto& q2 = End;
    const auto& q3 = rLine.Start;
    const auto& q4 = rLine.End;
    const float s3 = std::abs((q2.x - q1.x) * (q3.z - q1.z) - (q2.z - q1.z) * (q3.x - q1.x));
    const float s4 = std::abs((q2.x - q1.x) * (q4.z - q1.z) - (q2.z - q1.z) * (q4.x - q1.x));
    // The other segment ends on this line: that end is the crossing, where the ratio below would divide by zero.
    if (s4 == 0) return {q4.x, 0, q4.z};
    const float k = s3 / s4;
    return {(q3.x + k * q4.x) / (1 + k), 0, (q3.z + k * q4.z) / (1 + k)};
}

bool AreaOverlapAlgorithm::AABB::IsContainPoint(const Vector3& rPos) const {
    return rPos.x >= Min.x - kContainTolerance && rPos.x <= Max.x + kContainTolerance &&
           rPos.z >= Min.z - kContainTolerance && rPos.z <= Max.z + kContainTolerance;
}

bool AreaOverlapAlgorithm::AABB::IsContainLine(const Line& rLine1) const {
    // A rectangle is convex, so two ends inside mean that the whole stretch is inside.
    return IsContainPoint(rLine1.Start) && IsContainPoint(rLine1.End);
}

bool AreaOverlapAlgorithm::AABB::IsContainLine_NoEdge(const Line& rLine1) const {
    if (!IsContainLine(rLine1)) return false;
    const auto& s = rLine1.Start;
    const auto& e = rLine1.End;
    // A stretch along z lies on the boundary when its x equals one of the rectangle's x limits;
    // the next line does the same for a stretch along x. These comparisons are exact.
    const bool onX = s.x == e.x && (s.x == Min.x || s.x == Max.x);
    const bool onZ = s.z == e.z && (s.z == Min.z || s.z == Max.z);
    return !onX && !onZ;
}

AreaOverlapAlgorithm::AreaSide::AreaSide(int index, Line edge) : Index(index), EdgeLine(edge) { Lines.push_back(edge); }

void AreaOverlapAlgorithm::AreaSide::SortPoints() {
    const auto key = [&](const Vector3& point) {
        switch (Index) {
            case 0: return point.x;
            case 1: return point.z;
            // Sides 2 and 3 run towards lower coordinates, so negating the key makes an ascending
            // sort follow the side's direction.
            case 2: return -point.x;
            default: return -point.z;
        }
    };
    std::ranges::stable_sort(Points, {}, key);
    EdgeLine.FixLine(Index);
    // Rebuilt from all the points each time, so n points give n + 1 stretches: an edge from x 0 to
    // 10 with cuts at 3 and 7 becomes 0-3, 3-7 and 7-10. A cut at an end of the edge gives a
    // stretch of no length.
    Lines.clear();
    auto from = EdgeLine.Start;
    for (const auto& point : Points) {
        Lines.emplace_back(from, point);
        from = point;
    }
    Lines.emplace_back(from, EdgeLine.End);
}

AreaOverlapAlgorithm::AreaAABB::AreaAABB(std::string rAreaID, int nUID, int nOrder, const Vector3& rPos,
                                         const Vector3& rSize)
    : AreaID(std::move(rAreaID)), Rect{rPos + rSize / 2.0f, rPos - rSize / 2.0f}, Order(nOrder), UID(nUID) {
    InitSides();
}

// Walks round the corners so that each side starts where the last one ended. Replacing the sides
// also drops the cuts and states of the previous Rebuild.
void AreaOverlapAlgorithm::AreaAABB::InitSides() {
    const auto& min = Rect.Min;
    const auto& max = Rect.Max;
    const Vector3 lowRight(max.x, 0, min.z);
    const Vector3 highLeft(min.x, 0, max.z);
    Sides.clear();
    Sides.emplace_back(0, Line(min, lowRight));
    Sides.emplace_back(1, Line(lowRight, max));
    Sides.emplace_back(2, Line(max, highLeft));
    Sides.emplace_back(3, Line(highLeft, min));
}

int AreaOverlapAlgorithm::Parallel_AABB(const Line& rLine1, const Line& rLine2) {
    if (rLine1.Start.x == rLine1.End.x && rLine2.Start.x == rLine2.End.x) return 1;
    if (rLine1.Start.z == rLine1.End.z && rLine2.Start.z == rLine2.End.z) return 2;
    return 0;
}

// Takes the lines by value because Sort may swap their ends, which must not reach the sides' own
// edges.
void AreaOverlapAlgorithm::GetIntersectPoint_AABB(Line rLine1, Line rLine2, std::vector<Vector3>& rOutPoints1,
                                                  std::vector<Vector3>& rOutPoints2) {
    const int kind = Parallel_AABB(rLine1, rLine2);
    if (kind == 0) {
        if (!rLine1.IsIntersect(rLine2)) return;
        const auto point = rLine1.CalcIntersectPoint(rLine2);
        // A NaN coordinate would break the ordering that SortPoints relies on.
        if (std::isnan(point.x) || std::isnan(point.z)) return;
        AddUnique(rOutPoints1, point);
        AddUnique(rOutPoints2, point);
        return;
    }
    // Collinear edges along z (kind 1) or x (kind 2) overlap when one starts inside the other.
    const auto along = [kind](const Vector3& point) { return kind == 1 ? point.z : point.x; };
    const auto across = [kind](const Vector3& point) { return kind == 1 ? point.x : point.z; };
    // Parallel edges on different lines cannot overlap.
    if (across(rLine1.Start) != across(rLine2.Start) || across(rLine1.End) != across(rLine2.End)) return;
    rLine1.Sort(kind == 1 ? 1 : 0);
    rLine2.Sort(kind == 1 ? 1 : 0);
    const auto &a0 = rLine1.Start, &a1 = rLine1.End, &b0 = rLine2.Start, &b1 = rLine2.End;
    // Each edge is cut at the other's end that lies within it: 0-6 and 4-10 cut the first at 4 and
    // the second at 6. If the second lies strictly inside the first, as 3-6 in 0-10, nothing is
    // added here; the inner area's perpendicular sides touch the longer edge and cut it as
    // crossings.
    if (along(a0) < along(b0)) {
        if (along(b0) < along(a1) && along(a1) < along(b1)) {
            AddUnique(rOutPoints1, b0);
            AddUnique(rOutPoints2, a1);
        }
    } else if (along(a0) <= along(b1) && along(b1) < along(a1)) {
        AddUnique(rOutPoints1, b1);
        AddUnique(rOutPoints2, a0);
    }
}

// Cuts both parties: the side gains the points where it meets the area, and each of the area's
// sides gains its own and is split again at once.
void AreaOverlapAlgorithm::Intersect_Side_AreaAABB(AreaSide& rSide, AreaAABB& rArea) {
    auto points = rSide.Points;
    for (auto& other : rArea.Sides) {
        auto otherPoints = other.Points;
        GetIntersectPoint_AABB(rSide.EdgeLine, other.EdgeLine, points, otherPoints);
        other.Points = std::move(otherPoints);
        other.SortPoints();
    }
    rSide.Points = std::move(points);
    rSide.SortPoints();
}

void AreaOverlapAlgorithm::AddArea(const std::string& rAreaID, int nUID, int nOrder, const Vector3& rPos,
                                   const Vector3& rSize) {
    // A known id is ignored even with a new rectangle or order, so moving an area takes RemoveArea
    // first.
    if (std::ranges::any_of(mCurrentAreas, [&](const auto& area) { return area->AreaID == rAreaID; })) return;
    mCurrentAreas.push_back(std::make_shared<AreaAABB>(rAreaID, nUID, nOrder, rPos, rSize));
    Rebuild();
}

void AreaOverlapAlgorithm::RemoveArea(const std::string& rAreaID) {
    const auto found = std::ranges::find(mCurrentAreas, rAreaID, [](const auto& area) { return area->AreaID; });
    if (found == mCurrentAreas.end()) return;
    mCurrentAreas.erase(found);
    Rebuild();
}

void AreaOverlapAlgorithm::Rebuild() {
    // Areas with equal Order may end up in either sequence, and their position in the list then
    // decides which counts as above.
    std::ranges::sort(mCurrentAreas, {}, [](const auto& area) { return area->Order; });
    // The list is emptied and refilled one area at a time, so each pair of areas meets once.
    // InitSides runs just before an area is first cut; run later, it would wipe out cuts already
    // made.
    const auto areas = std::exchange(mCurrentAreas, {});
    for (const auto& area : areas) {
        area->InitSides();
        for (auto& side : area->Sides) {
            for (const auto& placed : mCurrentAreas) Intersect_Side_AreaAABB(side, *placed);
        }
        mCurrentAreas.push_back(area);
    }

    // First pass: hides what lies within an area earlier in the list. The boundary counts as
    // inside, so a stretch shared by two areas stays only with the upper one.
    for (std::size_t i = 1; i < mCurrentAreas.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            for (auto& side : mCurrentAreas[i]->Sides) {
                for (auto& line : side.Lines) {
                    if (mCurrentAreas[j]->IsContainLine(line)) line.State = 1;
                }
            }
        }
    }

    // Second pass: hides an upper area's stretches inside a lower area of its own group, which the
    // first pass leaves visible. Take A, C and B from top to bottom, with A and B in one group:
    // where A's edge lies inside both others, C is found first, so the edge stays and sets A off
    // against C.
    for (const auto& area : mCurrentAreas) {
        for (auto& side : area->Sides) {
            for (auto& line : side.Lines) {
                // The list is sorted by Order, so the first that covers is the top-most.
                const auto cover = std::ranges::find_if(mCurrentAreas, [&](const auto& other) {
                    // Boundary stretches are left out, or two areas of a group with a common outer
                    // edge would each hide it and leave a gap in the outline.
                    return other != area && other->IsContainLine_NoEdge(line);
                });
                if (cover != mCurrentAreas.end() && (*cover)->UID == area->UID) line.State = 1;
            }
        }
    }
}

// Reads the states left by the last Rebuild and computes nothing, so it can be called every frame.
void AreaOverlapAlgorithm::DebugDraw() const {
    auto& lines = engine::DebugShapes::OfThisFrame().lines;
    for (const auto& area : mCurrentAreas) {
        for (const auto& side : area->Sides) {
            for (const auto& line : side.Lines) {
                if (line.State != 1) lines.push_back({line.Start, line.End, line.Color});
            }
        }
    }
}

}  // namespace Zorn::Core
