/*
 * Measures the heap allocations of idle frames, first with a bare camera and then with a city full
 * of components in the same scene. The city has trees, a scalable building, a route, a waiting
 * aircraft, a draggable camera and the map editor with its grid shown. After some frames to
 * settle, the worst frame with the city must allocate exactly as much as the worst bare one.
 */
#include <gmock/gmock.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/toggle.h"
#include "matchview/city/city_air_plane.h"
#include "matchview/city/city_block_load_tree.h"
#include "matchview/city/city_map_editor.h"
#include "matchview/city/line_renderer_route.h"
#include "matchview/city/map_draggable_camera.h"
#include "matchview/city/map_root.h"
#include "support/allocations.h"
#include "support/frames.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using engine::Node;
using engine::Vector3;

/// The most that any of `frames` frames allocates.
std::size_t MostAllocatedInAFrame(int frames) {
    std::size_t most = 0;
    // Keeps the maximum rather than an average, so that one allocating frame among many is not
    // smoothed away.
    for (int i = 0; i < frames; ++i) most = std::max(most, support::AllocationsOf([] { support::StepFrames(); }));
    return most;
}

TEST(City, AllocatesNothingInAnIdleFrame) {
    engine::Screen().displaySize = {320, 180};
    engine::OpenHeadlessDisplay();
    const auto view = Node::Create("camera");
    // Tilted down by 55 degrees from 830, the view meets the height 800 about 21 units ahead, near
    // z 1, so the trees and the route are in sight and get drawn.
    view->SetLocalPlacement({0, 830, -20}, engine::Euler({55, 0, 0}), Vector3(1));
    const auto camera = view->AddComponent<engine::Camera>();
    camera->drawsDebugShapes = true;
    // Lets the work of the first frames finish before the baseline is taken.
    support::StepFrames(3);
    const auto bare = MostAllocatedInAFrame(5);

    const auto world = Node::Create("city");
    world->AddComponent<MapRoot>();
    const auto cube = std::make_shared<engine::Mesh>(engine::shapes::Cube());
    const auto block = Node::Create("block", world);
    for (int i = 0; i < 4; ++i) {
        const auto tree = Node::Create("tree", block);
        tree->SetLocalPosition({static_cast<float>(i), 800, 0});
        tree->AddComponent<engine::MeshRenderer>()->mesh = cube;
    }
    block->AddComponent<CityBlockLoadTree>()->OnShow();
    const auto building = Node::Create("building", world)->AddComponent<MapScalableObject>();
    building->centerModel = Node::Create("centre", building->GetNode());
    building->UpdateState(2, false);

    const auto route = Node::Create("route", world);
    Node::Create("line", route)
        ->AddComponent<engine::LineRenderer>()
        ->SetSharedMaterial(engine::Material::Of(engine::shaders::kLine));
    const Vector3 points[] = {{-8, 800.4F, -8}, {8, 800.4F, -8}, {8, 800.4F, 8}};
    route->AddComponent<LineRendererRoute>()->DrawLine(points);

    const auto aircraft = Node::Create("aircraft", world);
    // Inactive until its planes and its delay are set, so that it cannot start with the defaults.
    aircraft->SetActive(false);
    const auto plane = aircraft->AddComponent<CityAirPlaneCtrl>();
    plane->idlePlane = plane->flightPlane = aircraft;
    // Far longer than the frames stepped here, so the aircraft stays waiting and the frames stay
    // idle.
    plane->delayTime = 1000;
    aircraft->SetActive(true);

    // Answering true accepts the position as it is, so the camera is not moved.
    view->AddComponent<MapDraggableCamera>()->ConstrainCameraPos = [](Vector3&) { return true; };

    const support::TemporaryFolder folder;
    const auto tool = Node::Create("editor", world);
    tool->SetActive(false);
    const auto editor = tool->AddComponent<CityMapEditor>();
    editor->folder = folder.Path().string();
    editor->_showGridToggle = Node::Create("show", world)->AddComponent<engine::Toggle>();
    editor->_showGridToggle->SetOnWithoutNotify(true);
    tool->SetActive(true);
    // The editor needs this frame to start before it can take a stroke.
    support::StepFrames();
    editor->_brushSize = 10;
    editor->_brushType = 4;
    // A square of side 10 paints 100 tiles, which gives the editor boxes to draw besides the grid
    // lines.
    editor->ClickTile({5, 5});

    // Buffers that grow on first use get their size here, outside the measured frames.
    support::StepFrames(10);
    EXPECT_EQ(MostAllocatedInAFrame(10), bare);
}

}  // namespace
}  // namespace Game
