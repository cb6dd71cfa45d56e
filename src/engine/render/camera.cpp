/*
 * Turns a camera's settings into viewports, matrices and conversions between world, viewport and
 * screen points. ViewAt is the common base: it gives the rectangle seen at a distance, and the
 * projection, the point conversions and the rays are derived from it, so they agree with each
 * other. Screen points are pixels of the target, viewport points run from 0 to 1 over the camera's
 * part of it, and z carries the distance in front of the camera through both. Enabled cameras
 * register themselves in an ActiveList, which All and Main search.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/screen.h"
#include "engine/math/values.h"
#include "engine/render/active_list.h"
#include "engine/render/camera_pass.h"
#include "engine/render/display.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace engine {

void Camera::Describe(runtime::TypeBuilder<Camera>& type) {
    type.Base<Component>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("physical", &Camera::physical)
        .Field("focalLength", &Camera::focalLength)
        .Field("sensorSize", &Camera::sensorSize)
        .Field("lensShift", &Camera::lensShift)
        .Field("gateFit", &Camera::gateFit)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("viewport", &Camera::viewport)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("clearsColor", &Camera::clearsColor)
        .Field("background", &Camera::background)
        .Field("order", &Camera::order)
        .Field("isOverlay", &Camera::isOverlay)
        .Field("overlays", &Camera::overlays)
        .Field("rendersShadows", &Camera::rendersShadows)
        .Field("drawsDebugShapes", &Camera::drawsDebugShapes);
}

std::vector<Camera*> Camera::All() {
    // A copy of the list, so later enabling or disabling does not change it; the pointers do not
    // keep the cameras alive.
    std::vector<Camera*> cameras;
    ActiveList<Camera>::ForEach([&](Camera& camera) { cameras.push_back(&camera); });
    return cameras;
}

Camera* Camera::Main() {
    // With several cameras so tagged, the one enabled first wins; a disabled one is not found.
    return ActiveList<Camera>::Find([](const Camera& camera) { return camera.GetNode().tag == "MainCamera"; });
}

void Camera::OnEnabled() {
    detail::DrawEveryFrame();
    ActiveList<Camera>::Add(*this);
}

void Camera::OnDisabled() { ActiveList<Camera>::Remove(*this); }

PixelRect Camera::ViewportPixels() const {
    if (targetTexture) return ViewportPixels(targetTexture->Width(), targetTexture->Height());
    return ViewportPixels(Screen().Width(), Screen().Height());
}

PixelRect Camera::ViewportPixels(int targetWidth, int targetHeight) const {
    const auto toPixels = [size = Vector2(targetWidth, targetHeight)](Vector2 point) {
        return Vector2Int(glm::round(glm::clamp(point, 0.0F, 1.0F) * size));
    };
    const Vector2Int low = toPixels(viewport.Min());
    // Rounds both edges and takes the difference, so that neighbouring viewports meet without a
    // gap: thirds of 100 pixels have edges at 33 and 67 and get 33, 34 and 33.
    const Vector2Int size = toPixels(viewport.Max()) - low;
    return {low.x, low.y, size.x, size.y};
}

float Camera::Aspect() const {
    const PixelRect pixels = ViewportPixels();
    // An empty viewport has no aspect, and 1 avoids a division by zero.
    return pixels.IsEmpty() ? 1 : static_cast<float>(pixels.width) / static_cast<float>(pixels.height);
}

Rect Camera::PhysicalView() const {
    // Scaled to a distance of 1, so `focalLength` must not be 0. A sensor of 36 x 24 at 50 gives
    // 0.72 x 0.48; at an aspect of 2, Fill picks 0.72 x 0.36 and Overscan 0.96 x 0.48, while None
    // keeps the sensor's shape and lets the picture stretch.
    const Vector2 sensor = sensorSize / focalLength;
    const Vector2 byHeight(sensor.y * Aspect(), sensor.y);
    const Vector2 byWidth(sensor.x, sensor.x / Aspect());
    Vector2 size = sensor;
    switch (gateFit) {
        case GateFit::None: break;
        case GateFit::Vertical: size = byHeight; break;
        case GateFit::Horizontal: size = byWidth; break;
        case GateFit::Fill: size = glm::min(byHeight, byWidth); break;
        case GateFit::Overscan: size = glm::max(byHeight, byWidth); break;
    }
    // The shift is a fraction of the sensor itself, whatever the gate fit made of the size.
    const Vector2 middle = lensShift * sensor;
    return Rect::FromMinMax(middle - size / 2.0F, middle + size / 2.0F);
}

Rect Camera::ViewAt(float distance) const {
    // `orthographic` overrides `physical`.
    if (physical && !orthographic) {
        const Rect view = PhysicalView();
        return Rect::FromMinMax(view.Min() * distance, view.Max() * distance);
    }
    // An orthographic view is the same at every distance. In perspective the angle is the vertical
    // one: 90 degrees at distance 2 reach 2 above the middle.
    const float above = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    const Vector2 corner(above * Aspect(), above);
    return Rect::FromMinMax(-corner, corner);
}

Matrix4 Camera::WorldToCamera() const {
    // The node's scale is left out, so that scaling it does not distort the picture.
    return InverseAffine(Compose(GetNode().Position(), GetNode().Rotation(), Vector3(1)));
}

Matrix4 Camera::Projection() const {
    const Rect view = ViewAt(1);
    if (orthographic) return glm::orthoLH_NO(view.x, view.Max().x, view.y, view.Max().y, nearClip, farClip);

    const Vector2 scale = 2.0F / view.Size();
    const float range = farClip - nearClip;
    // The arguments are columns. The 1 puts z into w, so x and y are divided by distance, and the
    // centre in the third column allows for a shifted lens. Depth runs from -1 to 1: with near 1
    // and far 3, z = 1 gives (2 - 3) / 1 = -1 and z = 3 gives (6 - 3) / 3 = 1.
    return {Vector4(scale.x, 0, 0, 0), Vector4(0, scale.y, 0, 0),
            Vector4(-view.Center() * scale, (farClip + nearClip) / range, 1),
            Vector4(0, 0, -2 * farClip * nearClip / range, 0)};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 local = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
    const Rect view = ViewAt(local.z);
    // In perspective the view shrinks to a point at the camera itself, where the division below
    // would fail.
    if (view.width == 0 || view.height == 0) return {0, 0, local.z};
    return {(Vector2(local) - view.Min()) / view.Size(), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    const Rect view = ViewAt(point.z);
    // Undoes WorldToViewportPoint, which is possible because z is kept as a distance and not as a
    // depth from 0 to 1.
    return GetNode().Position() + GetNode().Rotation() * Vector3(view.Min() + view.Size() * Vector2(point), point.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    const PixelRect pixels = ViewportPixels();
    // The factor 1 and the offset 0 leave z as it is.
    return WorldToViewportPoint(point) * Vector3(pixels.width, pixels.height, 1) + Vector3(pixels.x, pixels.y, 0);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint({ScreenToViewportPoint(point), point.z});
}

Vector2 Camera::ScreenToViewportPoint(Vector2 point) const {
    const PixelRect pixels = ViewportPixels();
    return pixels.IsEmpty() ? Vector2() : (point - Vector2(pixels.x, pixels.y)) / Vector2(pixels.width, pixels.height);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // The direction is found in the camera's space: far from the origin, two world points would cancel each other out.
    const Rect view = ViewAt(1);
    const Vector3 through(view.Min() + view.Size() * ScreenToViewportPoint(point), 1);
    const Vector3 direction = orthographic ? kForward : glm::normalize(through);
    // The origin lies on the near plane, so distances along the ray count from there and not from
    // the camera.
    return {ScreenToWorldPoint({point, nearClip}), GetNode().Rotation() * direction};
}

void Camera::Render() {
    // Held in a local, so the stack keeps its target even if the field is changed meanwhile.
    const auto target = targetTexture;
    runtime::Require(target, "The camera's target texture");
    PrepareDrawables();
    DrawCameraStack(*this, *target);
}

}  // namespace engine
