/*
 * Checks the city map editor from brush strokes to the JSON files and back. The fixture starts an
 * editor on a temporary folder; `Paint` chooses layer, brush and size and then clicks a tile,
 * `Save` writes one file for each of the three layers, and a second editor started on the same
 * folder loads them. Other tests cover bad input, damaged files, the shapes drawn in a frame, the
 * brush buttons with the contrast of their labels, and the step from world positions to tiles.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "engine/render/debug_shapes.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "matchview/city/city_map_editor.h"
#include "runtime/files.h"
#include "support/captured_log.h"
#include "support/frames.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using engine::Node;
using testing::ElementsAre;
using testing::HasSubstr;

class CityMap : public testing::Test {
protected:
    // The members are already built when this body runs, so `Start` can use `folder`, and `log` is
    // capturing from the first start on.
    CityMap() { editor = Start(); }

    /// An editor on the test's folder, started.
    engine::Ref<CityMapEditor> Start() {
        const auto node = Node::Create("editor");
        // Kept inactive while its fields are filled in. Added to an active node, the editor could
        // start before it knows its folder and its text fields.
        node->SetActive(false);
        auto made = node->AddComponent<CityMapEditor>();
        made->folder = folder.Path().string();
        made->inputlevel = Node::Create("level")->AddComponent<engine::TextField>();
        made->landParcelTxt = Node::Create("pick")->AddComponent<engine::Text>();
        node->SetActive(true);
        support::StepFrames();
        return made;
    }

    // `at` is in tiles and may have a fraction. The square of side `size` grows from that tile
    // toward higher x and y.
    void Paint(ToggleType layer, std::int32_t brush, std::int32_t size, engine::Vector2 at) const {
        editor->_toggleType = layer;
        editor->_brushType = brush;
        editor->_brushSize = size;
        editor->ClickTile(at);
    }

    [[nodiscard]] std::string File(std::string_view name) const { return runtime::ReadTextFile(folder / name); }

    support::TemporaryFolder folder;
    engine::Ref<CityMapEditor> editor;
    support::CapturedLog log;
};

TEST_F(CityMap, SavesEachLayerCompactlyWithAParcelAsItsAnchorAndSide) {
    // In this layer the brush number is the level itself, so brush 3 is saved as level 3.
    Paint(ToggleType::Grid, 3, 1, {1, 2});
    Paint(ToggleType::High, 20, 1, {0, 0});
    // A parcel's brush gives its sort, and its level comes from this text field, so the text must
    // be set before the stroke.
    editor->inputlevel->SetText("4");
    Paint(ToggleType::LandParcel, 5, 3, {10, 20});
    Paint(ToggleType::LandParcel, 7, 2, {50, 50});
    // Touches the right edge of the parcel that covers 50 to 51. It must neither widen that parcel
    // to 3 nor get an entry of its own in the file.
    Paint(ToggleType::LandParcel, 7, 1, {52, 50});
    editor->Save();
    EXPECT_EQ(File("CityUnlockGrid.json"), R"({"unblocks":[{"x":1,"y":2,"level":3}]})");
    EXPECT_EQ(File("CityGridBuildHight.json"), R"({"buildhighdata":[{"x":0,"y":0,"high":20}]})");
    // The nine tiles from (10, 20) to (12, 22) become one entry with their lowest corner and a
    // width of 3. Untouched tiles are left out.
    EXPECT_EQ(File("CityGridBuildInfo.json"), R"({"builddata":[{"x":10,"y":20,"sort":5,"width":3,"level":4},)"
                                              R"({"x":50,"y":50,"sort":7,"width":2,"level":4}]})");
}

TEST_F(CityMap, GivesBackWhatItSavedAndSavesItAgainTheSame) {
    editor->inputlevel->SetText("2");
    // Side 4 from (30, 40) reaches (33, 43). Reading that far corner after loading shows that the
    // whole square was filled again from its anchor.
    Paint(ToggleType::LandParcel, 9, 4, {30, 40});
    Paint(ToggleType::Grid, 11, 2, {98, 98});
    Paint(ToggleType::High, 6, 1, {7, 8});
    editor->Save();
    // Read before the second save, which writes to the same three files.
    const auto parcels = File("CityGridBuildInfo.json");
    const auto unlocks = File("CityUnlockGrid.json");
    const auto heights = File("CityGridBuildHight.json");

    // Starting on the same folder loads what the first editor saved.
    const auto again = Start();
    EXPECT_EQ(again->GetGridData(33, 43)->sort, 9);
    EXPECT_EQ(again->GetGridData(33, 43)->level, 2);
    EXPECT_EQ(again->GetTile(99, 99)->level, 11);
    EXPECT_EQ(again->GetGridHighData(7, 8)->high, 6);
    again->Save();
    EXPECT_EQ(File("CityGridBuildInfo.json"), parcels);
    EXPECT_EQ(File("CityUnlockGrid.json"), unlocks);
    EXPECT_EQ(File("CityGridBuildHight.json"), heights);
}

TEST_F(CityMap, PaintsOnlyInsideTheMapAndPicksWithoutPainting) {
    // The fractions are cut off, giving tile (98, 98). Side 3 would reach 100, one past the last
    // tile, so four of the nine tiles remain.
    Paint(ToggleType::Grid, 2, 3, {98.7F, 98.2F});
    for (const auto& [x, y] : {std::pair{98, 98}, {98, 99}, {99, 98}, {99, 99}})
        EXPECT_EQ(editor->GetTile(x, y)->level, 2);
    // Callers must check for null, which is the answer for a tile outside the map.
    EXPECT_EQ(editor->GetTile(100, 98), nullptr);
    EXPECT_EQ(editor->GetTile(97, 98)->level, 0);

    // In the grid layer brush 12 picks: it shows the tile's coordinates and leaves its level at 2.
    Paint(ToggleType::Grid, 12, 1, {98, 98});
    EXPECT_EQ(editor->GetTile(98, 98)->level, 2);
    EXPECT_EQ(editor->landParcelTxt->GetText(), "x:98,y:98");

    // The heights have 22 buttons counted from 0, so 22 is past the last brush. The stroke logs an
    // error and paints nothing.
    Paint(ToggleType::High, 22, 1, {5, 5});
    EXPECT_EQ(editor->GetGridHighData(5, 5)->high, 0);
    EXPECT_THAT(log.Errors(), ElementsAre("_brushType > HightBrushType.Pickup"));
}

TEST_F(CityMap, EndsAParcelStrokeAtALevelThatIsNoNumber) {
    editor->inputlevel->SetText("high");
    Paint(ToggleType::LandParcel, 3, 2, {0, 0});
    // The sort is written before the level is read, so the first tile keeps 3. The stroke ends
    // there: the next tile stays empty, and one error is logged rather than one for each of the
    // four tiles.
    EXPECT_EQ(editor->GetGridData(0, 0)->sort, 3);
    EXPECT_EQ(editor->GetGridData(0, 1)->sort, 0);
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(CityMap, LeavesADamagedFileAsItIsAndLoadsNoLayer) {
    runtime::ReplaceFile(folder / "CityUnlockGrid.json", R"({"unblocks":[{"x":1,"y":1,"level":4}]})");
    runtime::ReplaceFile(folder / "CityGridBuildHight.json", R"({"buildhighdata":[{"x":1,"y":"a"}]})");
    // Drops anything logged so far, so that the errors below come from the second start.
    log.Clear();
    const auto damaged = Start();
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("CityGridBuildHight.json is damaged")));
    // The unlock file is sound, yet its level 4 is not taken over: one damaged file keeps the
    // other layers from loading too.
    EXPECT_EQ(damaged->GetTile(1, 1)->level, 0);
    // The start must not replace the damaged file, or whatever could still be rescued from it by
    // hand would be gone.
    EXPECT_EQ(File("CityGridBuildHight.json"), R"({"buildhighdata":[{"x":1,"y":"a"}]})");
}

TEST_F(CityMap, DrawsTheGridAndThePaintedTilesOfTheLayersShown) {
    Paint(ToggleType::Grid, 5, 2, {10, 10});
    Paint(ToggleType::High, 30, 1, {20, 20});
    editor->_showGridToggle = Node::Create("show")->AddComponent<engine::Toggle>();
    // Sets the toggle without telling its listeners, so the drawing has to follow from the
    // toggle's state.
    editor->_showGridToggle->SetOnWithoutNotify(true);
    support::StepFrames();
    const auto& shapes = engine::DebugShapes::OfThisFrame();
    // A map of 100 by 100 tiles needs 101 lines each way, 202 in all.
    EXPECT_EQ(shapes.lines.size(), 202U);
    // Four tiles of level 5, and the tile under the cursor.
    ASSERT_EQ(shapes.boxes.size(), 5U);
    // The palette is indexed by the brush number.
    EXPECT_EQ(shapes.boxes.front().color, BrushColors(ToggleType::Grid)[5]);
}

/// The relative luminance of a colour as it shows over a mid-grey ground.
float LuminanceOverGrey(engine::Color color) {
    // Blends the channel with the grey by its alpha and then undoes the sRGB curve, whose part
    // near black is a straight line. With alpha 0 the grey of 0.5 remains and gives about 0.214.
    const auto linear = [&](float channel) {
        const float shown = color.a * channel + (1 - color.a) * 0.5F;
        return shown <= 0.04045F ? shown / 12.92F : std::pow((shown + 0.055F) / 1.055F, 2.4F);
    };
    // The weights add up to 1, so opaque white gives 1 and opaque black 0.
    return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b);
}

TEST(CityMapPalette, MakesTheButtonsOfEachLayerThatChooseTheirBrush) {
    const support::TemporaryFolder folder;
    const auto node = Node::Create("editor");
    node->SetActive(false);
    const auto editor = node->AddComponent<CityMapEditor>();
    editor->folder = folder.Path().string();
    const auto model = Node::Create("button");
    // The model is hidden, but the buttons made from it must show, which the check of button 21
    // confirms.
    model->SetActive(false);
    model->AddComponent<engine::Image>();
    model->AddComponent<engine::Button>();
    // The label must be the model's first child, because the checks below find it with `Child(0)`.
    Node::Create("label", model)->AddComponent<engine::Text>();
    editor->brushButton = model;
    editor->container = Node::Create("levels");
    editor->landParcelContainer = Node::Create("parcels");
    editor->gridHighContainer = Node::Create("heights");
    node->SetActive(true);
    support::StepFrames();

    const auto label = [](const engine::Ref<Node>& panel, const char* name) {
        return panel->Find(name)->Child(0)->GetComponent<engine::Text>()->GetText();
    };
    // The counts include brush 0, so the levels run from 0 to 12, the parcels from 0 to 34 and the
    // heights from 0 to 21.
    EXPECT_EQ(editor->container->ChildCount(), 13);
    EXPECT_EQ(editor->landParcelContainer->ChildCount(), 35);
    EXPECT_EQ(editor->gridHighContainer->ChildCount(), 22);
    EXPECT_EQ(label(editor->container, "11"), "11级解锁");
    EXPECT_EQ(label(editor->landParcelContainer, "33"), "Sort33");
    EXPECT_EQ(label(editor->landParcelContainer, "34"), "模拟");
    EXPECT_EQ(label(editor->gridHighContainer, "0"), "0清空");
    EXPECT_EQ(editor->landParcelContainer->Find("24")->GetComponent<engine::Image>()->GetColor(),
              (engine::Color{1, 0, 1, 0.6F}));
    EXPECT_TRUE(editor->gridHighContainer->Find("21")->ActiveSelf());
    // Every label stands out from its button as much as text must to be read with ease.
    for (const auto& panel : {editor->container, editor->landParcelContainer, editor->gridHighContainer}) {
        for (const auto& button : panel->Children()) {
            const float back = LuminanceOverGrey(button->GetComponent<engine::Image>()->GetColor());
            const float front = LuminanceOverGrey(button->Child(0)->GetComponent<engine::Text>()->GetColor());
            // This is the WCAG contrast ratio, with 4.5 as its minimum for normal text. Over plain
            // mid-grey, black text reaches 0.264 / 0.05 = 5.3 and passes, while white reaches 1.05
            // / 0.264 = 4.0 and fails. Taking the larger value first lets the label be the darker
            // or the lighter of the two.
            EXPECT_GE((std::max(back, front) + 0.05F) / (std::min(back, front) + 0.05F), 4.5F)
                << panel->Name() << " " << button->Name();
        }
    }

    // Presses the button itself, so this also shows that each new button was wired to its handler.
    editor->gridHighContainer->Find("20")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(editor->_brushType, 20);
    editor->landParcelContainer->Find("33")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(editor->_brushType, 33);
}

TEST_F(CityMap, ChoosesBrushesByButtonName) {
    const auto button = Node::Create("17");
    editor->OnLandParcelClick(*button);
    EXPECT_EQ(editor->_brushType, 17);
    // A name that is no number falls back to brush 0.
    button->SetName("eraser");
    editor->onClick(*button);
    EXPECT_EQ(editor->_brushType, 0);
    editor->OnGridHighToggleChange(true);
    EXPECT_EQ(editor->_toggleType, ToggleType::High);
    // Changing the layer drops the brush to -1, since the same number means something else in
    // another layer.
    EXPECT_EQ(editor->_brushType, -1);
}

TEST_F(CityMap, PlacesThePivotTwelveTilesOutsideTheMap) {
    const auto pivot = Node::Create("pivot");
    pivot->SetPosition({3, 4, 5});
    // The offset is subtracted beforehand so that it cancels out, which leaves the pivot's own
    // cell.
    const auto cell = editor->WorldPostoCityGridPos(pivot->Position() - editor->cityBasePosOffset, *pivot);
    EXPECT_EQ(cell, engine::Vector2Int(-12, -12));

    // Where a ray that grazes the ground meets it: far outside, and nothing that overflows.
    const auto far = editor->WorldPostoCityGridPos(engine::Vector3(3e9F, -3e9F, 0), *pivot);
    EXPECT_EQ(far,
              engine::Vector2Int(std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()));
}

}  // namespace
}  // namespace Game
