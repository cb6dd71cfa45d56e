#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace CP_PlanarShadow {

/// Gives its node flat shadows, projected onto a plane just above the node's feet: it adds `ShadowCount` copies of
/// `ShadowMat` to its renderers when it starts, and each frame tells them where the node stands and where the light
/// of the node tagged "MainLight" comes from. The k-th copy projects along that light turned by k × 90° about the
/// world's up axis. Without such a light it does nothing. Main thread only.
class PlanarShadow : public engine::Component {
public:
    /// The shader that the shadow materials of the content are made of.
    static constexpr std::string_view kShader = "Zarv/Environment/PlanarShadow";

    static void Describe(runtime::TypeBuilder<PlanarShadow>& type);

    engine::Ref<engine::Light> lightMain;
    std::vector<std::shared_ptr<engine::Material>> listMat;
    float shadowFalloff = 1.35F;
    float ShadowInvLen = 0.25F;
    float shadowPlanHeightFix = 0.02F;
    engine::Vector4 shadowPlanVector{0, 1, 0, 0.1F};
    engine::Vector4 shadowFadeParams{0, 1.5F, 0.7F, 0};
    engine::Color shadowColor = engine::kBlack;
    std::shared_ptr<engine::Material> ShadowMat;
    int ShadowCount = 1;

protected:
    void OnStarted() override;

private:
    void OnFrame() override;
};

}  // namespace CP_PlanarShadow
