/*
 * Checks how a controller on a UI element plays an effect by name: the effect instance hangs under
 * the element, is drawn above the element's canvas and is clipped by a mask if one is found. The
 * fixture builds effects of one still particle, so sorting orders and pixels can be predicted
 * exactly. Play returns before the effect object is there, and tests that look at its renderer
 * therefore wait for it first. Stopping, switching names or deactivating the element lets go of
 * the instance, and its object goes back through the shared manager and cache.
 */
#include <gmock/gmock.h>

#include "boot/services/caches/component_pool.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/text_asset.h"
#include "engine/device/screen.h"
#include "engine/loop/loop.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "presentation/effects/effect_types.h"
#include "presentation/effects/particle_instance.h"
#include "presentation/effects/particle_manager.h"
#include "presentation/effects/particle_res_manager.h"
#include "presentation/effects/ui_particle.h"
#include "presentation/support/asset_shelf.h"
#include "presentation/ui/interface_shaders.h"
#include "runtime/type_builder.h"
#include "support/captured_log.h"
#include "support/frames.h"
#include "support/pixels.h"

namespace Game {
namespace {

using engine::Node;
using engine::Ref;
using State = ParticleManager::EParticleState;

constexpr engine::Color kSpark{1, 0, 0, 1};

/// A canvas of order 4 in the world, over x and y from 0 to 100, with the effects "spark" and "glow" at hand: one
/// particle, red and 200 wide, drawn with the clipping shader.
class UiParticles : public testing::Test {
protected:
    void SetUp() override {
        RegisterEffectTypes(runtime::OpenModule("Presentation"));
        // The effects below are given a material that uses the clipping shader, so the shaders are
        // registered before the effects are built.
        RegisterInterfaceShaders();
        shelf = support::AssetShelf::Install();
        for (const auto& [key, path] : {std::pair{"spark", "Fx/Spark"}, std::pair{"glow", "Fx/Glow"}}) {
            PutEffect(path);
        }
        shelf->Put("Config/GameINI/EffectConfig",
                   std::make_shared<engine::TextAsset>(
                       "EffectConfig", runtime::ToBytes(R"({"spark": "Fx/Spark", "glow": "Fx/Glow"})")));
        (void)support::Await(ParticleResManager::Instance().LoadEffectConfig());

        canvasNode = Node::Create("Canvas");
        // The node is inactive while the canvas gets its mode, order and size, so activation finds
        // them all in place.
        canvasNode->SetActive(false);
        canvas = canvasNode->AddComponent<engine::Canvas>();
        canvas->mode = engine::CanvasMode::World;
        canvas->sortingOrder = 4;
        canvasNode->AddComponent<engine::UiRect>()->SetSize({100, 100});
        canvasNode->SetPosition({50, 50, 0});
        canvasNode->SetActive(true);
    }

    void PutEffect(const std::string& path) {
        const auto effect = Node::CreateDetached(path);
        const auto system = effect->AddComponent<engine::ParticleSystem>();
        // The system must not start by itself; a running effect is then the work of the
        // controller.
        system->playOnAwake = false;
        system->shape = engine::EmitterShape::Point;
        system->startSpeed = {0, 0};
        system->startSize = {200, 200};
        system->startLifetime = {100, 100};
        system->startColor = kSpark;
        system->rateOverTime = 0;
        // One burst of a single particle at time 0, with no rate, no speed and a life of 100
        // seconds, gives a picture that stays the same however many frames a test steps.
        system->bursts = {{0, 1}};
        const auto renderer = effect->AddComponent<engine::ParticleRenderer>();
        renderer->materials = {engine::Material::Of(shaders::kClippedParticleShader)};
        // The effect's own order of 1 is added to the offset from the canvas, which is why the
        // expected orders below are written as 1 + something.
        renderer->sortingOrder = 1;
        // The shelf shares ownership of the detached node, so the template outlives this function.
        shelf->Put(path, std::static_pointer_cast<engine::Object>(effect->shared_from_this()));
    }

    /// A controller on a 40 by 40 element in the canvas's middle, which may carry a mask.
    Ref<UIParticleController> Controller(bool masked = false) {
        auto& element = engine::UiRect::Create("Element", *canvasNode);
        element.SetSize({40, 40});
        // The mask is added before the controller so that it is already there when the controller
        // looks for one.
        if (masked) element.GetNode().AddComponent<UIParticleMask>();
        const auto controller = element.GetNode().AddComponent<UIParticleController>();
        controller->m_FindMaskFromParent = true;
        support::StepFrames();
        return controller;
    }

