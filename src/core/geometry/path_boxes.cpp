/*
 * Turns each straight piece of a path into an oriented box and pulls a point found inside one onto
 * the upright plane through the piece's middle. The boxes are built once, in the order of the
 * lines, and that order decides which box answers where two overlap.
 */
#include "core/geometry/path_boxes.h"

#include <glm/geometric.hpp>

namespace Zorn::Core {
namespace {

engine::Vector3 Normalized(const engine::Vector3& vector) {
    const float length = glm::length(vector);
    // A vector of length 1e-5 or less gives zero instead of a division by almost nothing.
    return length > 1e-5f ? vector / length : engine::Vector3(0);
}

bool Within(float value, float extent) { return value >= -extent && value <= extent; }

}  // namespace

bool OBB::ContainPoint(const Vector3& rPoint) const {
    const auto v = rPoint - Center;
    return Within(glm::dot(v, XAxis), Extends.x) && Within(glm::dot(v, YAxis), Extends.y) &&
           Within(glm::dot(v, ZAxis), Extends.z);
}

Plane::Plane(const engine::Vector3& normalIn, const engine::Vector3& point)
    : normal(Normalized(normalIn)), distance(-glm::dot(normal, point)) {}

float Plane::GetDistanceToPoint(const engine::Vector3& point) const { return glm::dot(normal, point) + distance; }

LinePathAlgorithm::LineBox::LineBox(const LinePathAlgorithm::Line& rLine) : Line(rLine) {
    const auto delta = rLine.End - rLine.Start;
    const auto dir = Normalized(delta);
    const float halfLength = glm::length(delta) / 2;
    const auto up = Normalized(rLine.Up);
    const auto side = Normalized(glm::cross(up, dir));
    // Start and End lie on the box's floor, so the centre is raised by half the height: with Up
    // (0, 1, 0) and Height 4 it sits 2 above the line.
    const auto centre = (rLine.Start + rLine.End) / 2.0f + rLine.Up * (rLine.Height / 2);
    OBB = Zorn::Core::OBB(centre, {halfLength, rLine.Height / 2, rLine.Width / 2}, dir, up, side);
    VerticalPlane = Plane(side, centre);
}

LinePathAlgorithm::Vector3 LinePathAlgorithm::LineBox::GetRealPos(const Vector3& rPoint) const {
    // ZAxis is also the plane's normal, so a point 0.5 to the side moves back by 0.5 and keeps its
    // height and its progress along the piece.
    return rPoint - VerticalPlane.GetDistanceToPoint(rPoint) * OBB.ZAxis;
}

LinePathAlgorithm::LinePathAlgorithm(const std::vector<Line>& rLines) {
    for (const auto& line : rLines) LineBoxes.emplace_back(line);
}

LinePathAlgorithm::Vector3 LinePathAlgorithm::GetRealPos(const Vector3& rPoint) const {
    for (const auto& box : LineBoxes) {
        if (box.IsContainPoint(rPoint)) return box.GetRealPos(rPoint);
    }
    return rPoint;
}

}  // namespace Zorn::Core
