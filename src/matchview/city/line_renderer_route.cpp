/*
 * Turns route points into the positions of a line renderer, with samples of a curve added at each
 * change of heading, and scrolls the line's texture every frame. Flat points are lifted to a fixed
 * height and handed to the 3D overload of DrawLine, which stores positions through Place. Place
 * also remembers the last point stored, and the next step of the loop takes it as the corner. Line
 * finds the renderer on first use and keeps it; its callers do nothing when there is none.
 */
#include "matchview/city/line_renderer_route.h"

#include "core/utility/log.h"
#include "engine/loop/time.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kRouteHeight = 0.4F;
constexpr float kScrollSpeed = 2;

/// Only x and y are compared, so a route in the x-z plane turns where x changes sign or becomes or stops being zero.
bool SameHeading(const Vector3& a, const Vector3& b) {
    const auto difference = engine::Normalized(Vector2(a.x, a.y)) - engine::Normalized(Vector2(b.x, b.y));
    // The squared length is compared with the squared tolerance, which saves a square root.
    return glm::dot(difference, difference) < 1e-5F * 1e-5F;
}

// A quadratic curve: t = 0 gives back, t = 1 gives forward, and control pulls the middle towards
// itself without lying on the curve.
Vector3 Bezier(const Vector3& back, const Vector3& control, const Vector3& forward, float t) {
    const float rest = 1 - t;
    return back * (rest * rest) + control * (2 * t * rest) + forward * (t * t);
}

}  // namespace

void LineRendererRoute::Describe(runtime::TypeBuilder<LineRendererRoute>& type) {
    type.Base<engine::Component>()
        .Field("cornerPiceces", &LineRendererRoute::cornerPiceces)
        .Field("width", &LineRendererRoute::width)
        .Field("R", &LineRendererRoute::R)
        .Field("pointList", &LineRendererRoute::pointList);
}

engine::LineRenderer* LineRendererRoute::Line() {
    if (!mLine) {
        mLine = GetNode().GetComponent<engine::LineRenderer>();
        if (!mLine) mLine = GetNode().GetComponentInChildren<engine::LineRenderer>(engine::Inactive::Include);
        // The width is copied only when the renderer is found, so it has to be set before the
        // first call that needs the line.
        if (mLine) mLine->startWidth = mLine->endWidth = width;
    }
    return mLine.Get();
}

void LineRendererRoute::DrawLine(std::span<const Vector2> points) {
    std::vector<Vector3> ground;
    ground.reserve(points.size());
    for (const auto& point : points) ground.emplace_back(point.x, kRouteHeight, point.y);
    DrawLine(ground);
}

void LineRendererRoute::DrawLine(std::span<const Vector3> points) {
    if (points.size() < 2) {
        Zorn::Core::Utility::Log::PrintError("Route point number <= 1, can't draw!");
        return;
    }
    auto* line = Line();
    if (!line) return;
    auto& slots = line->points;
    // One slot for each route point, which is enough for a straight route; each corner enlarges
    // the list further on.
    slots.assign(points.size(), Vector3());
    auto heading = engine::Normalized(points[1] - points[0]);
    Place(slots, 0, points[0]);
    Place(slots, 1, points[1]);
    std::size_t next = 2;
    // A negative setting counts as zero, and a corner then adds no samples.
    const auto pieces = static_cast<std::size_t>(std::max(cornerPiceces, 0));
    for (const auto& point : points.subspan(2)) {
        // Copied because the calls to Place for the curve overwrite mLastPoint, while the corner
        // is still needed as the control point of every sample.
        const auto corner = mLastPoint;
        const auto turn = engine::Normalized(point - corner);
        if (SameHeading(turn, heading)) {
            Place(slots, next++, point);
        } else {
            // With 10 pieces, three points and one corner, 3 slots grow to 13: the samples fill
            // slots 2 to 11 and the last point takes slot 12.
            slots.resize(slots.size() + pieces);
            // For a corner at x 5, z 5, entered along x and left along z with R 0.1, back is (4.9,
            // 5) and forward (5, 5.1); the sample at t = 0.5 is (4.975, 5.025).
            const auto back = corner - heading * R;
            const auto forward = corner + turn * R;
            for (std::size_t k = 0; k < pieces; ++k) {
                const auto t = static_cast<float>(k) / static_cast<float>(pieces);
                Place(slots, next + k, Bezier(back, corner, forward, t));
            }
            Place(slots, next + pieces, point);
            next += pieces + 1;
        }
        heading = turn;
    }
}

void LineRendererRoute::Place(std::vector<Vector3>& slots, std::size_t slot, const Vector3& point) {
    // The checked access throws if the slot count in DrawLine is ever wrong, instead of writing
    // past the end. A point within 1 of either axis, such as x 0.5, is logged but still stored.
    slots.at(slot) = point;
    mLastPoint = point;
    if (std::abs(point.x) <= 1 || std::abs(point.z) <= 1) {
        Zorn::Core::Utility::Log::PrintError("Error Rout Point!!!!!!!!!");
    }
}

void LineRendererRoute::SetActive(bool active) {
    if (auto* line = Line()) line->SetEnabled(active);
}

void LineRendererRoute::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (auto* line = Line()) line->SetSharedMaterial(std::move(material));
}

void LineRendererRoute::OnFrame() {
    auto* line = Line();
    if (!line || !line->SharedMaterial()) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: half a second moves
    // the offset by 1. DrawLine leaves x alone, so a new route continues the scroll.
    x -= kScrollSpeed * engine::Time::Delta();
    line->OwnMaterial()->SetTextureOffset("_MainTex", Vector2(x, 0));
}

}  // namespace Game
