#pragma once

#include <memory>
#include <span>

#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"

namespace Game {

/// Draws a route over the city along grid points, rounding each corner with a curve, and scrolls the line's texture
/// along it at two units a second. The line is the line renderer on its own node or else the first one below it. Main
/// thread only.
class LineRendererRoute : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<LineRendererRoute>& type);

    /// Points on the ground, (x, y) standing for (x, 0.4, y).
    void DrawLine(std::span<const engine::Vector2> points);

    /// Logs an error and keeps the line as it was for fewer than two points.
    void DrawLine(std::span<const engine::Vector3> points);

    /// Shows or hides the line.
    void SetActive(bool active);
    void SetMaterial(std::shared_ptr<engine::Material> material);

    /// Points that each rounded corner adds.
    std::int32_t cornerPiceces = 10;
    /// The line's width from end to end.
    float width = 0.1F;
    /// How far before and after a corner its curve begins and ends.
    float R = 0.1F;
    /// Set in the scene; the route takes its points from DrawLine.
    std::vector<engine::Vector3> pointList;

    /// How far the texture has scrolled.
    float x = 0;

protected:
    void OnFrame() override;

private:
    /// Null when there is none.
    engine::LineRenderer* Line();
    void Place(std::vector<engine::Vector3>& slots, std::size_t slot, const engine::Vector3& point);

    engine::Ref<engine::LineRenderer> mLine;
    engine::Vector3 mLastPoint;
};

}  // namespace Game
