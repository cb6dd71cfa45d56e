/*
 * Checks how the stadium crowd is laid out, dressed and drawn with few draw calls. A camera's
 * picture is copied into one texture that the figures share, and a figure shows one cell of it,
 * numbered by the first two characters of its name. Figures stand in rows as sprites; merging
 * turns a stand into one mesh, and a further step joins the stands' meshes into a single one. The
 * layout and merge components do their work on a stepped frame, so their fields are set before it.
 */
#include <gmock/gmock.h>

#include "engine/render/draw.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "matchview/stadium/audience.h"
#include "matchview/stadium/audience_layout.h"
#include "matchview/stadium/audience_merge.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Game {
namespace {

using engine::Node;
using engine::Vector2;
using engine::Vector3;

// The property in a figure's property block that holds its cell number. The tests both read it and
// set it.
const engine::PropertyId kTexIndex("_TexIndex");

/// An audience camera that fills its 64 × 16 picture with one colour.
engine::Ref<engine::Camera> AudienceCamera() {
    const auto camera = Node::Create("audience camera")->AddComponent<engine::Camera>();
    camera->targetTexture =
        std::make_shared<engine::RenderTexture>(engine::RenderTextureSpec{.width = 64, .height = 16});
    camera->background = engine::Color(0.8F, 0.2F, 0.1F);
    // No layer passes this mask, so only the background reaches the picture. Its 0.8 and 0.2
    // become 0.8 * 255 = 204 and 0.2 * 255 = 51 in the copied pixels.
    camera->cullingMask = 0;
    return camera;
}

TEST(Crowd, ReadsTheCellFromTheFirstTwoCharactersOfAName) {
    // Both characters must be digits: 7a is not read as 7, and a name shorter than two characters
    // has no cell.
    for (const auto& [name, cell] : std::vector<std::pair<std::string, std::optional<int>>>{
             {"07_ShowSprite", 7}, {"63", 63}, {"7a", std::nullopt}, {"x", std::nullopt}, {"", std::nullopt}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CellOfName(name), cell);
    }
}

TEST(Crowd, CopiesThePictureAtOnceOnRefreshAndSharesItWithEveryFigure) {
    const auto camera = AudienceCamera();
    // One frame lets the camera render into its target, so that Refresh has a picture to copy.
    support::StepFrames(1);
    const auto stand = Node::Create("stand");
    const auto hidden = Node::Create("hidden", stand);
    // Figures on inactive nodes must get the picture too, or they would have none when they are
    // shown later.
    hidden->SetActive(false);
    const auto figure = hidden->AddComponent<engine::MeshRenderer>();
    const auto audience = stand->AddComponent<DreyAudience>();
    audience->audienceCamera = camera;
    audience->Refresh();
    ASSERT_NE(audience->Picture(), nullptr);
    EXPECT_EQ(figure->propertyBlock.GetTexture(engine::MainTextureId()), audience->Picture());
    const auto pixel = audience->Picture()->Pixels().At(3, 3);
    EXPECT_NEAR(pixel.r, 204, 2);
    EXPECT_NEAR(pixel.g, 51, 2);

    // The figures' property blocks hold this same texture. A new one on each refresh would leave
    // them with the old picture unless all were dressed again.
    const auto first = audience->Picture();
    support::StepSeconds(0.5);
    EXPECT_EQ(audience->Picture(), first) << "Later refreshes copy into the same texture.";
}

class RowsOfFigures : public testing::Test {
protected:
    RowsOfFigures() {
        auto& rows = *stand;
        rows.useMaterial = engine::Material::Of(engine::shaders::kSprite);
        rows.rowNumber = 3;
        rows.minShowNum = 10;
        rows.maxShowNum = 20;
        rows.gapValue = {1, 2, 3};
        // A child that was there before the first layout, which has to remove it.
        Node::Create("left over", stand->GetNode());
    }

