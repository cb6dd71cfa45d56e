/*
 * Checks the cloud shadow and the planar shadow in two ways: by the values they write into their
 * materials, and by the pixels of a captured picture. The fixture supplies a screen of 100 by 100,
 * a camera that looks down and plain unlit shapes, so that a pixel can be worked out from a
 * position in the world. Components are mostly set up on an inactive node and then activated,
 * because they take up their settings at activation.
 */
#include <gmock/gmock.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "presentation/render_features/cloud_shadow_feature.h"
#include "presentation/render_features/planar_shadow.h"
#include "presentation/render_features/render_feature_types.h"
#include "runtime/type_builder.h"
#include "support/frames.h"
#include "support/near.h"
#include "support/pixels.h"

namespace Game {
namespace {

using CP_PlanarShadow::PlanarShadow;
using engine::Color;
using engine::Node;
using engine::Vector3;
using engine::Vector4;
using support::IsNear;

constexpr Color kGround{1, 1, 1, 1};
// Blue keeps the body apart from its shadow, which is grey, and from the white ground.
constexpr Color kBody{0, 0, 1, 1};

class RenderFeatures : public testing::Test {
protected:
    void SetUp() override {
        // The feature types are registered before a test adds them as components.
        RegisterRenderFeatureTypes(runtime::OpenModule("Presentation"));
        engine::Screen().displaySize = {100, 100};
    }

    /// Looks straight down at the origin from above, the world's x to the right and z up the picture.
    static engine::Ref<engine::Camera> CameraAbove(float height, bool orthographic) {
        const auto camera = Node::Create("Camera")->AddComponent<engine::Camera>();
        camera->GetNode().SetPosition({0, height, 0});
        // A pitch of 90 degrees turns the forward axis from +z to -y and the up axis from +y to
        // +z.
        camera->GetNode().SetEulerAngles({90, 0, 0});
        camera->orthographic = orthographic;
        // Half the height of the view when orthographic: 5 units fill 100 pixels, so one unit is
        // 20 pixels. A perspective camera does not use it.
        camera->orthographicSize = 2.5F;
        camera->farClip = 100;
        camera->background = engine::kBlack;
        return camera;
    }

