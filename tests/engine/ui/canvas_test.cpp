/*
 * Checks layout, drawing, batching and mesh effects of the canvas by comparing rectangles,
 * counting pixels of exact colours and casting rays at screen points. Most tests build a small
 * tree with the Board helpers, capture the screen and work out the expected area from the sizes
 * given. Captures and rays see the same tree, so several tests use both to show that what is
 * visible and what can be hit agree.
 */
#include "board.h"
#include "engine/scene/clone.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_effects.h"
#include "support/allocations.h"
#include "support/captured_log.h"

namespace engine::board {
namespace {
using support::CountPixels;
using support::Shows;
using UiCanvas = Board;

// Corners 0 and 2 are opposite ones, lower left and upper right, which is enough for a rectangle
// that is not rotated.
Rect OnScreen(const UiRect& rect) { return Rect::FromMinMax(rect.WorldCorners()[0], rect.WorldCorners()[2]); }

TEST_F(UiCanvas, AnchorsCarryRectanglesAlongWhenTheScreenChanges) {
    UiRect& bar = UiRect::Create("Bar", root);
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5F, 1});
    // The anchors span the full width at the top edge, so the width is the parent's less 20, here
    // 380, and the pivot at the top makes the bar hang 30 down from 300 to 270.
    bar.SetSizeDelta({-20, 30});
    UiRect& badge = UiRect::Create("Badge", bar.GetNode());
    badge.SetAnchors({1, 0}, {1, 0});
    badge.SetSize({10, 10});
    // Moving the node directly must show up as an anchored position of (-5, 0), and so survive the
    // change of screen size.
    badge.GetNode().SetLocalPosition(badge.GetNode().LocalPosition() + Vector3(-5, 0, 0));
    EXPECT_EQ(OnScreen(bar), (Rect{10, 270, 380, 30}));

    Screen().displaySize = {800, 400};
    support::StepFrames();
    // The bar now spans x from 10 to 790 and y from 370 to 400. The badge's centre is 5 left of
    // its lower right corner, at (785, 370), and half its size is 5.
    EXPECT_EQ(OnScreen(badge), (Rect{780, 365, 10, 10}));
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(-5, 0));
    EXPECT_EQ(OnScreen(*Instantiate(bar.GetNode(), root)->Find("Badge")->GetComponent<UiRect>()), OnScreen(badge));
}

TEST_F(UiCanvas, ANewParentKeepsEitherThePlaceOrTheAnchoredPosition) {
    Node& small = Box(root, {100, 100, 50, 50});
    UiRect& rect = *Box(root, {10, 10, 20, 20}).GetComponent<UiRect>();
    rect.GetNode().SetParent(small, Keep::WorldPlacement);
    support::StepFrames();
    EXPECT_EQ(OnScreen(rect), (Rect{10, 10, 20, 20}));

    rect.SetAnchoredPosition({10, 10});
    rect.GetNode().SetParent(root, Keep::LocalPlacement);
    // The anchored position (10, 10) now counts from the canvas corner instead of the small box,
    // so the centre lies there and the rectangle starts at (0, 0).
    EXPECT_EQ(OnScreen(rect), (Rect{0, 0, 20, 20}));
}

TEST_F(UiCanvas, ScalesToTheScreenAndLooksTheSameThroughAnyCamera) {
    const auto scaler = root.AddComponent<CanvasScaler>();
    scaler->referenceResolution = {200, 100};
    // Matching 1 scales by height: 300 / 100 = 3, so the canvas is 100 units high. Matching 0
    // scales by width: 400 / 200 = 2, which doubles the panel {10, 20, 30, 40} to the pixels {20,
    // 40, 60, 80}.
    scaler->SetMatch(1);
    EXPECT_FLOAT_EQ(root.GetComponent<UiRect>()->Size().y, 100);
    scaler->SetMatch(0);
    Panel(root, {10, 20, 30, 40}, kRed);

    const auto camera = Node::Create()->AddComponent<Camera>();
    // An arbitrary place and rotation, so that a canvas which did not follow its camera would come
    // out shifted or skewed.
    camera->GetNode().SetLocalPlacement({5, 6, 7}, Euler({20, 30, 10}), Vector3(1));
    for (const int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        canvas->mode = way == 0 ? CanvasMode::Overlay : CanvasMode::Camera;
        canvas->camera = camera;
        camera->orthographic = way == 2;
        const Bitmap picture = CaptureScreen();
        EXPECT_EQ(CountPixels(picture.Crop({20, 40, 60, 80}), kRed), 60 * 80);
        // The same count over the whole picture shows that no red falls outside the cropped area.
        EXPECT_EQ(CountPixels(picture, kRed), 60 * 80);
        EXPECT_EQ(EventSystem::RaycastAll({21, 41}).size(), 1U);
        EXPECT_EQ(EventSystem::RaycastAll({19, 41}).size(), 0U);
    }
}

