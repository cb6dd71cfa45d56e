/*
 * Draws small scenes and checks the camera by counting or sampling pixels of the captured picture.
 * Under the flat camera one unit covers one pixel of a screen of 100 by 100, so a square of side
 * 60 fills 3600 pixels. Points and rays are compared with what was drawn or with plain geometry.
 * The last tests open a window on a virtual display and click in it, or do without a display.
 */
#include "engine/render/blit.h"
#include "engine/render/box_collider.h"
#include "engine/render/debug_shapes.h"
#include "engine/render/render_feature.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "stage.h"
#include "support/frames.h"
#include "support/sanitizers.h"
#include "support/virtual_display.h"

namespace engine::stage {
namespace {
using support::CountPixels;
using support::Shows;

TEST(Camera, OverlaysDrawOverTheBaseInListOrderWhateverTheDepth) {
    const auto base = FlatCamera();
    base->cullingMask = 1;
    Square({50, 50, -50}, 60, Paint(kRed));
    // Green gets layer 1, depth 10 and side 40; blue gets layer 2, depth 20 and side 20. Red at
    // -50 is nearest to the camera, so by depth alone it would hide both.
    for (const auto& [layer, color] : {std::pair{1, kGreen}, {2, kBlue}}) {
        base->overlays.push_back(FlatCamera());
        base->overlays.back()->cullingMask = 1 << layer;
        Square({50, 50, layer * 10}, 40 / static_cast<float>(layer), Paint(color))->GetNode().SetLayer(layer);
    }

    const Bitmap picture = CaptureScreen();
    support::WritePicture("stacked_cameras", picture);
    EXPECT_EQ(CountPixels(picture, kBlue), 20 * 20);
    EXPECT_EQ(CountPixels(picture, kGreen), 40 * 40 - 20 * 20);
    EXPECT_EQ(CountPixels(picture, kRed), 60 * 60 - 40 * 40);

    base->overlays[0]->SetEnabled(false);
    // The list of overlays keeps an entry whose camera is gone. It has to be skipped, just like
    // the disabled one.
    DestroyNow(base->overlays[1]);
    EXPECT_EQ(CountPixels(CaptureScreen(), kRed), 60 * 60);
}

TEST(Camera, KeepsToItsViewportAndDrawsTexturesBeforeTheScreen) {
    const auto corner = FlatCamera();
    // The viewport is given in fractions of the screen: the upper right quarter, 50 by 50 = 2500
    // pixels.
    corner->viewport = {0.5F, 0.5F, 0.5F, 0.5F};
    corner->order = 1;
    corner->cullingMask = 0;
    corner->background = kBlue;
    FlatCamera();
    const auto hidden = FlatCamera();
    // Comes last in order, but the white square shows its texture in the same picture, so cameras
    // with a texture have to be drawn before those of the screen. Green fills what the corner
    // leaves: 10000 - 2500 = 7500.
    hidden->order = 2;
    hidden->cullingMask = 0;
    hidden->background = kGreen;
    hidden->targetTexture = std::make_shared<RenderTexture>(RenderTextureSpec{4, 4, 24});
    Square({50, 50, 0}, 100, Paint(kWhite))->SharedMaterial()->SetMainTexture(hidden->targetTexture);

    const Bitmap picture = CaptureScreen();
    EXPECT_EQ(CountPixels(picture.Crop({50, 50, 50, 50}), kBlue), 2500);
    EXPECT_EQ(CountPixels(picture, kGreen), 7500);

    hidden->background = kRed;
    // No picture of the screen is captured here: an ordinary frame must bring the texture up to
    // date too.
    support::StepFrames();
    EXPECT_THAT(ReadBack(*hidden->targetTexture).At(0, 0), Shows(kRed));
}

TEST(Camera, ConversionsAgreeWithWhatIsDrawn) {
    const auto camera = FlatCamera();
    Screen().displaySize = {200, 100};
    // The viewport covers the pixels from 20 to 180 of 200, so a conversion that leaves out its
    // offset would miss the square.
    camera->viewport = {0.1F, 0, 0.8F, 1};
    camera->GetNode().SetLocalPlacement({3, 4, -20}, Euler({10, -15, 5}), Vector3(3));
    const Vector3 point(1, 2, 3);
    Square(point, 3, Paint(kRed));

    // Three lenses in turn: orthographic, perspective and physical.
    for (const int lens : {0, 1, 2}) {
        SCOPED_TRACE(lens);
        camera->orthographic = lens == 0;
        camera->physical = lens == 2;
        camera->lensShift = {0.1F, -0.05F};
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_THAT(CaptureScreen().At(static_cast<int>(onScreen.x), static_cast<int>(onScreen.y)), Shows(kRed));
        // The way back works because the z of the screen point carries the depth along.
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3F);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // Measured from the ray's own origin, so it does not matter where along the line of sight
        // the ray begins.
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3F);
    }
    // The point lies behind the camera, which stands at z = -20, and the negative z tells so.
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -50}).z, 0);
}

