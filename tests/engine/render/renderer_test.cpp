/*
 * Draws skinned meshes, squares, sprites, lines and lit walls on the flat stage and judges them by
 * counting pixels or reading single ones. Since a world unit is a pixel there, the expected counts
 * follow from the sizes and positions in the code. Some tests also step frames on a headless
 * display, to count draw calls and allocations or to see visibility reported.
 */
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone.h"
#include "stage.h"
#include "support/allocations.h"
#include "support/frames.h"

namespace engine::stage {
namespace {
using support::CountPixels;
using support::Shows;

/// Two squares of 10 side by side from x = 0: the first follows slot 3, the second slot 255, which stands between them.
Ref<SkinnedRenderer> Arm() {
    const auto renderer = Node::Create("Arm")->AddComponent<SkinnedRenderer>();
    renderer->bones.resize(kMaxBones);
    renderer->bones[3] = Node::Create("Shoulder", renderer->GetNode());
    renderer->bones[255] = Node::Create("Elbow", renderer->bones[3]);
    renderer->bones[255]->SetLocalPosition({10, 0, 0});

    MeshData data;
    for (const float x : {5.0F, 15.0F}) data.Append(shapes::Quad(), Compose({x, 0, 0}, {}, Vector3(10)));
    // The four vertices of the first square hang on slot 3 alone; slot 999 has no weight and must
    // not matter.
    data.boneWeights.resize(4, {{3, 999}, {1, 0}});
    // Fills only the four new entries. The weights on slot 255 add up to 1 + 1 + 2 = 4, so the
    // square keeps its size only if they are brought to a sum of 1.
    data.boneWeights.resize(8, {{0, 255, 255, 255}, {0, 1, 1, 2}});
    // Taken while the bones are in their rest position, which ties the mesh to that pose. Empty
    // slots get an identity matrix, so that the list stays as long as `bones`.
    for (const auto& bone : renderer->bones) data.bindPoses.push_back(bone ? bone->WorldToLocal() : Matrix4(1));
    renderer->mesh = std::make_shared<Mesh>(data);
    renderer->materials = {Paint(kRed)};
    return renderer;
}

TEST(SkinnedRenderer, FollowsItsBonesWhereverItsNodeIs) {
    FlatCamera();
    const auto arm = Arm();
    // Moves the bones along, being their parent, so the shoulder has to be placed after it. The
    // arm must show up at the shoulder, not at -500.
    arm->GetNode().SetPosition({-500, 0, 0});
    arm->bones[3]->SetPosition({40, 50, 0});
    const Bitmap straight = CaptureScreen();
    support::WritePicture("skinned_straight", straight);
    EXPECT_EQ(CountPixels(straight.Crop({40, 45, 20, 10}), kRed), 200);

    // The elbow is at (50, 50), so the second square swings from beside it to above it, x 45 to 55
    // and y 50 to 60. It now covers 5 by 5 pixels of the first: 100 + 100 - 25 = 175.
    arm->bones[255]->SetLocalEulerAngles({0, 0, 90});
    const Bitmap bent = CaptureScreen();
    support::WritePicture("skinned_bent", bent);
    EXPECT_EQ(CountPixels(bent.Crop({45, 50, 10, 10}), kRed), 100);
    EXPECT_EQ(CountPixels(bent, kRed), 175);
}

TEST(SkinnedRenderer, ACloneFollowsItsOwnBones) {
    FlatCamera();
    const auto arm = Arm();
    arm->GetNode().SetPosition({10, 20, 0});
    // Moves only the clone's shoulder. Two separate arms of 200 pixels make 400; if the clone
    // still used the first arm's bones, both would fall on the same 200.
    Instantiate(arm->GetNode())->Find("Shoulder")->SetPosition({10, 80, 0});
    EXPECT_EQ(CountPixels(CaptureScreen(), kRed), 400);
}

TEST(Renderer, CullsBackFacesButNotMirroredFrontsNorAnythingDestroyed) {
    FlatCamera();
    Square({20, 50, 0}, 10, Paint(kRed))->GetNode().SetEulerAngles({0, 180, 0});
    // A negative scale reverses the winding on screen, which must not be taken for a back face.
    Square({50, 50, 0}, 10, Paint(kGreen))->GetNode().SetLocalScale({-10, 10, 10});
    DestroyNow(Square({80, 50, 0}, 10, Paint(kRed))->SharedMaterial());
    const Bitmap picture = CaptureScreen();
    EXPECT_EQ(CountPixels(picture, kRed), 0);
    EXPECT_EQ(CountPixels(picture, kGreen), 100);
}

TEST(Renderer, TransparentThingsGoBySortingOrderThenQueueThenDistance) {
    FlatCamera();
    // The camera stands at z = -100, so z = 0 is nearer than z = 5 and is drawn later, on top.
    const auto near = Square({50, 50, 0}, 10, Paint(kRed, shaders::kSprite));
    const auto far = Square({50, 50, 5}, 10, Paint(kGreen, shaders::kSprite));
    EXPECT_THAT(CaptureScreen().At(50, 50), Shows(kRed));
    // One queue later outweighs the distance, so the farther square now covers the nearer.
    far->SharedMaterial()->SetRenderQueue(kTransparentQueue + 1);
    EXPECT_THAT(CaptureScreen().At(50, 50), Shows(kGreen));
    // The sorting order outweighs the queue and puts red on top again. The second material then
    // draws the same quad once more, half blue over red, which gives (0.5, 0, 0.5).
    near->sortingOrder = 1;
    near->materials.push_back(Paint({0, 0, 1, 0.5F}, shaders::kSprite));
    EXPECT_THAT(CaptureScreen().At(50, 50), Shows(Color{0.5F, 0, 0.5F, 1}));
}

TEST(SpriteRenderer, NeighboursThatLookAlikeTakeOneCallAndNoAllocation) {
    FlatCamera();
    // At half a pixel to a unit a texel is two units wide, so a sprite covers 2 by 2 pixels and
    // the steps of 2 below leave no gaps.
    const auto sprite =
        std::make_shared<Sprite>(Texture2D::White(), Sprite::Layout{.pivot = {0, 0}, .pixelsPerUnit = 0.5F});
    for (int i = 0; i < 50; ++i) {
        const auto renderer = Node::Create()->AddComponent<SpriteRenderer>();
        renderer->GetNode().SetPosition({i * 2, 10, 0});
        renderer->sprite = sprite;
        renderer->color = i % 2 == 0 ? kRed : kWhite;
        // The change of block at i = 40 splits the row into two draw calls, while the alternating
        // colour does not. From there on red times green is black and white times green is green,
        // which leaves 20 red sprites and 5 green ones.
        renderer->propertyBlock.SetColor("_Color", i < 40 ? kWhite : kGreen);
    }
    OpenHeadlessDisplay();
    // The first frame may still allocate and build what later frames reuse, so it is left out of
    // the measurement.
    support::StepFrames();

    const auto before = DrawTotals().drawCalls;
    EXPECT_EQ(support::AllocationsOf([] { support::StepFrames(); }), 0U);
    EXPECT_EQ(DrawTotals().drawCalls - before, 2U);
    EXPECT_EQ(CountPixels(CaptureScreen(), kRed), 20 * 4);
    EXPECT_EQ(CountPixels(CaptureScreen(), kGreen), 5 * 4);
}

TEST(LineRenderer, KeepsItsWidthAroundACorner) {
    FlatCamera();
    const auto line = Node::Create()->AddComponent<LineRenderer>();
    // The corner is given twice: the piece between the two equal points has no length and so no
    // direction, and must not disturb the width.
    line->points = {{10, 20, 0}, {60, 20, 0}, {60, 20, 0}, {60, 70, 0}};
    line->startWidth = line->endWidth = 6;
    const Bitmap picture = CaptureScreen();
    EXPECT_EQ(CountPixels(picture.Crop({30, 0, 1, 100}), kWhite), 6);
    EXPECT_EQ(CountPixels(picture.Crop({0, 50, 100, 1}), kWhite), 6);
}

struct Watcher : Component, VisibilityListener {
    void OnBecameVisible() override { calls += '+'; }
    void OnBecameInvisible() override { calls += '-'; }