    static engine::Ref<engine::MeshRenderer> Shape(engine::MeshData shape, const Vector3& position, float size,
                                                   const Color& color, engine::Ref<Node> parent = {}) {
        const auto renderer = Node::Create("Shape", parent)->AddComponent<engine::MeshRenderer>();
        renderer->GetNode().SetLocalPlacement(position, {}, Vector3(size));
        renderer->mesh = std::make_shared<engine::Mesh>(shape);
        // A material of its own for the shape, so its colour does not touch another one.
        auto material = engine::Material::Of(engine::shaders::kUnlit);
        material->SetColor("_Color", color);
        renderer->materials = {std::move(material)};
        return renderer;
    }
};

TEST_F(RenderFeatures, TheViewPortRayHoldsTheFarPlaneCornersAsRows) {
    const auto camera = Node::Create("Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 60;
    camera->farClip = 1000;
    // The target gives the aspect ratio, 200 / 100 = 2, in place of the screen's 1.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(engine::RenderTextureSpec{200, 100});

    const auto rays = CloudShadowPass::ViewPortRay(*camera);
    // Half the height of the far plane is 1000 * tan(30°) = 577.35 and half its width is twice
    // that, 1154.7. The rows run lower left, upper left, upper right, lower right.
    const std::array<Vector4, 4> expected{Vector4(-1154.7F, -577.35F, 1000, 0), Vector4(-1154.7F, 577.35F, 1000, 0),
                                          Vector4(1154.7F, 577.35F, 1000, 0), Vector4(1154.7F, -577.35F, 1000, 0)};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The matrix is indexed by column first, so row 1, column 0 of the expected table is
            // compared with rays[0][1].
            EXPECT_NEAR(rays[column][row], expected[row][column], 0.05F) << row << ", " << column;
        }
    }
}

TEST_F(RenderFeatures, TheCloudMaterialTakesTheSettingsOnceWhenTheFeatureIsCreated) {
    const auto node = Node::Create("Camera");
    // Inactive while the scale is set, so that the material is made with 0.5 and not with the
    // default.
    node->SetActive(false);
    const auto feature = node->AddComponent<CloudShadowFeature>();
    feature->m_Scale = 0.5F;
    node->SetActive(true);
    // Changed after the material was made, so it must not show up there: 0.5 stays.
    feature->m_Scale = 3;

    const auto& material = *feature->Pass()->Material();
    EXPECT_EQ(material.GetFloat("_Scale"), 0.5F);
    // These two were never set here and so show the feature's defaults.
    EXPECT_EQ(material.GetFloat("_WorldSize"), 200);
    EXPECT_EQ(material.GetVector("_StartXYSpeedXY"), Vector4(5, 5, 0, 0));
}

TEST_F(RenderFeatures, CloudsShadeTheGroundWhereTheTextureIsDense) {
    const auto camera = CameraAbove(10, false);
    // The camera is switched off until the cloud settings are complete, since later changes do not
    // reach the material.
    camera->GetNode().SetActive(false);
    const auto clouds = camera->GetNode().AddComponent<CloudShadowFeature>();
    // One texel of cloud and one of clear sky, each 10 units wide on the ground, starting at x = 0.
    clouds->m_Tex = std::make_shared<engine::Texture2D>(2, 1);
    // Density is read from the red channel: 255 is full cloud and 0 is clear sky.
    clouds->m_Tex->SetPixels({engine::Color32{255, 0, 0, 255}, engine::Color32{0, 0, 0, 255}});
    // Point filtering keeps the edge between the two texels sharp, so a sampled pixel is either
    // fully shaded or not at all.
    clouds->m_Tex->SetFilter(engine::FilterMode::Point);
    clouds->m_StartXYSpeedXY = {0, 0, 0, 0};
    clouds->m_WorldSize = 200;
    // One repeat of the texture spans 200 * 0.1 = 20 units, which makes each of its two texels 10
    // units wide.
    clouds->m_Scale = 0.1F;
    clouds->m_Color = {0.5F, 0.5F, 0.5F, 1};
    camera->GetNode().SetActive(true);
    Shape(engine::shapes::Ground(), {}, 100, kGround);

    const auto picture = engine::CaptureScreen();
    // Left of the centre x is negative, where the repeating texture shows its clear second texel;
    // the pixel on the right lies in the cloud, and white ground times 0.5 gives 0.5.
    EXPECT_TRUE(IsNear(picture.At(20, 50), kGround)) << testing::PrintToString(picture.At(20, 50));
    EXPECT_TRUE(IsNear(picture.At(80, 50), {0.5F, 0.5F, 0.5F, 1})) << testing::PrintToString(picture.At(80, 50));
}

/// A blue cube of 1 standing on the ground at the origin, on a body node at its feet, lit from above and behind.
struct ShadowScene {
    ShadowScene() {
        const auto sun = Node::Create("Sun");
        // PlanarShadow finds its light by this tag.
        sun->tag = "MainLight";
        sun->SetEulerAngles({45, 0, 0});
        sun->AddComponent<engine::Light>();
    }