TEST(Camera, APhysicalLensFitsItsSensorToTheViewport) {
    const auto camera = FlatCamera();
    camera->orthographic = false;
    camera->physical = true;
    using enum GateFit;
    // The viewport is square, the sensor 36 by 24. Vertical keeps the height and Horizontal the
    // width; Fill takes the smaller of these two views and Overscan the larger. None keeps 36 by
    // 24 and lets the picture stretch.
    for (const auto& [fit, size] : {std::pair{None, Vector2(36, 24)},
                                    {Vertical, {24, 24}},
                                    {Horizontal, {36, 36}},
                                    {Fill, {24, 24}},
                                    {Overscan, {36, 36}}}) {
        camera->gateFit = fit;
        EXPECT_LT(glm::distance(camera->ViewAt(50).Size(), size), 1e-3F);
    }
}

TEST(Camera, RaysHitTurnedBoxesOfTheChosenLayersNearestFirst) {
    const auto box = [](Vector3 position, int layer) {
        const auto node = Node::Create();
        node->SetLocalPlacement(position, Euler({0, 45, 0}), Vector3(2));
        node->SetLayer(layer);
        return node->AddComponent<BoxCollider>();
    };
    const auto far = box({0, 0, 20}, 3);
    const auto near = box({0, 0, 10}, 3);
    box({0, 0, 5}, 4);
    box({0, 0, 0}, 3);
    box({0, 0, 7}, 3)->SetEnabled(false);

    // Two hits remain of five boxes: one is on layer 4, one encloses the start of the ray and one
    // is disabled.
    const auto hits = RaycastAll({}, 1 << 3);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider, near);
    // The box has sides of 2 and is turned by 45 degrees, so an edge faces the ray, half a
    // diagonal or 1.414 before the centre: 10 - 1.414 = 8.586.
    EXPECT_NEAR(hits[0].distance, 10 - std::sqrt(2.0F), 1e-4);
    EXPECT_EQ(hits[1].collider, far);
    // The far box begins at about 20 - 1.414 = 18.586, beyond the limit of 15.
    EXPECT_EQ(RaycastAll({}, 1 << 3, 15).size(), 1U);
}

/// Shows the scene's depth as red.
class DepthFeature : public RenderFeature, RenderPass {
    // Feature and pass are one object, so the pointer stays valid as long as the component does.
    void AddRenderPasses(RenderContext&, std::vector<RenderPass*>& passes) override { passes.push_back(this); }

    void Execute(RenderContext& context) override {
        // A texture cannot be read and drawn to in the same blit, so the result goes to a
        // temporary one and is then copied back.
        const auto copy = RenderTexture::Temporary({context.colorTarget.Width(), context.colorTarget.Height()});
        CommandBuffer commands;
        commands.Blit(context.colorTarget, *copy, &mMaterial);
        commands.Blit(*copy, context.colorTarget);
        context.Execute(commands);
    }