    // Created before the constructor's body fills in its fields. The layout waits for a stepped
    // frame, so it sees them all.
    engine::Ref<DreyAudienceAutoPos> stand = Node::Create("stand")->AddComponent<DreyAudienceAutoPos>();
};

TEST_F(RowsOfFigures, GrowFromFrontToBackAndGiveUpWhatALaterLayoutLeavesOver) {
    support::StepFrames(1);
    EXPECT_EQ(stand->GetNode().Find("left over"), nullptr);
    // Row sizes go evenly from 10 to 20 over three rows: 10 + 15 + 20 = 45.
    ASSERT_EQ(stand->Figures().size(), 45U);
    EXPECT_EQ(stand->RowSize(1), 15);
    const auto& last = stand->Figures().back();
    // After the two digits of the cell come the running index 44, the row 2 and the place 19 in
    // that row. With gaps of 1, 2 and 3, x fits 19 - 20 / 2 = 9, y is 2 * 2 = 4 and z is 2 * 3 =
    // 6.
    EXPECT_THAT(last->Name(), testing::MatchesRegex("[0-6][0-9]_ShowSprite_44_2_19"));
    EXPECT_EQ(last->LocalPosition(), Vector3(9, 4, 6));
    EXPECT_EQ(last->LocalScale(), Vector3(0.5F, 3, 1));

    // Copied, because the next layout shortens the list and a reference into it would dangle.
    // Index 30 is the first figure past the new total of 3 * 10.
    const auto surplus = stand->Figures()[30];
    stand->maxShowNum = 10;
    stand->LayoutRows();
    EXPECT_EQ(stand->Figures().size(), 30U);
    // The surplus node is destroyed and not just dropped from the list, as the child count
    // confirms.
    EXPECT_FALSE(surplus);
    EXPECT_EQ(stand->GetNode().ChildCount(), 30);
}

TEST_F(RowsOfFigures, PutTheFewestInASingleRow) {
    stand->rowNumber = 1;
    // With one row there is no span from front to back to spread the sizes over, and rowNumber - 1
    // is 0, so the row has to take minShowNum, which is 10.
    support::StepFrames(1);
    EXPECT_EQ(stand->Figures().size(), 10U);
}

TEST_F(RowsOfFigures, TellEachFigureItsCell) {
    stand->audienceCamera = AudienceCamera();
    support::StepSeconds(0.5);
    for (const auto& figure : stand->Figures()) {
        const auto renderer = figure->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer->sprite, nullptr);
        // The name and the property block must carry the same cell, since either may be read to
        // find out what a figure shows.
        EXPECT_EQ(renderer->propertyBlock.GetInt(kTexIndex), CellOfName(figure->Name()));
    }
}

TEST(MergedStands, LayEachFiguresQuadOverItsCell) {
    const auto parent = Node::Create("stands");
    const auto stand = Node::Create("north", parent);
    stand->SetLocalPosition({0, 0, 100});
    const auto merge = stand->AddComponent<DreyAudienceAutoMerge>();
    // The picture holds 16 columns and 4 rows of cells. Cell 17 is column 17 % 16 = 1 and row 17 /
    // 16 = 1, so u runs from 1/16 to 2/16 and v from 1/4 to 2/4. The corners go round from low u
    // and low v.
    const auto quad = merge->CreateQuad(17);
    ASSERT_TRUE(quad);
    EXPECT_THAT(quad->uv, testing::ElementsAre(Vector2(1.0F / 16, 0.25F), Vector2(2.0F / 16, 0.25F),
                                               Vector2(2.0F / 16, 0.5F), Vector2(1.0F / 16, 0.5F)));
    // z is 0 although the stand is at 100: the quad is built in the stand's own space.
    EXPECT_EQ(quad->positions[2], Vector3(11, 5, 0));
    // Cells run from 0 to 63; on either side of that there is no quad.
    EXPECT_FALSE(merge->CreateQuad(64));
    EXPECT_FALSE(merge->CreateQuad(-1));
}

