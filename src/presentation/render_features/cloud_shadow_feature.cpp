/*
 * Draws a camera's picture through the cloud material and puts the result back in its place.
 * OnCreated builds the material and the pass once, AddRenderPasses hands the pass its target and
 * queues it, and Execute then computes the corner rays and blits twice. FrameCleanup releases the
 * temporary texture that Execute took.
 */
#include "presentation/render_features/cloud_shadow_feature.h"

#include <cmath>
#include <utility>

#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace Game {

CloudShadowPass::CloudShadowPass(std::shared_ptr<engine::Material> material, engine::RenderPassEvent passEvent)
    : m_Material(std::move(material)) {
    renderPassEvent = passEvent;
}

engine::Matrix4 CloudShadowPass::ViewPortRay(const engine::Camera& camera) {
    constexpr float kRadiansPerDegree = 0.017453292F;
    const float far = camera.farClip;
    // With a field of view of 60 degrees and a far plane at 100, this is 100 × tan 30°, about
    // 57.7; an aspect of 2 makes the half width about 115.5.
    const float halfHeight = far * std::tan(camera.fieldOfView / 2 * kRadiansPerDegree);
    const float aspect = camera.Aspect();
    const auto& node = camera.GetNode();
    const engine::Vector3 toFar = node.Forward() * far;
    const engine::Vector3 across = node.Right() * halfHeight * aspect;
    const engine::Vector3 up = node.Up() * halfHeight;

    // The shader blends corners 0 and 3 along the bottom and 1 and 2 along the top, so this order
    // must stay. The rays are not normalized: their full length reaches the far plane, which lets
    // the shader scale them by depth.
    const std::array corners{toFar - across - up, toFar - across + up, toFar + across + up, toFar + across - up};
    engine::Matrix4 rays(0);
    for (int row = 0; row < 4; ++row) {
        // The column index comes first, so each corner fills a row; the shader transposes the
        // matrix to read it back.
        for (int column = 0; column < 3; ++column) rays[column][row] = corners[row][column];
    }
    return rays;
}

void CloudShadowPass::Execute(engine::RenderContext& context) {
    auto& source = m_Source ? *m_Source : context.colorTarget;
    m_Material->SetMatrix("_ViewPortRay", ViewPortRay(context.camera));

    // The picture cannot be read and overwritten in one blit, so it goes through this copy of
    // equal size. The member holds it until FrameCleanup.
    m_TemporaryColorTexture = engine::RenderTexture::Temporary({source.Width(), source.Height()});
    m_TemporaryColorTexture->SetName(std::string(kName));
    m_TemporaryColorTexture->SetFilter(filterMode);

    engine::CommandBuffer commands;
    commands.Blit(source, *m_TemporaryColorTexture, m_Material.get());
    commands.Blit(*m_TemporaryColorTexture, source);
    context.Execute(commands);
}

void CloudShadowPass::FrameCleanup() { m_TemporaryColorTexture = nullptr; }

void CloudShadowFeature::Describe(runtime::TypeBuilder<CloudShadowFeature>& type) {
    type.Base<engine::RenderFeature>()
        .Field("m_Color", &CloudShadowFeature::m_Color)
        .Field("m_StartXYSpeedXY", &CloudShadowFeature::m_StartXYSpeedXY)
        .Field("m_Scale", &CloudShadowFeature::m_Scale)
        .Field("m_WorldSize", &CloudShadowFeature::m_WorldSize)
        .Field("m_Tex", &CloudShadowFeature::m_Tex);
}

void CloudShadowFeature::OnCreated() {
    auto material = engine::Material::Of(kShader);
    // Without the material there is no pass, and AddRenderPasses then adds nothing.
    if (!material) return;
    material->SetColor("_Color", m_Color);
    material->SetTexture("_CloudTex", m_Tex);
    material->SetVector("_StartXYSpeedXY", m_StartXYSpeedXY);
    material->SetFloat("_Scale", m_Scale);
    material->SetFloat("_WorldSize", m_WorldSize);
    m_Pass = std::make_unique<CloudShadowPass>(std::move(material), renderPassEvent);
}

void CloudShadowFeature::AddRenderPasses(engine::RenderContext& context, std::vector<engine::RenderPass*>& passes) {
    if (!m_Pass) return;
    // Set on each call, because the pass keeps only a pointer to the target. The list likewise
    // gets a plain pointer; the feature remains the owner.
    m_Pass->Setup(context.colorTarget);
    passes.push_back(m_Pass.get());
}

}  // namespace Game
