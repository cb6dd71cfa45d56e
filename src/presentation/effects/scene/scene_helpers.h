#pragma once

#include <memory>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace Game {

/// Keeps its node turned towards `target`, world up as up; nothing without a target.
class LookAtExt : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<LookAtExt>& type);

    engine::Ref<engine::Node> target;

private:
    void OnFrame() override;
};

/// Keeps its node, a camera, at a fixed angle and distance from `player` and looking at it.
class CameraViewAngle : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<CameraViewAngle>& type);

    /// Places the camera once, now.
    void LockCameraMethod();

    engine::Ref<engine::Node> player;
    float xAngle = 0;
    float yAngle = 0;
    float zAngle = 0;
    float forwardDis = 5;

private:
    void OnFrame() override { LockCameraMethod(); }
};

/// Brings the lightmaps that were baked with its node into the scene when it is created: they are appended to the
/// scene's, and its renderers' indices are moved past those that were there. Main thread only.
class BakedLightmapData : public engine::Component {
public:
    struct RendererInfo {
        engine::Ref<engine::Renderer> renderer;
        int lightmapIndex = 0;
        engine::Vector4 lightmapOffsetScale{1, 1, 0, 0};
    };

    static void Describe(runtime::TypeBuilder<BakedLightmapData>& type);

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<std::shared_ptr<engine::Texture2D>> m_Lightmaps;

protected:
    void OnCreated() override;
};

}  // namespace Game
