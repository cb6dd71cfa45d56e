#include <gmock/gmock.h>

#include "matchview/players/circle_text.h"
#include "support/near.h"

namespace Game {
namespace {

/// Quads of glyphs 10 wide and 20 high, centred at each x.
engine::UiMesh Glyphs(std::initializer_list<float> centres) {
    engine::UiMesh mesh;
    for (const float x : centres)
        mesh.AddQuad(engine::Rect{x - 5, 0, 10, 20}, engine::Rect{0, 0, 1, 1}, engine::kWhite);
    return mesh;
}

engine::Vector3 Centre(const engine::UiMesh& mesh, std::size_t quad) {
    return (mesh.vertices[quad * 4].position + mesh.vertices[quad * 4 + 2].position) * 0.5F;
}

struct CircleTextTest : testing::Test {
    engine::Ref<DreyCircleText> arc = engine::Node::Create("Name")->AddComponent<DreyCircleText>();
};

TEST_F(CircleTextTest, LeavesAGlyphAtTheMiddleAndTurnsTheOthersAlongTheArc) {
    arc->radius = 120;
    auto mesh = Glyphs({0, -30, 30});
    const auto before = mesh;
    arc->ModifyMesh(mesh);
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_THAT(mesh.vertices[corner].position, support::Near(before.vertices[corner].position, 1e-4F));
    const auto left = Centre(mesh, 1);
    const auto right = Centre(mesh, 2);
    // Mirrored about the middle, and lower than the middle glyph's centre line.
    EXPECT_NEAR(left.x, -right.x, 1e-4F);
    EXPECT_NEAR(left.y, right.y, 1e-4F);
    EXPECT_LT(right.y, 10.0F);
    // The centre lies on the circle of radius 120 under the glyph's line, 30 along it.
    EXPECT_NEAR(glm::length(engine::Vector2(right.x, right.y - (10.0F - 120.0F))), 120.0F, 1e-3F);
    EXPECT_NEAR(std::atan2(right.x, right.y + 110.0F) * 120.0F, 30.0F, 1e-3F);
    // Turned by opposite angles: the bottom edges slope the opposite ways.
    const auto slope = [&](std::size_t quad) {
        const auto& a = mesh.vertices[quad * 4 + 3].position;
        const auto& b = mesh.vertices[quad * 4 + 2].position;
        return (b.y - a.y) / (b.x - a.x);
    };
    EXPECT_NEAR(slope(1), -slope(2), 1e-4F);
    EXPECT_LT(slope(2), 0.0F);
}

TEST_F(CircleTextTest, SpreadsWithItsSpacingAndLeavesWhatIsNoWholeGlyph) {
    arc->radius = 120;
    arc->spaceCoff = 2;
    auto mesh = Glyphs({30});
    mesh.vertices.push_back({{7, 7, 0}});
    mesh.vertices.push_back({{8, 8, 0}});
    arc->ModifyMesh(mesh);
    const auto centre = Centre(mesh, 0);
    EXPECT_NEAR(std::atan2(centre.x, centre.y + 110.0F) * 120.0F, 60.0F, 1e-3F);
    EXPECT_EQ(mesh.vertices[4].position, engine::Vector3(7, 7, 0));
    EXPECT_EQ(mesh.vertices[5].position, engine::Vector3(8, 8, 0));

    arc->radius = 0;
    auto straight = Glyphs({30});
    const auto before = straight;
    arc->ModifyMesh(straight);
    EXPECT_EQ(straight.vertices[0].position, before.vertices[0].position);
}

}  // namespace
}  // namespace Game