    /// Plays and waits for the effect object.
    static void PlayAndWait(const Ref<UIParticleController>& controller, const std::string& name) {
        // An ASSERT leaves only this helper and needs a void function, so the effect is not
        // returned; callers reach it through Instance().
        ASSERT_TRUE(controller->Play(name));
        ASSERT_TRUE(
            support::StepUntil([&] { return controller->Instance() && controller->Instance()->ParticleObj(); }, 10));
    }

    // Needs an instance whose object has arrived, so it is called only after a wait for the
    // effect.
    static engine::Renderer& RendererOf(const Ref<UIParticleController>& controller) {
        return *controller->Instance()->ParticleObj()->GetComponent<engine::Renderer>();
    }

    std::shared_ptr<support::AssetShelf> shelf;
    Ref<Node> canvasNode;
    Ref<engine::Canvas> canvas;
};

TEST_F(UiParticles, TheEffectShowsUnderTheElementOnTheUiLayerAboveTheCanvas) {
    const auto controller = Controller();
    PlayAndWait(controller, "spark");
    const auto& instance = *controller->Instance();
    EXPECT_EQ(instance.GetNode().Parent(), &controller->GetNode());
    EXPECT_TRUE(instance.GetNode().ActiveInHierarchy());
    EXPECT_EQ(instance.particleType(), EParticleType::UI);
    EXPECT_EQ(instance.ParticleObj()->Layer(), engine::layers::Named("UI"));
    EXPECT_TRUE(controller->IsPlaying());
    // The canvas has order 4 and effects go one above it, which gives an offset of 5 on top of the
    // renderer's own 1.
    EXPECT_EQ(RendererOf(controller).sortingOrder, 1 + 5);

    // The reference is taken before Stop, because the controller has no instance afterwards to
    // reach the renderer through.
    auto& renderer = RendererOf(controller);
    controller->Stop();
    // The offset has to be taken off again: the object is reused, and a left-over offset would add
    // up with the next one.
    EXPECT_EQ(renderer.sortingOrder, 1);
    EXPECT_FALSE(controller->Instance());
    EXPECT_TRUE(controller->IsPlayEnd());
}

TEST_F(UiParticles, PlayingTheSameNameAgainKeepsTheEffectAndAnotherNameReplacesIt) {
    const auto controller = Controller();
    // Neither the controller nor the call names an effect here, so there is nothing to play and
    // the answer is false.
    EXPECT_FALSE(controller->Play());
    EXPECT_FALSE(controller->Play(""));
    PlayAndWait(controller, "spark");
    const auto first = controller->Instance();
    EXPECT_TRUE(controller->Play("spark"));
    EXPECT_EQ(controller->Instance(), first);

    PlayAndWait(controller, "glow");
    EXPECT_NE(controller->Instance(), first);
    EXPECT_EQ(controller->Instance()->ParticleKey(), "glow");
    // The count of one UI effect together with one spare of "spark" shows that the replaced effect
    // was handed back and not left running beside the new one.
    EXPECT_EQ(ParticleManager::Instance().GetParticleCount(EParticleType::UI, State::State_Real), 1);
    EXPECT_EQ(ParticleResManager::Instance().SpareCount("spark"), 1);
}

TEST_F(UiParticles, AScaleHoldsForTheEffectsThatComeLater) {
    const auto controller = Controller();
    PlayAndWait(controller, "spark");
    controller->SetScale(2);
    EXPECT_EQ(controller->Instance()->GetNode().LocalScale(), engine::Vector3(2));

    // The scale was set on the controller while "spark" was showing, so "glow" can only have it if
    // the controller keeps it and applies it to new instances.
    PlayAndWait(controller, "glow");
    EXPECT_EQ(controller->Instance()->GetNode().LocalScale(), engine::Vector3(2));
}

TEST_F(UiParticles, AnAutoPlayingEffectGoesWithTheElementAndComesBackWithIt) {
    auto& element = engine::UiRect::Create("Element", *canvasNode);
    // The mode and the name are set while the element is inactive, because auto play starts on
    // activation and needs both.
    element.GetNode().SetActive(false);
    const auto controller = element.GetNode().AddComponent<UIParticleController>();
    controller->m_PlayMode = UIParticleController::EPlayMode::AutoPlay;
    controller->m_EffectName = "spark";
    element.GetNode().SetActive(true);
    support::StepFrames(3);
    ASSERT_TRUE(controller->Instance());
    EXPECT_TRUE(controller->IsPlaying());

    element.GetNode().SetActive(false);
    EXPECT_FALSE(controller->Instance());
    // An offset of -1 means that no effect is sorted at the moment. It returns to 5, canvas order
    // 4 plus 1, when the effect comes back.
    EXPECT_EQ(controller->SortingOffset(), -1);
    element.GetNode().SetActive(true);
    support::StepFrames(2);
    ASSERT_TRUE(controller->Instance());
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_EQ(controller->SortingOffset(), 5);
}

TEST_F(UiParticles, ReSortingFollowsTheCanvasOrder) {
    const auto controller = Controller();
    PlayAndWait(controller, "spark");
    canvas->sortingOrder = 9;
    controller->ReSetSortingLayer();
    // The new offset is 9 + 1 = 10 and replaces the old 5. Sorting a second time must give 11
    // again and not 21, so the offset is not added to an order that already contains it.
    EXPECT_EQ(RendererOf(controller).sortingOrder, 1 + 10);
    controller->ReSetSortingLayer();
    EXPECT_EQ(RendererOf(controller).sortingOrder, 1 + 10);
}

TEST_F(UiParticles, WithoutACanvasTheEffectPlaysUnsortedAndTheErrorIsLogged) {
    const support::CapturedLog log;
    const auto element = Node::Create("Loose");
    const auto controller = element->AddComponent<UIParticleController>();
    support::StepFrames();
    PlayAndWait(controller, "spark");
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("---- Error: has no Canvas ----")));
    // Without a canvas there is no offset and the renderer keeps its own order of 1. With no mask
    // either, the clip keeps its initial value.
    EXPECT_EQ(RendererOf(controller).sortingOrder, 1);
    EXPECT_EQ(RendererOf(controller).propertyBlock.GetVector("_MyClip"), UIParticleMask::initVec4);
}

