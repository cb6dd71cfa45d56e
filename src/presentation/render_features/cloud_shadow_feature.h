#pragma once

#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/render_feature.h"

namespace Game {

/// The full-screen pass of CloudShadowFeature: draws the camera's picture again through the cloud material, by way of
/// a temporary texture without depth. The material gets the camera's far-plane corner rays as "_ViewPortRay".
class CloudShadowPass : public engine::RenderPass {
public:
    static constexpr std::string_view kName = "Cloud_Shadow";

    CloudShadowPass(std::shared_ptr<engine::Material> material, engine::RenderPassEvent passEvent);

    void Setup(engine::RenderTexture& source) { m_Source = &source; }

    void Execute(engine::RenderContext& context) override;

    /// Gives the temporary texture back.
    void FrameCleanup() override;

    /// Rows from the bottom left corner of the far plane round to the bottom right, each with a 0 after it.
    [[nodiscard]] static engine::Matrix4 ViewPortRay(const engine::Camera& camera);

    [[nodiscard]] const std::shared_ptr<engine::Material>& Material() const { return m_Material; }

    engine::FilterMode filterMode = engine::FilterMode::Point;

private:
    std::shared_ptr<engine::Material> m_Material;
    engine::RenderTexture* m_Source = nullptr;
    std::shared_ptr<engine::RenderTexture> m_TemporaryColorTexture;
};

/// Shadows of drifting clouds over what a camera shows, drawn with the shader "Zarv/Environment/Cloud_Shadow". Put
/// it beside the camera. Its settings reach the material when the feature is created.
class CloudShadowFeature : public engine::RenderFeature {
public:
    static constexpr std::string_view kShader = "Zarv/Environment/Cloud_Shadow";

    static void Describe(runtime::TypeBuilder<CloudShadowFeature>& type);

    void AddRenderPasses(engine::RenderContext& context, std::vector<engine::RenderPass*>& passes) override;

    /// Null until the feature is created, and without the shader.
    [[nodiscard]] CloudShadowPass* Pass() const { return m_Pass.get(); }

    engine::RenderPassEvent renderPassEvent = engine::RenderPassEvent::AfterOpaques;
    engine::Color m_Color = engine::kWhite;
    engine::Vector4 m_StartXYSpeedXY{5, 5, 0, 0};
    float m_Scale = 0.1F;
    float m_WorldSize = 200;
    std::shared_ptr<engine::Texture2D> m_Tex;

protected:
    void OnCreated() override;

private:
    std::unique_ptr<CloudShadowPass> m_Pass;
};

}  // namespace Game
