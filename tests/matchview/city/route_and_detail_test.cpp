/*
 * Checks the map's geometry and level-of-detail helpers: curve interpolation, the drawn route, the
 * scale and contents of the levels, and the placing of map objects. Components are added to
 * freshly created nodes, driven through public calls and fields, and read back through what they
 * changed in the scene, such as the line's points or a node's local scale. Messages about refused
 * or odd input are read from a captured log. Some state is static, such as the building scale and
 * the map root, and so belongs to no single component.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "matchview/city/bezier_util.h"
#include "matchview/city/line_renderer_route.h"
#include "matchview/city/lod_curve.h"
#include "matchview/city/map_root.h"
#include "runtime/errors.h"
#include "support/captured_log.h"
#include "support/frames.h"
#include "support/near.h"

namespace Game {
namespace {

using engine::Node;
using engine::Vector2;
using engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointee;

TEST(BezierUtil, PlacesOnTheLineAndTheArcAndNothingOutsideThem) {
    const Vector3 a(0, 0, 0);
    const Vector3 b(20, 0, 0);
    // The middle point is the midpoint of the two ends, raised along y. With -1 the height depends
    // on the length: 20 units rise 6, while 50 units rise 10 and not 15, so it does not grow in
    // proportion. Passing 0 gives the plain midpoint.
    const auto m = BezierUtil::GetMiddlePosition(a, b, -1);
    EXPECT_EQ(m, Vector3(10, 6, 0));
    EXPECT_EQ(BezierUtil::GetMiddlePosition(a, Vector3(50, 0, 0), -1), Vector3(25, 10, 0));
    EXPECT_EQ(BezierUtil::GetMiddlePosition(a, b, 0), Vector3(10, 0, 0));

    for (const float t : {0.0F, 1.0F}) {
        EXPECT_EQ(BezierUtil::LerpPosition(a, b, t), t == 0 ? a : b);
        EXPECT_EQ(BezierUtil::LerpPosition(a, m, b, t), t == 0 ? a : b);
    }
    // The direction on the curve is a blend of its two legs, not the full derivative: at 0.5, half
    // of (10, 6, 0) plus half of (10, -6, 0) is (10, 0, 0), which is half of b - a.
    EXPECT_EQ(BezierUtil::LerpDirection(a, m, b, 0.5F), (b - a) / 2.0F);
    EXPECT_EQ(BezierUtil::LerpDirection(a, b), b - a);
    // NaN compares false with everything, so a check for t below 0 or above 1 would let it
    // through. It has to give the zero vector like the other values outside the range.
    for (const float t : {-0.01F, 1.01F, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(BezierUtil::LerpPosition(a, b, t), Vector3());
        EXPECT_EQ(BezierUtil::LerpPosition(a, m, b, t), Vector3());
        EXPECT_EQ(BezierUtil::LerpDirection(a, m, b, t), Vector3());
    }
}

class Route : public testing::Test {
protected:
    // The route is handed no line, so it has to find the renderer through the node tree. The child
    // and its LineRenderer exist before the route component is added.
    Route() {
        const auto root = Node::Create("route");
        line = Node::Create("line", root)->AddComponent<engine::LineRenderer>();
        route = root->AddComponent<LineRendererRoute>();
    }

    engine::Ref<engine::LineRenderer> line;
    engine::Ref<LineRendererRoute> route;
    support::CapturedLog log;
};

TEST_F(Route, RoundsACornerWithCurvePointsBeforeTheNextPoint) {
    const Vector2 points[] = {{0, 0}, {10, 0}, {10, 10}};
    route->DrawLine(points);
    // Three points become thirteen: ten extra points stand between the corner at index 1 and the
    // end at index 12. The corner itself is kept, and the curve then begins just before it, at x =
    // 9.9. A 2D point's y becomes z, and the line lies at height 0.4.
    ASSERT_EQ(line->points.size(), 13U);
    EXPECT_EQ(line->points[0], Vector3(0, 0.4F, 0));
    EXPECT_EQ(line->points[1], Vector3(10, 0.4F, 0));
    EXPECT_THAT(line->points[2], support::Near(Vector3(9.9F, 0.4F, 0)));
    EXPECT_EQ(line->points[12], Vector3(10, 0.4F, 10));
    EXPECT_EQ(line->startWidth, 0.1F);
    // The first point lies near an axis, which the route reports and draws all the same.
    EXPECT_THAT(log.Errors(), testing::Contains("Error Rout Point!!!!!!!!!"));
}

TEST_F(Route, KeepsAStraightRouteAsGivenAndTheLineOfTooShortARoute) {
    const Vector3 straight[] = {{2, 0, 2}, {4, 0, 2}, {6, 0, 2}, {9, 0, 2}};
    route->DrawLine(straight);
    EXPECT_EQ(line->points.size(), 4U);
    EXPECT_TRUE(log.Errors().empty());

    // A single point is refused with an error and the renderer is not touched, so the four points
    // of the straight route remain.
    const Vector3 one[] = {{5, 0, 5}};
    route->DrawLine(one);
    EXPECT_THAT(log.Errors(), ElementsAre("Route point number <= 1, can't draw!"));
    EXPECT_EQ(line->points.size(), 4U);
}

TEST_F(Route, ScrollsItsTextureTwoUnitsASecond) {
    line->SetSharedMaterial(engine::Material::Of(engine::shaders::kLine));
    support::StepSeconds(0.5);
    // Half a second at two units a second moves the offset by -1 along x. The tolerance of 0.05
    // equals 0.025 seconds of scrolling.
    EXPECT_THAT(line->SharedMaterial()->TextureOffset("_MainTex"), support::Near(Vector2(-1, 0), 0.05F));
}

TEST(LODCurve, GrowsBuildingsAlongTheCurveFromItsFirstDistance) {
    const auto lod = Node::Create("lod")->AddComponent<LODCurve>();
    lod->m_Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // With this straight curve the expected values fit distance / 2 with a floor of 1: 1 and 2
    // give 1, 6 gives 3 and 10 gives 5.
    EXPECT_EQ(lod->GetCityBuildingScale(1), 1);
    EXPECT_EQ(lod->GetCityBuildingScale(2), 1);
    EXPECT_EQ(lod->GetCityBuildingScale(6), 3);
    EXPECT_EQ(lod->GetCityBuildingScale(10), 5);
    // The limit comes from the last entry of the camera list, and a change to that entry shows at
    // the next call.
    lod->LOD_CAM_INFO_LIST.back().y = 42;
    EXPECT_EQ(lod->GetMapYMaxMove(), 42);
}

TEST(LODCurve, ReadsWhatEachLevelShowsFromItsLists) {
    const auto lod = Node::Create("lod")->AddComponent<LODCurve>();
    EXPECT_EQ(lod->GetLodShowObj(0), nullptr);
    // Semicolons part the levels and commas the ids within one, so level 0 holds 1 and 2, and
    // level 1 holds 5. A level past the end gives a null pointer, and isShowObj then answers false
    // instead of failing.
    lod->LOD_SHOW_OBJECT = "1,2;5";
    EXPECT_THAT(lod->GetLodShowObj(0), Pointee(ElementsAre(1, 2)));
    EXPECT_THAT(lod->GetLodShowObj(1), Pointee(ElementsAre(5)));
    EXPECT_EQ(lod->GetLodShowObj(2), nullptr);
    EXPECT_TRUE(lod->isShowObj(1, 5));
    EXPECT_FALSE(lod->isShowObj(2, 5));
    EXPECT_FALSE(lod->isShowHud(0, 1));

    // An empty group, between others or at the end, is a level that shows nothing.
    const auto gaps = Node::Create("gaps")->AddComponent<LODCurve>();
    // Four groups come out of this string: {1}, {}, {2} and {}. Callers must tell a pointer to an
    // empty list from null, which means that there is no such level.
    gaps->LOD_SHOW_OBJECT = "1;;2;";
    EXPECT_THAT(gaps->GetLodShowObj(1), Pointee(IsEmpty()));
    EXPECT_THAT(gaps->GetLodShowObj(2), Pointee(ElementsAre(2)));
    EXPECT_THAT(gaps->GetLodShowObj(3), Pointee(IsEmpty()));

    lod->LOD_SHOW_OBJECT_HUD = "3;x";
    // Group 0 is well formed, yet asking for it throws, because a bad entry in a later group
    // spoils the whole string.
    EXPECT_THROW((void)lod->GetLodShowHud(0), runtime::FormatError);
    // Asked again, it does not give the groups read before the bad entry.
    EXPECT_THROW((void)lod->isShowHud(0, 3), runtime::FormatError);
}

TEST(LODParamControl, HoldsNothingWithoutItsResource) {
    // A missing resource is no error for Init: it returns normally and leaves the parameters null,
    // so callers have to check the pointer.
    LODParamControl::GetInstance().Init();
    EXPECT_EQ(LODParamControl::GetInstance().LodParam(), nullptr);
}

TEST(MapScalableObject, ScalesTheRingWhenItComesIntoViewAtTheSameScale) {
    const auto building = Node::Create("building")->AddComponent<MapScalableObject>();
    building->centerModel = Node::Create("centre");
    building->aroundContainer = Node::Create("ring");
    building->aroundModels = {Node::Create("around", building->aroundContainer)};
    // Static, so it applies to all objects of this class and keeps its value after the test. The
    // scale given to UpdateState is multiplied by it: 3 * 2 = 6.
    MapScalableObject::worldMapBuildingScale = 2;

    building->UpdateState(3, false);
    EXPECT_EQ(building->centerModel->LocalScale(), Vector3(6));
    EXPECT_FALSE(building->aroundContainer->ActiveSelf());
    EXPECT_EQ(building->aroundModels[0]->LocalScale(), Vector3(1));

    // Only the visibility changes here. Skipping the work because scale 3 was already applied
    // would leave the ring's models at 1.
    building->UpdateState(3, true);
    EXPECT_TRUE(building->aroundContainer->ActiveSelf());
    EXPECT_EQ(building->aroundModels[0]->LocalScale(), Vector3(6));
}

TEST(MapRoot, PutsNewMapObjectsUnderTheFirstRoot) {
    const auto first = Node::Create("map");
    first->AddComponent<MapRoot>();
    Node::Create("other")->AddComponent<MapRoot>();
    // The static calls work on the root that was added first; a second MapRoot does not take its
    // place.
    const auto object = MapRoot::AddMapObject("house");
    EXPECT_EQ(object->Parent(), first);
    MapRoot::SetRotation({0, 90, 0});
    EXPECT_THAT(first->LocalEulerAngles(), support::Near(Vector3(0, 90, 0)));
}

}  // namespace
}  // namespace Game