TEST_F(UiParticles, AMaskAmongInactiveParentsStillTakesTheEffect) {
    const auto hidden = Node::Create("Hidden");
    hidden->SetActive(false);
    const auto mask = hidden->AddComponent<UIParticleMask>();
    const auto child = Node::Create("Child", hidden);
    const auto controller = child->AddComponent<UIParticleController>();
    controller->m_FindMaskFromParent = true;
    ASSERT_TRUE(controller->Play("spark"));
    // The effect arrives although the whole branch is inactive, and the search for a mask includes
    // inactive parents too.
    support::StepFrames(2);
    EXPECT_EQ(controller->MaskInUse(), mask);
    // Without a rectangle the mask clips to nothing.
    EXPECT_EQ(RendererOf(controller).propertyBlock.GetVector("_MyClip"), engine::Vector4(0));
}

TEST_F(UiParticles, AMaskClipsTheEffectToItsRectangle) {
    engine::Screen().displaySize = {100, 100};
    const auto camera = Node::Create("Camera")->AddComponent<engine::Camera>();
    camera->GetNode().SetPosition({50, 50, -100});
    camera->orthographic = true;
    // The orthographic size is half the height, so the camera shows 100 units on 100 pixels and a
    // world position can be read as a pixel.
    camera->orthographicSize = 50;
    camera->background = engine::kBlack;

    const auto controller = Controller(true);
    PlayAndWait(controller, "spark");
    // The element is 40 wide around 50, so the clip runs from 50 - 20 = 30 to 50 + 20 = 70 on both
    // axes, stored as both minima followed by both maxima.
    EXPECT_EQ(RendererOf(controller).propertyBlock.GetVector("_MyClip"), engine::Vector4(30, 30, 70, 70));
    support::StepFrames();

    const auto picture = engine::CaptureScreen();
    EXPECT_THAT(picture.At(50, 50), support::Shows(kSpark));
    // This point lies 2 pixels inside a corner of the clip, and the two checked next lie 3 pixels
    // outside an edge.
    EXPECT_THAT(picture.At(32, 68), support::Shows(kSpark));
    EXPECT_THAT(picture.At(27, 50), support::Shows(engine::kBlack));
    EXPECT_THAT(picture.At(50, 73), support::Shows(engine::kBlack));
    // The particle is 200 wide and would fill the screen, so exactly 1600 red pixels means that
    // the clip alone decides what shows.
    EXPECT_EQ(support::CountPixels(picture, kSpark), 40 * 40);

    // Moving the element moves the clip with it.
    controller->GetNode().SetPosition({60, 50, 0});
    support::StepFrames();
    // Only x moves, by 10, so the clip becomes 40 to 80 across and stays 30 to 70 in height.
    EXPECT_EQ(RendererOf(controller).propertyBlock.GetVector("_MyClip"), engine::Vector4(40, 30, 80, 70));
}

TEST_F(UiParticles, AnEffectShowingAtShutdownGoesWithoutAnError) {
    const auto controller = Controller();
    PlayAndWait(controller, "spark");
    // Kept across scenes, after the effect cache: shutting down ends the cache first.
    engine::KeepAcrossScenes(*canvasNode);
    // Capturing starts just before the shutdown, so the check covers only what the shutdown itself
    // logs.
    const support::CapturedLog log;
    engine::Shutdown();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Game
