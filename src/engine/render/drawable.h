#pragma once

#include "engine/render/active_list.h"
#include "engine/render/draw_queue.h"
#include "engine/render/frustum.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// A camera as it gathers what it will draw.
struct Viewer {
    [[nodiscard]] bool SeesLayer(int layer) const { return (layerMask >> (layer & 31) & 1) != 0; }
    [[nodiscard]] float DepthOf(const Vector3& point) const { return glm::dot(point - position, forward); }

    const Camera& camera;
    Frustum frustum;
    Vector3 position;
    Vector3 forward;
    int layerMask;
};

/// A component that is drawn while it is enabled: a renderer or a canvas.
/// A subclass that overrides OnEnabled or OnDisabled must call this class's.
class Drawable : public Component {
public:
    /// Runs once before any camera draws. It is the last moment to change the scene.
    virtual void PrepareToDraw() {}

    /// Adds what the viewer sees of it.
    virtual void Submit(const Viewer& viewer, DrawQueue& queue) = 0;

    /// Adds what of it blocks the light whose view this is, drawn with `caster`.
    virtual void SubmitShadow(const Viewer& /*light*/, const Material& /*caster*/, DrawQueue& /*queue*/) {}

    /// Adds what it lays over the finished screen, in pixels from the lower left corner.
    virtual void SubmitOverScreen(DrawQueue& /*queue*/) {}

    /// Runs once all cameras have drawn a frame.
    virtual void FinishFrame() {}

protected:
    void OnEnabled() override { ActiveList<Drawable>::Add(*this); }
    void OnDisabled() override { ActiveList<Drawable>::Remove(*this); }
};

}  // namespace engine
