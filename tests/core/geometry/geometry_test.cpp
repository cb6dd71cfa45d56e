/*
 * Checks three kinds of geometry code with shapes small enough to work out by hand. The area tests
 * add rectangles in the x-z plane and look at how their sides are cut into pieces and which pieces
 * stay visible. The path test turns one segment into an oriented box and snaps points with it. The
 * quad tree tests place objects through real engine nodes with box colliders, then follow the
 * object counts, the overlapping cells and the lines drawn in a frame.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "core/geometry/area_overlap.h"
#include "core/geometry/path_boxes.h"
#include "core/geometry/scene_quad_tree.h"
#include "engine/render/debug_shapes.h"
#include "support/frames.h"
#include "support/near.h"

namespace Zorn::Core {
namespace {

using engine::Vector3;
using Area = AreaOverlapAlgorithm;

/// The visible stretches of each side of an area, as start and end points.
std::vector<int> VisibleCounts(const Area::AreaAABB& area) {
    std::vector<int> counts;
    for (const auto& side : area.Sides) {
        // State 0 marks a visible piece and 1 a hidden one, so a side cut in two with one half
        // covered counts as 1.
        counts.push_back(int(std::ranges::count(side.Lines, 0, &Area::Line::State)));
    }
    return counts;
}

// The id must belong to an added area, because the result of the search is dereferenced without a
// check: once for the iterator and once for the pointer it yields.
const Area::AreaAABB& Named(const Area& areas, const std::string& id) {
    return **std::ranges::find(areas.mCurrentAreas, id, [](const auto& area) { return area->AreaID; });
}

TEST(AreaOverlap, ASingleAreaRunsRoundItsEdges) {
    Area areas;
    // Centre 0 and size 2 give a half size of 1, so the corners lie at -1 and 1. The sides run on
    // from one another: side 0 ends at (1, -1), side 1 at (1, 1), side 2 at (-1, 1) and side 3
    // back at (-1, -1).
    areas.AddArea("a", 1, 0, {0, 0, 0}, {2, 0, 2});
    const auto& area = Named(areas, "a");
    EXPECT_THAT(VisibleCounts(area), testing::ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(area.Sides[0].EdgeLine.End, support::Near(Vector3(1, 0, -1)));
    EXPECT_THAT(area.Sides[1].EdgeLine.End, support::Near(Vector3(1, 0, 1)));
    EXPECT_THAT(area.Sides[2].EdgeLine.End, support::Near(Vector3(-1, 0, 1)));
    EXPECT_THAT(area.Sides[3].EdgeLine.End, support::Near(Vector3(-1, 0, -1)));
    // Adding an id that is present already must not make a second area, even with another group,
    // place and size.
    areas.AddArea("a", 2, 5, {9, 0, 9}, {1, 0, 1});
    EXPECT_EQ(areas.mCurrentAreas.size(), 1);
    areas.DebugDraw();
    EXPECT_EQ(engine::DebugShapes::OfThisFrame().lines.size(), 4);
}

TEST(AreaOverlap, HidesWhatLiesUnderAnotherGroupAndMergesOneGroup) {
    for (const bool sameGroup : {false, true}) {
        SCOPED_TRACE(sameGroup);
        Area areas;
        areas.AddArea("top", 1, 0, {0, 0, 0}, {2, 0, 2});
        // The top area covers -1 to 1 and the low one 0 to 2 on both axes, so they share the
        // square from 0 to 1. The smaller third argument puts an area on top.
        areas.AddArea("low", sameGroup ? 1 : 2, 1, {1, 0, 1}, {2, 0, 2});
        const auto& top = Named(areas, "top");
        const auto& low = Named(areas, "low");
        // Side 0 of the lower area, from (0,0) to (2,0), is cut where the upper area's side 1 crosses it.
        ASSERT_EQ(low.Sides[0].Lines.size(), 2);
        EXPECT_EQ(low.Sides[0].Lines[0].State, 1);
        EXPECT_EQ(low.Sides[0].Lines[1].State, 0);
        // The top area's sides 1 and 2 are cut at (1, 0) and (0, 1). With different groups both
        // halves stay visible, giving 2; within one group the halves inside the low area are
        // hidden too, leaving only the joint outline.
        EXPECT_EQ(VisibleCounts(top), (sameGroup ? std::vector{1, 1, 1, 1} : std::vector{1, 2, 2, 1}));
        EXPECT_EQ(VisibleCounts(low), (std::vector{1, 1, 1, 1}));
    }
}

TEST(AreaOverlap, CutsWhereAnotherEdgeEndsOnThisOneAndListsEachPointOnce) {
    const Area::Line edge({0, 0, 0}, {2, 0, 0});
    const Area::Line endingOnIt({1, 0, -1}, {1, 0, 0});
    std::vector<Vector3> mine;
    std::vector<Vector3> theirs;
    Area::GetIntersectPoint_AABB(edge, endingOnIt, mine, theirs);
    // The same pair goes in twice on purpose: the second call finds (1, 0, 0) again and must not
    // add it to either list.
    Area::GetIntersectPoint_AABB(edge, endingOnIt, mine, theirs);
    ASSERT_EQ(mine.size(), 1);
    EXPECT_THAT(mine[0], support::Near(Vector3(1, 0, 0)));
    EXPECT_EQ(theirs.size(), 1);

    // Collinear edges along x: each list gets the other's end that lies inside it; one inside the other gives none.
    std::vector<Vector3> low;
    std::vector<Vector3> high;
    Area::GetIntersectPoint_AABB(Area::Line({0, 0, 0}, {2, 0, 0}), Area::Line({1, 0, 0}, {3, 0, 0}), low, high);
    EXPECT_THAT(low, testing::ElementsAre(support::Near(Vector3(1, 0, 0))));
    EXPECT_THAT(high, testing::ElementsAre(support::Near(Vector3(2, 0, 0))));
    std::vector<Vector3> none;
    Area::GetIntersectPoint_AABB(Area::Line({0, 0, 0}, {3, 0, 0}), Area::Line({1, 0, 0}, {2, 0, 0}), none, none);
    EXPECT_TRUE(none.empty());
}

TEST(AreaOverlap, CutsASideInOrderAlongItWhereverOthersCrossIt) {
    Area areas;
    // Side 0 runs along z = -1 from x = -5 to x = 5.
    areas.AddArea("long", 1, 0, {0, 0, 0}, {10, 0, 2});
    // Added out of order along x, each crossing the long area's side 0 at z = -1.
    for (const float x : {3.0f, -3.0f, 0.0f}) areas.AddArea(fmt::format("{}", x), 2, 1, {x, 0, -1}, {1, 0, 1});
    const auto& side = Named(areas, "long").Sides[0];
    // Each small area is 1 wide and crosses at its centre plus and minus 0.5: -3.5, -2.5, -0.5,
    // 0.5, 2.5 and 3.5. Six cuts make seven pieces.
    ASSERT_EQ(side.Points.size(), 6);
    EXPECT_TRUE(std::ranges::is_sorted(side.Points, {}, &Vector3::x));
    ASSERT_EQ(side.Lines.size(), 7);
    EXPECT_EQ(side.Lines.front().Start, side.EdgeLine.Start);
    EXPECT_EQ(side.Lines.back().End, side.EdgeLine.End);
    // Each piece has to start exactly where the one before it ended, so the pieces cover the side
    // without gaps or overlaps.
    for (std::size_t i = 1; i < side.Lines.size(); ++i) EXPECT_EQ(side.Lines[i].Start, side.Lines[i - 1].End);
}

TEST(LinePath, SnapsPointsInsideAPieceOntoItsMiddle) {
    const LinePathAlgorithm path({{.Up = {0, 1, 0}, .Start = {0, 0, 0}, .End = {10, 0, 0}, .Width = 4, .Height = 2}});
    const auto& box = path.LineBoxes[0].OBB;
    // The centre is the midpoint of the segment, raised along Up by half the height of 2.
    EXPECT_THAT(box.Center, support::Near(Vector3(5, 1, 0)));
    // These are half sizes: length 10, height 2 and width 4 become 5, 1 and 2.
    EXPECT_THAT(box.Extends, support::Near(Vector3(5, 1, 2)));
    EXPECT_THAT(box.ZAxis, support::Near(Vector3(0, 0, -1)));
    EXPECT_THAT(path.GetRealPos({3, 1, 1.5f}), support::Near(Vector3(3, 1, 0)));
    // 2.5 lies beyond the half width of 2, so the point is outside the box and comes back
    // unchanged.
    EXPECT_THAT(path.GetRealPos({3, 1, 2.5f}), support::Near(Vector3(3, 1, 2.5f)));
    // This is a corner of the box, so the bounds themselves count as inside.
    EXPECT_TRUE(box.ContainPoint({10, 2, 2}));
}

/// A scene object with a box collider of that size at that place.
struct Placed {
    Placed(Vector3 position, Vector3 size) {
        object.EngineObject = engine::Node::Create("Object");
        object.EngineObject->SetPosition(position);
        object.EngineBox = object.EngineObject->AddComponent<engine::BoxCollider>();
        object.EngineBox->size = size;
    }
    SceneObject object;
};

TEST(SceneQuadTree, PlacesObjectsByTheirSizeAndFindsTheCellsTheyOverlap) {
    SceneQuadTree tree;
    // A tree needs at least one level; a depth of 0 is refused.
    EXPECT_THROW(tree.Initialize(0, 2, {0, 0, 0}, 100), runtime::ArgumentError);
    tree.Initialize(3, 2, {0, 0, 0}, 100);
    const auto& root = *tree.TreeRoot;
    // A child is half as long as its parent, so its centre lies a quarter of the root's length,
    // 25, from the middle on each axis.
    EXPECT_THAT(root.Children[3]->Center, support::Near(Vector3(25, 0, 25)));
    EXPECT_EQ(root.Children[0]->Length, 50);
    EXPECT_NE(root.Children[0]->Children[0], nullptr);
    // Depth 3 counts the root, so the grandchildren are the leaves.
    EXPECT_EQ(root.Children[0]->Children[0]->Children[0], nullptr);

    Placed small({10, 0, 10}, {10, 1, 10});
    small.object.QuadNode = tree.AddNode(small.object);
    // The object spans 5 to 15 on both axes and fits a leaf of length 25, the one from 0 to 25
    // inside child 3.
    EXPECT_EQ(small.object.QuadNode->Depth, 2);
    EXPECT_EQ(small.object.QuadNode->Parent->ID, 3);
    Placed onCentre({0, 0, 0}, {10, 1, 10});
    // An object that straddles all four quadrants is still given a cell that has a parent.
    EXPECT_EQ(tree.AddNode(onCentre.object)->Parent->ID, 0);

    tree.UpdateNode(small.object);
    EXPECT_EQ(root.SubtreeObjCount, 2);
    small.object.EngineObject->SetPosition({-30, 0, 30});
    tree.UpdateNode(small.object);
    // A move between cells takes the object out of the old branch as it enters the new one, so the
    // root's total stays at 2.
    EXPECT_EQ(root.SubtreeObjCount, 2);
    EXPECT_EQ(root.Children[2]->SubtreeObjCount, 1);

    std::vector<SceneQuadTreeNode*> cells;
    tree.GetAllIntersectSceneGos(small.object, cells);
    // The object now spans -35 to -25 in x and 25 to 35 in z. It only touches the neighbouring
    // cells at -25 and 25, and touching is no overlap. The match also shows that UpdateNode
    // renewed QuadNode.
    EXPECT_THAT(cells, testing::ElementsAre(small.object.QuadNode));
    Placed touching({-50, 0, 0}, {0, 1, 10});
    tree.GetAllIntersectSceneGos(touching.object, cells);
    // A box of no width on the tree's outer edge overlaps no cell, and the cell found by the call
    // before is cleared from the list.
    EXPECT_TRUE(cells.empty());
}

TEST(SceneQuadTree, DrawsTheCellsThatHoldObjectsDeepOnesInTheLastColour) {
    SceneQuadTree tree;
    // Eight levels take the length from 100 down to 100 / 128, about 0.78, which still holds the
    // tiny object.
    tree.Initialize(8, 1, {0, 0, 0}, 100);
    Placed tiny({1, 0, 1}, {0.01f, 1, 0.01f});
    tree.AddNode(tiny.object);
    const auto debugger = engine::Node::Create("Debugger")->AddComponent<SceneQuadTreeDebugger>();
    EXPECT_EQ(SceneQuadTreeDebugger::Instance(), debugger.Get());
    debugger->QuadTree = &tree;
    support::StepFrames(1);

    // Twelve edges for each of the eight cells on the way down to the object, and none for the empty ones.
    const auto& lines = engine::DebugShapes::OfThisFrame().lines;
    ASSERT_EQ(lines.size(), 8 * 12);
    EXPECT_EQ(lines.front().color, tree.DepthColors[0]);
    // The deepest cell is on the eighth level, past the end of the colours, so it takes the last
    // one, index 5.
    EXPECT_EQ(lines.back().color, tree.DepthColors[5]);
    const auto [low, high] = std::ranges::minmax(lines | std::views::take(12) |
                                                 std::views::transform([](auto& line) { return line.from.x; }));
    // The root is drawn first, so the first twelve edges span the whole length of the tree.
    EXPECT_EQ(high - low, 100);
}

}  // namespace
}  // namespace Zorn::Core