    // Builds a body with the given number of cubes, all in the same place, and `count` shadow
    // directions. The body stays inactive until the shadow's material and count are set.
    engine::Ref<PlanarShadow> Body(int count, int renderers = 1) {
        const auto body = Node::Create("Body");
        body->SetActive(false);
        for (int index = 0; index < renderers; ++index) {
            const auto cube = Node::Create("Cube", body)->AddComponent<engine::MeshRenderer>();
            // A cube of 1 reaches 0.5 below its centre, so this puts its underside at the body's
            // height.
            cube->GetNode().SetLocalPosition({0, 0.5F, 0});
            cube->mesh = std::make_shared<engine::Mesh>(engine::shapes::Cube());
            auto material = engine::Material::Of(engine::shaders::kUnlit);
            material->SetColor("_Color", kBody);
            cube->materials = {std::move(material)};
        }
        const auto shadow = body->AddComponent<PlanarShadow>();
        shadow->ShadowMat = engine::Material::Of(PlanarShadow::kShader);
        shadow->ShadowCount = count;
        body->SetActive(true);
        return shadow;
    }
};

TEST_F(RenderFeatures, APlanarShadowAddsItsCopiesAfterEachRenderersMaterials) {
    ShadowScene scene;
    const auto shadow = scene.Body(1, 2);
    support::StepFrames();

    // One direction for two renderers makes two copies in one list, in the order of the renderers.
    ASSERT_EQ(shadow->listMat.size(), 2U);
    const auto cubes = shadow->GetNode().GetComponentsInChildren<engine::MeshRenderer>();
    for (int index = 0; index < 2; ++index) {
        ASSERT_EQ(cubes[index]->materials.size(), 2U);
        EXPECT_EQ(cubes[index]->materials[0]->GetShader()->Name(), engine::shaders::kUnlit);
        EXPECT_EQ(cubes[index]->materials[1], shadow->listMat[index]);
        // The renderers get copies, so values written for one shadow do not change the shared
        // ShadowMat.
        EXPECT_NE(shadow->listMat[index], shadow->ShadowMat);
    }
    // The sun's forward axis (0, -0.71, 0.71) turned by 90° and by 180° about the world's up axis.
    EXPECT_THAT(shadow->listMat[0]->GetVector("_ShadowProjDir"),
                support::Near(Vector4(0.7071F, -0.7071F, 0, 0), 1e-3F));
    // The turn goes on by 90° with the position in the list, even though this copy belongs to the
    // second renderer.
    EXPECT_THAT(shadow->listMat[1]->GetVector("_ShadowProjDir"),
                support::Near(Vector4(0, -0.7071F, -0.7071F, 0), 1e-3F));
}

TEST_F(RenderFeatures, TheShadowPlaneFollowsTheBodysHeight) {
    ShadowScene scene;
    const auto shadow = scene.Body(1);
    // Moved after activation, so the plane has to be taken from the body's height in the frame
    // that follows.
    shadow->GetNode().SetPosition({0, 3, 0});
    support::StepFrames();
    // The normal points up, and the plane lies 0.02 above the body's feet: 3 + 0.02.
    EXPECT_THAT(shadow->listMat[0]->GetVector("_ShadowPlane"), support::Near(Vector4(0, 1, 0, 3.02F)));
    EXPECT_EQ(shadow->listMat[0]->GetColor("_ShadowColor"), engine::kBlack);
}

TEST_F(RenderFeatures, WithoutAMainLightThereIsNoShadow) {
    const auto body = Node::Create("Body");
    const auto shadow = body->AddComponent<PlanarShadow>();
    shadow->ShadowMat = engine::Material::Of(PlanarShadow::kShader);
    support::StepFrames(2);
    EXPECT_TRUE(shadow->listMat.empty());
    // No node carries the "MainLight" tag, so the reference to the light stays empty and no copy
    // is made.
    EXPECT_FALSE(shadow->lightMain);
}

TEST_F(RenderFeatures, ShadowsFallOnTheGroundInEachDirection) {
    for (const int count : {1, 4}) {
        SCOPED_TRACE(count);
        ShadowScene scene;
        CameraAbove(10, true);
        Shape(engine::shapes::Ground(), {}, 20, kGround);
        scene.Body(count);
        support::StepFrames();

        const auto picture = engine::CaptureScreen();
        // 20 pixels to a unit: the cube covers 40 to 60 both ways, and its shadows reach about a unit beyond.
        const auto shaded = [&](int x, int y) {
            const auto pixel = picture.At(x, y);
            // Equal channels rule out the blue cube, and a value below 200 rules out the white
            // ground.
            return pixel.r < 200 && pixel.r == pixel.b && pixel.g == pixel.b;
        };
        EXPECT_TRUE(IsNear(picture.At(50, 50), kBody));
        // The first direction is the sun's turned by 90°, towards +x. At 45° the top edge, 1 unit
        // high, throws its shadow 1 unit aside, so the shadow reaches from pixel 60 to 80.
        EXPECT_TRUE(shaded(70, 50)) << testing::PrintToString(picture.At(70, 50));
        // The other three sides are shaded only with four directions, a quarter turn apart.
        EXPECT_EQ(shaded(30, 50), count == 4);
        EXPECT_EQ(shaded(50, 30), count == 4);
        EXPECT_EQ(shaded(50, 70), count == 4);
        EXPECT_TRUE(IsNear(picture.At(5, 5), kGround));
        const auto roots = engine::Scene::Active().Roots();
        // Both rounds share one scene, so the old sun, camera and body must go before the next.
        // The roots are copied first because destroying a node changes the list being walked.
        for (auto* root : std::vector<Node*>(roots.begin(), roots.end())) engine::DestroyNow(root);
        support::StepFrames();
    }
}

}  // namespace
}  // namespace Game
