#pragma once

#include <memory>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

/// How a physical camera's sensor meets a viewport of another shape.
enum class GateFit {
    None,        ///< The picture is stretched.
    Vertical,    ///< The heights agree.
    Horizontal,  ///< The widths agree.
    Fill,        ///< The viewport lies inside the sensor.
    Overscan,    ///< The sensor lies inside the viewport.
};

/// Draws the world from its node, along the node's forward axis; the node's scale plays no part.
///
/// Each frame the enabled base cameras draw: first those with a target texture, then those for the screen, each group
/// by rising `order`. Right after a base camera come its overlays, into the same picture.
///
/// Viewport points run from (0, 0) at the lower left to (1, 1); screen points count the target's pixels from its
/// lower left. The z of both is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(runtime::TypeBuilder<Camera>& type);

    /// The enabled cameras, in the order in which they were enabled.
    [[nodiscard]] static std::vector<Camera*> All();

    /// The first enabled one whose node is tagged "MainCamera", or null.
    [[nodiscard]] static Camera* Main();

    /// The viewport in pixels of the target texture or the screen.
    [[nodiscard]] PixelRect ViewportPixels() const;
    [[nodiscard]] PixelRect ViewportPixels(int targetWidth, int targetHeight) const;
    [[nodiscard]] float Aspect() const;

    /// What the camera sees of the plane `distance` in front of it, in its own space.
    [[nodiscard]] Rect ViewAt(float distance) const;

    [[nodiscard]] Matrix4 WorldToCamera() const;
    [[nodiscard]] Matrix4 Projection() const;

    [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& point) const;
    [[nodiscard]] Vector2 ScreenToViewportPoint(Vector2 point) const;

    /// Starts on the near plane.
    [[nodiscard]] Ray ScreenPointToRay(Vector2 point) const;

    /// Draws into the target texture now, with the overlays, whether the camera is enabled or not.
    /// Throws InvalidOperationError without a target texture.
    void Render();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3F;
    float farClip = 1000;

    /// An orthographic camera sees `orthographicSize` above its axis and as much below.
    bool orthographic = false;
    float orthographicSize = 5;

    /// A physical camera takes its view from these and not from `fieldOfView`. The shift counts sensor sizes.
    bool physical = false;
    float focalLength = 50;
    Vector2 sensorSize{36, 24};
    Vector2 lensShift;
    GateFit gateFit = GateFit::Horizontal;

    /// One bit for each layer that it draws.
    int cullingMask = -1;

    /// As fractions of the target.
    Rect viewport{0, 0, 1, 1};

    /// None for the screen. A texture without a depth buffer gets no depth test.
    std::shared_ptr<RenderTexture> targetTexture;

    /// A base camera first fills its viewport with `background`, unless it is to draw over what is there.
    bool clearsColor = true;
    Color background{0.19F, 0.3F, 0.47F};
    float order = 0;

    /// An overlay draws only as a member of some camera's `overlays`, over that picture and with fresh depth.
    /// Any camera in such a list counts as one.
    bool isOverlay = false;
    std::vector<Ref<Camera>> overlays;

    bool rendersShadows = true;
    bool drawsDebugShapes = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    [[nodiscard]] Rect PhysicalView() const;
};

}  // namespace engine