    std::string calls;
};

TEST(Renderer, TellsItsNodeWhenItEntersOrLeavesTheView) {
    FlatCamera();
    OpenHeadlessDisplay();
    const auto square = Square({}, 10, Paint(kRed));
    const auto watcher = square->GetNode().AddComponent<Watcher>();
    // At 0 the square is still half in view. The steps give nothing, '+', nothing, '-', '+'.
    for (const float x : {-20.0F, 0.0F, 50.0F, 120.0F, 50.0F}) {
        square->GetNode().SetPosition({x, 50, 0});
        support::StepFrames();
    }
    // The final '-' comes from switching off alone, as no frame is stepped after it.
    square->SetEnabled(false);
    EXPECT_EQ(watcher->calls, "+-+-");
}

TEST(Light, CastsShadowsUnlessSwitchedOffAndYieldsToALightmap) {
    const auto camera = FlatCamera();
    const auto wall = Square({50, 50, 20}, 100, Paint(kWhite, shaders::kLit));
    const auto blocker = Square({30, 50, 0}, 10, Paint(kRed));
    const auto sun = Node::Create()->AddComponent<Light>();
    // Assigns only the LightColors part of the light. The strength of √2 makes up for the 45
    // degrees at which the light meets the wall: √2 · cos 45° = 1, so lit places are plain white.
    static_cast<LightColors&>(*sun) = {kWhite, std::sqrt(2.0F), kBlue, kBlue};
    // The light moves as far along x as along z, so the blocker at x = 30 casts its shadow on the
    // wall 20 behind it at x = 50, from 45 to 55. Pixel 70 stays lit.
    sun->GetNode().SetEulerAngles({0, 45, 0});
    sun->castsShadows = true;
    sun->shadowDistance = 200;
    EXPECT_THAT(CaptureScreen().At(50, 50), Shows(kBlue));
    EXPECT_THAT(CaptureScreen().At(70, 50), Shows(kWhite));

    // Either switch alone must remove the shadow, so each is turned back on before the next is
    // tried.
    for (bool* setting : {&camera->rendersShadows, &blocker->castsShadows}) {
        *setting = false;
        EXPECT_THAT(CaptureScreen().At(50, 50), Shows(kWhite));
        *setting = true;
    }

    Lightmaps().push_back(std::make_shared<Texture2D>(Bitmap(1, 1, Color32::From(kGreen))));
    // Index 0 is the map just added, provided the list was empty before. It takes the place of the
    // sunlight at a pixel that was white.
    wall->lightmapIndex = 0;
    EXPECT_THAT(CaptureScreen().At(70, 50), Shows(kGreen));
}

}  // namespace
}  // namespace engine::stage
