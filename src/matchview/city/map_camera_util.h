#pragma once

#include <cstdint>

#include "engine/math/shapes.h"
#include "engine/render/camera.h"

namespace Game {

/// The camera of one zoom level of the map.
struct MapCameraInfo {
    static void Describe(runtime::TypeBuilder<MapCameraInfo>& type);

    float y = 0;
    /// In degrees.
    float fov = 0;
    float farClip = 0;
    float nearClip = 0;
};

/// Conversions between the screen, the map's grounds and the interface. Main thread only.
class MapCameraUtil {
public:
    enum class DragMode : std::int32_t { None = 0, Drag = 1, Scroll = 2 };

    /// The world map's ground.
    static inline const engine::Plane GROUND_PLANE = engine::Plane::Through({0, 0, 0}, engine::kUp);
    /// The city map's ground.
    static inline const engine::Plane GROUND_CITY_PLANE = engine::Plane::Through({0, 800, 0}, engine::kUp);

    /// The point `distance` along the camera's ray through the screen point.
    [[nodiscard]] static engine::Vector3 GetWorldPos(const engine::Camera& camera, engine::Vector2 screen,
                                                     float distance);

    /// Where the camera's ray through the screen point meets the world's ground, or the city's. A ray that meets it
    /// behind its start gives that point all the same, and one beside it its start.
    [[nodiscard]] static engine::Vector3 GetWorldPos(const engine::Camera& camera, bool isWorld, float x, float y);

    /// The point of the interface camera's near side that shows where `camera` sees `world`.
    [[nodiscard]] static engine::Vector3 GetScreenPos(const engine::Camera& camera, const engine::Camera& uiCamera,
                                                      const engine::Vector3& world);

    /// The same; `isReverse` tells whether `world` lies behind `camera`.
    [[nodiscard]] static engine::Vector3 GetScreenPosEx(const engine::Camera& camera, const engine::Camera& uiCamera,
                                                        const engine::Vector3& world, bool& isReverse);

    /// Shakes the camera's position for `time` seconds after `delay`; nothing happens without a camera.
    static void ShakeScreen(engine::Camera* camera, float time, float amountX, float amountY, float amountZ,
                            float delay);
};

/// How far along `ray` it meets `plane`, negative behind its start; 0 when it runs beside the plane.
[[nodiscard]] float SignedHitDistance(const engine::Plane& plane, const engine::Ray& ray);

}  // namespace Game
