/*
 * Converts between screen points, points on the map's grounds and places in the interface, and
 * starts camera shakes. The ground conversion casts the camera's ray through the screen point and
 * asks SignedHitDistance how far along it the ground lies. The interface conversions pass through
 * viewport coordinates, which both cameras understand whatever their projections.
 */
#include "matchview/city/map_camera_util.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace Game {

void MapCameraInfo::Describe(runtime::TypeBuilder<MapCameraInfo>& type) {
    type.Field("y", &MapCameraInfo::y)
        .Field("fov", &MapCameraInfo::fov)
        .Field("farClip", &MapCameraInfo::farClip)
        .Field("nearClip", &MapCameraInfo::nearClip);
}

float SignedHitDistance(const engine::Plane& plane, const engine::Ray& ray) {
    const float approach = glm::dot(ray.direction, plane.normal);
    // A ray almost parallel to the plane would divide by nearly zero; with 0 the caller's PointAt
    // stays at the ray's start.
    if (std::abs(approach) < 1e-6F) return 0;
    // From y = 830 straight down to the ground at y = 800, whose plane distance is -800: -(830 -
    // 800) / -1 = 30.
    return -(glm::dot(ray.origin, plane.normal) + plane.distance) / approach;
}

engine::Vector3 MapCameraUtil::GetWorldPos(const engine::Camera& camera, engine::Vector2 screen, float distance) {
    return camera.ScreenPointToRay(screen).PointAt(distance);
}

engine::Vector3 MapCameraUtil::GetWorldPos(const engine::Camera& camera, bool isWorld, float x, float y) {
    const auto ray = camera.ScreenPointToRay({x, y});
    return ray.PointAt(SignedHitDistance(isWorld ? GROUND_PLANE : GROUND_CITY_PLANE, ray));
}

engine::Vector3 MapCameraUtil::GetScreenPos(const engine::Camera& camera, const engine::Camera& uiCamera,
                                            const engine::Vector3& world) {
    const auto viewport = camera.WorldToViewportPoint(world);
    return uiCamera.ViewportToWorldPoint({viewport.x, viewport.y, 0});
}

engine::Vector3 MapCameraUtil::GetScreenPosEx(const engine::Camera& camera, const engine::Camera& uiCamera,
                                              const engine::Vector3& world, bool& isReverse) {
    const auto viewport = camera.WorldToViewportPoint(world);
    // A depth of exactly 0 counts as behind too. The position is still computed then, so callers
    // must test isReverse before they use it.
    isReverse = viewport.z <= 0;
    return uiCamera.ViewportToWorldPoint({viewport.x, viewport.y, 0});
}

void MapCameraUtil::ShakeScreen(engine::Camera* camera, float time, float amountX, float amountY, float amountZ,
                                float delay) {
    if (!camera) return;
    engine::tweens::ShakePosition(camera->GetNode(), time, {amountX, amountY, amountZ}, 10, 90, true).SetDelay(delay);
}

}  // namespace Game