TEST_F(UiCanvas, GroupsFadeMasksClipAndInnerCanvasesReorder) {
    Node& window = Box(root, {100, 100, 50, 50});
    window.AddComponent<ClipMask>();
    const auto group = window.AddComponent<CanvasGroup>();
    group->alpha = 0.5F;
    // Counted from the window's corner, this panel covers the whole screen; the mask cuts it to 50
    // by 50 for drawing and for rays alike.
    Graphic& inside = Panel(window, {-100, -100, 400, 300}, kRed);
    EXPECT_EQ(CountPixels(CaptureScreen(), {0.5F, 0, 0, 1}), 50 * 50);
    EXPECT_TRUE(EventSystem::RaycastAll({90, 110}).empty());

    Graphic& cover = Panel(root, {0, 0, 400, 300}, kGreen);
    const auto hits = EventSystem::RaycastAll({110, 110});
    ASSERT_EQ(hits.size(), 2U);
    // Hits are ordered front to back, and the later sibling is in front.
    EXPECT_EQ(hits[0].node.Get(), &cover.GetNode());

    const auto inner = inside.GetNode().AddComponent<Canvas>();
    inner->overridesSorting = true;
    inner->sortingOrder = 1;
    // The inner canvas moves in front of the green cover and leaves the mask, hence the full
    // screen. The group's alpha still reaches it: half red over green gives (0.5, 0.5, 0).
    EXPECT_EQ(CountPixels(CaptureScreen(), {0.5F, 0.5F, 0, 1}), 400 * 300);
    EXPECT_EQ(EventSystem::RaycastAll({10, 10}).at(0).node.Get(), &inside.GetNode());
    // The group also governs rays across the inner canvas, which leaves the cover as the only hit.
    group->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::RaycastAll({10, 10}).size(), 1U);
}

TEST_F(UiCanvas, FiveHundredUnchangedWidgetsCostNoBuildNoAllocationAndACallForEachMaterial) {
    std::vector<Graphic*> widgets;
    for (float i = 0; i < 250; ++i) widgets.push_back(&Panel(root, {i, i, 20, 20}));
    for (float i = 0; i < 250; ++i)
        widgets.push_back(&Label(root, {i, 0, 80, 30}, "射门 " + std::to_string(widgets.size())));
    OpenHeadlessDisplay();
    // This frame does the initial building and allocating, so that the measurements below see only
    // unchanged widgets.
    support::StepFrames();

    // The highest mesh version among all widgets, which stays put as long as none of them is
    // rebuilt.
    const auto newestBuild = [&] { return std::ranges::max(widgets | std::views::transform(&Graphic::MeshVersion)); };
    const auto builds = newestBuild();
    const auto calls = DrawTotals().drawCalls;
    EXPECT_EQ(support::AllocationsOf([] { support::StepFrames(); }), 0U);
    EXPECT_EQ(DrawTotals().drawCalls - calls, 2U);

    // Panels lie along the diagonal up to x = 269 and the labels end at y = 30, so nothing covers
    // this point. Neither the move nor setting the colour it already has may rebuild the mesh.
    widgets[7]->GetRect().SetAnchoredPosition({300, 200});
    widgets[7]->SetColor(kWhite);
    EXPECT_THAT(CaptureScreen().At(300, 200), Shows(kWhite));
    EXPECT_EQ(newestBuild(), builds);
    widgets[7]->SetColor(kRed);
    EXPECT_THAT(CaptureScreen().At(300, 200), Shows(kRed));
    EXPECT_EQ(newestBuild(), builds + 1);

    // A material of its own in the middle of the panels cuts their run in three.
    widgets[100]->material = Material::Of(shaders::kInterface);
    // The panels now take three calls, for 100, 1 and 149 of them, and the labels a fourth.
    const auto callsBefore = DrawTotals().drawCalls;
    support::StepFrames();
    EXPECT_EQ(DrawTotals().drawCalls - callsBefore, 4U);
}