TEST(MergedStands, DrawAStandInOneCallAndMergeStandsWhereTheirOwnNodesPutThem) {
    const auto parent = Node::Create("stands");
    const auto picture = std::make_shared<engine::Sprite>(std::make_shared<engine::Texture2D>(engine::Bitmap(64, 16)));
    std::vector<engine::Ref<DreyAudienceAutoMerge>> merges;
    // North comes first, so its quads also come first in the mesh of all stands. The last checks
    // rely on that order.
    for (const float z : {100.0F, -100.0F}) {
        const auto stand = Node::Create(z > 0 ? "north" : "south", parent);
        stand->SetLocalPosition({0, 0, z});
        for (int figure = 0; figure < 40; ++figure) {
            const auto sprite = Node::Create(fmt::format("{:02}_figure", figure % 64), stand);
            sprite->SetLocalPosition({static_cast<float>(figure), 0, 0});
            const auto renderer = sprite->AddComponent<engine::SpriteRenderer>();
            // As a crowd of sprites is dressed: one picture, each figure its own cell.
            renderer->sprite = picture;
            renderer->propertyBlock.SetInt(kTexIndex, figure);
        }
        const auto merge = stand->AddComponent<DreyAudienceAutoMerge>();
        merge->meshMaterial = engine::Material::Of(engine::shaders::kUnlit);
        merges.push_back(merge);
    }
    support::StepFrames(1);
    // The holder is made under the stands' parent, beside the stands themselves, with one child
    // for each merged stand.
    const auto holder = parent->Find(DreyAudienceAutoMerge::kHolderName);
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->ChildCount(), 2);
    const auto& south = merges[1]->MergedRenderer();
    // 40 figures with 4 corners each.
    EXPECT_EQ(south->mesh->Data().positions.size(), 160U);
    EXPECT_EQ(south->GetNode().Position(), Vector3(0, 0, -100));

    // A camera looking at both stands from above.
    const auto camera = Node::Create("camera")->AddComponent<engine::Camera>();
    camera->GetNode().SetPosition({20, 300, 0});
    // Turned 90 degrees about x, the camera looks straight down. Its x of 20 is about the middle
    // of the figures, which stand at 0 to 39.
    camera->GetNode().SetEulerAngles({90, 0, 0});
    camera->farClip = 1000;
    camera->targetTexture =
        std::make_shared<engine::RenderTexture>(engine::RenderTextureSpec{.width = 64, .height = 64});
    const auto drawn = [&] {
        // The counter keeps running from one render to the next, so the difference is taken around
        // a single one.
        const auto before = engine::DrawTotals().drawCalls;
        camera->Render();
        return engine::DrawTotals().drawCalls - before;
    };
    holder->SetActive(false);
    const auto spriteDraws = drawn();
    holder->SetActive(true);
    // The holder is a child of the same parent as the stands. Hiding it too would remove the
    // merged meshes that are about to be counted.
    for (auto* stand : parent->Children()) {
        if (stand != holder.Get()) stand->SetActive(false);
    }
    const auto mergedDraws = drawn();
    // One draw for each merged stand, against one for each of the 2 * 40 sprites.
    EXPECT_EQ(mergedDraws, 2U);
    EXPECT_EQ(spriteDraws, 80U);

    const auto mergeAll = holder->GetComponent<DreyAudienceMergeMesh>();
    mergeAll->SetEnabled(true);
    support::StepFrames(1);
    const auto all = engine::FindNode("Merge_All_Mesh");
    ASSERT_TRUE(all);
    EXPECT_FALSE(holder->ActiveSelf());
    // Both stands now share one mesh, so their offsets have to be worked into the vertices. The
    // south stand's quads begin at 40 * 4 = 160.
    const auto& everything = all->GetComponent<engine::MeshRenderer>()->mesh->Data().positions;
    ASSERT_EQ(everything.size(), 320U);
    EXPECT_EQ(everything[0].z, 100) << "The north stand's quads, where its node put them.";
    EXPECT_EQ(everything[160].z, -100);
    EXPECT_NE(all->GetComponent<DreyAudience>(), nullptr);
}

TEST(WholeCrowd, ClonesItsTemplatesIntoFifteenRowsOrLogsThatTheyAreMissing) {
    const auto stand = Node::Create("stand");
    // One short of the sixteen templates that the crowd needs. It then logs a single error and
    // makes no figures, instead of building from the fifteen it has.
    for (int type = 1; type <= 15; ++type) {
        Node::Create(fmt::format("origin_sp_{}", type), stand)->AddComponent<engine::SpriteRenderer>();
    }
    const auto crowd = stand->AddComponent<DreyAudienceAll>();
    {
        support::CapturedLog log;
        support::StepFrames(1);
        EXPECT_EQ(log.Errors().size(), 1U);
        EXPECT_TRUE(crowd->Figures().empty());
    }
    Node::Create("origin_sp_16", stand)->AddComponent<engine::SpriteRenderer>();
    // The first component has already made its attempt; this new one starts with all sixteen
    // templates in place.
    const auto full = stand->AddComponent<DreyAudienceAll>();
    support::StepFrames(1);
    ASSERT_EQ(full->Figures().size(), 15U * 190U);
    // Figures are stored row by row, so row 14, place 189 is index 14 * 190 + 189 = 2849, the last
    // of 2850.
    const auto& corner = full->Figures()[14 * 190 + 189]->GetNode();
    EXPECT_THAT(corner.Name(), testing::StartsWith("Show_Sprite_"));
    EXPECT_EQ(full->Figures()[0]->sortingOrder, 15);
    // The templates are only sources for the clones and are hidden once the crowd stands.
    EXPECT_FALSE(stand->Find("origin_sp_3")->ActiveSelf());
}

}  // namespace
}  // namespace Game