    Material mMaterial{Shader::Register(R"(
        #pragma name "Depth"
        #include "depth"
        #pragma fragment
        void main() { fragColor = vec4(SceneDepth(vUv), 0.0, 0.0, 1.0); })")};
};

TEST(Camera, APassRunsBetweenOpaqueAndTransparentAndSeesTheDepth) {
    const auto camera = FlatCamera();
    camera->orthographic = false;
    camera->farClip = 400;
    camera->GetNode().AddComponent<DepthFeature>();
    Square({50, 50, 0}, 60, Paint(kGreen));
    Square({50, 50, -10}, 10, Paint(kBlue, shaders::kSprite));
    Square({70, 50, 10}, 10, Paint(kBlue, shaders::kSprite));

    const Bitmap picture = CaptureScreen();
    // The sprite in front is drawn after the pass, or the picture of the depth would have covered
    // it.
    EXPECT_THAT(picture.At(50, 50), Shows(kBlue));
    // The second sprite lies behind the opaque square and stays hidden, so the pass has left the
    // depth in place for what is drawn later. On a scale up to the far clip, 0.25 * 400 puts the
    // square 100 units away.
    EXPECT_THAT(picture.At(66, 50), Shows(Color{0.25F, 0, 0, 1}));
    // Nothing was drawn here, so the depth is the greatest, 1.
    EXPECT_THAT(picture.At(2, 2), Shows(kRed));
}

TEST(Camera, DebugShapesLastOneFrame) {
    FlatCamera()->drawsDebugShapes = true;
    // A height of 20.5 is the middle of a row of pixels, so the line fills one row from 10 to 90,
    // which makes 80 pixels.
    DebugShapes::OfThisFrame().lines.push_back({{10, 20.5F, 0}, {90, 20.5F, 0}, kRed});
    DebugShapes::OfThisFrame().boxes.push_back({Bounds::FromSize({50, 50, 0}, Vector3(4)), kGreen});
    EXPECT_EQ(CountPixels(CaptureScreen(), kRed), 80);
    // A second capture still sees the shapes, because capturing does not end the frame; StepFrames
    // does.
    EXPECT_EQ(CountPixels(CaptureScreen(), kGreen), 16);
    support::StepFrames();
    EXPECT_EQ(CountPixels(CaptureScreen(), kBlack), 100 * 100);
}

/// A button in a corner of the screen, which notes `name` when it is clicked.
void CornerButton(Node& canvas, Vector2 corner, char name, std::string& clicks) {
    UiRect& rect = UiRect::Create("Button", canvas);
    rect.SetAnchors(corner, corner);
    // With the pivot in the same corner as the anchors, the button lies wholly inside the screen.
    rect.SetPivot(corner);
    rect.SetSizeDelta({20, 20});
    rect.GetNode().AddComponent<Graphic>()->SetColor(kBlue);
    // The string is held by reference and has to outlive the button.
    rect.GetNode().AddComponent<Button>()->onClick += [&clicks, name] { clicks += name; };
}

TEST(Display, AWindowShowsTheScreenBetweenBarsAndTakesClicksWhereItShowsThem) {
    if (support::kSanitized) GTEST_SKIP() << "The window system's libraries, which SDL unloads, leave memory behind.";
    const auto base = FlatCamera();
    Square({50, 50, 0}, 60, Paint(kRed));
    base->overlays.push_back(FlatCamera());
    base->overlays.back()->cullingMask = 1 << 1;
    Square({50, 50, 10}, 20, Paint(kGreen))->GetNode().SetLayer(1);
    Node& canvas = *Node::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<EventSystem>();
    std::string clicks;
    CornerButton(canvas, {0, 1}, 'a', clicks);
    CornerButton(canvas, {0, 0}, 'b', clicks);

    // The window is twice as wide as the screen, which stands in its middle.
    const support::VirtualDisplay display({200, 100});
    Screen().displaySize = {200, 100};
    // The bars on the two sides are (200 - 100) / 2 = 50 pixels wide each.
    Screen().resolution = Vector2Int(100, 100);
    OpenWindow("Zorn");
    support::StepFrames();
    const Bitmap picture = CaptureScreen();
    EXPECT_EQ(CountPixels(picture, kBlue), 2 * 20 * 20);
    EXPECT_EQ(CountPixels(picture, kGreen), 20 * 20);
    EXPECT_EQ(CountPixels(picture, kRed), 60 * 60 - 20 * 20);

    const auto showsIt = [&] {
        return std::ranges::equal(display.Picture().Crop({50, 0, 100, 100}).Pixels(), picture.Pixels());
    };
    // The display may show the frame some time later, so the comparison is repeated for up to ten
    // seconds.
    EXPECT_TRUE(support::RunUntil(showsIt, std::chrono::seconds(10)));
    const Bitmap window = display.Picture();
    support::WritePicture("window", window);
    for (const int bar : {0, 150}) EXPECT_EQ(CountPixels(window.Crop({bar, 0, 50, 100}), kBlack), 50 * 100);

    // The server counts from the upper left. A window stretched over the bars, or not turned upside down, would take
    // the first click as one on the lower button.
    display.Click({10, 90});
    // 60 less the bar of 50 is 10 from the left edge of the screen and 10 from its top, inside the
    // upper button.
    display.Click({60, 10});
    EXPECT_TRUE(support::RunUntil([&] { return !clicks.empty(); }, std::chrono::seconds(10)));
    // Leaves time for a wrong second click to show up before the clicks are compared.
    support::StepFrames(3);
    EXPECT_EQ(clicks, "a");
}

TEST(Display, WithoutOneTheErrorNamesTheWayOut) {
    // The test has a process of its own and no thread yet.
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // NOLINT(concurrency-mt-unsafe)
    EXPECT_THAT([] { OpenWindow("Zorn"); }, testing::ThrowsMessage<runtime::IoError>(testing::HasSubstr("--headless")));
}

}  // namespace
}  // namespace engine::stage