TEST_F(UiCanvas, ASlicedImageKeepsItsBorderAndAsksForALateAtlas) {
    Bitmap frame(6, 6, Color32::From(kRed));
    // In rows of six, these indices are columns 2 and 3 of rows 2 and 3: a green square of 2 by 2
    // inside a red border two pixels wide.
    for (const int i : {14, 15, 20, 21}) frame.Pixels()[static_cast<std::size_t>(i)] = Color32::From(kGreen);
    const auto texture = std::make_shared<Texture2D>(frame);
    // Point filtering keeps the colours unmixed where the centre is stretched, as the pixel counts
    // need exact matches.
    texture->SetFilter(FilterMode::Point);
    const auto atlas = std::make_shared<SpriteAtlas>();
    const auto sprite = std::make_shared<Sprite>(texture, Sprite::Layout{.border = Vector4(2)});
    sprite->SetName("frame");
    atlas->Add(sprite);
    SpriteAtlas::Requested() +=
        [&](const std::string& tag, const auto& receive) { receive(tag == "menu" ? atlas : nullptr); };

    Node& node = Box(root, {10, 10, 50, 30});
    // The node stays inactive until tag and sprite name are both set, so the image asks for its
    // atlas with complete data on activation.
    node.SetActive(false);
    const auto image = node.AddComponent<Image>();
    image->atlasTag = "menu";
    image->spriteName = "frame";
    image->SetSliced(true);
    node.SetActive(true);
    // Slicing keeps two border pixels on each side of 50 by 30, leaving 46 by 26 for the centre.
    // At native size the picture is 6 by 6, and 36 - 4 = 32 pixels are red.
    EXPECT_EQ(CountPixels(CaptureScreen(), kGreen), 46 * 26);
    image->SetNativeSize();
    EXPECT_EQ(CountPixels(CaptureScreen(), kRed), 32);
}

// Flips the mesh about its local origin, which is the panel's middle, so a symmetrical panel looks
// unchanged while anything added on one side changes sides. When told to break, it adds a triangle
// with an index beyond the vertices.
struct Mirror : MeshEffect {
    void ModifyMesh(UiMesh& mesh) override {
        for (UiVertex& vertex : mesh.vertices) vertex.position.x *= -1;
        if (breaks) mesh.AddTriangle(0, 1, 1000);
    }

    bool breaks = false;
};

TEST_F(UiCanvas, EffectsRunInComponentOrderAndABrokenOneIsLogged) {
    Node& node = Panel(root, {100, 100, 20, 20}).GetNode();
    const auto shadow = node.AddComponent<Shadow>();
    shadow->SetEffectColor(kRed);
    shadow->SetDistance({5, 0});
    const auto mirror = node.AddComponent<Mirror>();
    // The shadow is added 5 pixels to the right and then mirrored to the left, filling 5 by 20. In
    // the opposite order it would stay on the right.
    EXPECT_EQ(CountPixels(CaptureScreen().Crop({95, 100, 5, 20}), kRed), 100);
    DestroyNow(shadow);
    node.AddComponent<Outline>()->SetEffectColor(kGreen);
    EXPECT_EQ(CountPixels(CaptureScreen(), kGreen), 22 * 22 - 20 * 20);

    const support::CapturedLog log;
    mirror->breaks = true;
    // The flag is a plain field, so the mesh has to be marked for rebuilding by hand. The graphic
    // with the broken mesh is then not drawn at all, and the screen stays black.
    mirror->SetDirty();
    EXPECT_EQ(CountPixels(CaptureScreen(), kBlack), 400 * 300);
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(UiCanvas, AGridSetsItsActiveChildrenInRows) {
    // A width of 110 holds exactly two cells: 50 + 10 + 50.
    Node& area = Box(root, {0, 0, 110, 100});
    const auto grid = area.AddComponent<GridLayout>();
    grid->cellSize = {50, 20};
    grid->spacing = {10, 5};
    for (int i = 0; i < 4; ++i) Box(area, {}).SetActive(i != 1);
    support::StepFrames();
    // The inactive child takes no cell, so child 2 is second in the first row, at y = 100 - 20 =
    // 80. Child 3 starts the next row at 80 - 5 - 20 = 55.
    EXPECT_EQ(OnScreen(*area.Child(2)->GetComponent<UiRect>()), (Rect{60, 80, 50, 20}));
    EXPECT_EQ(OnScreen(*area.Child(3)->GetComponent<UiRect>()), (Rect{0, 55, 50, 20}));
}

}  // namespace
}  // namespace engine::board
