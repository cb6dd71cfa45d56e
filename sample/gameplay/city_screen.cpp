/*
 * Builds a small town out of generated nodes, with a draggable camera and a tile editor, and keeps
 * it in step with the camera. Open assembles the world and hands its parts to CityDriver, which
 * each frame passes the pointer to the camera or the editor, then updates trees and buildings from
 * where the camera is. Several components are added to inactive nodes and switched on only when
 * their fields are filled, so that order has to stay. PlayThrough posts input a frame at a time
 * and throws when the result is wrong; Close destroys the world and gives the interface camera its
 * clearing back.
 */
#include "city_screen.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/loop/time.h"
#include "engine/loop/wait.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/clone.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "matchview/city/camera_container.h"
#include "matchview/city/city_air_plane.h"
#include "matchview/city/city_block_load_tree.h"
#include "matchview/city/line_renderer_route.h"
#include "matchview/city/map_root.h"
#include "presentation/camera/camera_stack.h"
#include "runtime/errors.h"
#include "runtime/files.h"

namespace Demo {
namespace {

using engine::Color;
using engine::Node;
using engine::Vector2;
using engine::Vector3;

// The ground's world y. Heights for the levels of detail are measured from here, so a camera at y
// 830 has a height of 30.
constexpr float kGround = 800;
constexpr float kCameraHeight = 30;
constexpr int kBlocks = 5;
/// The block in the middle of each row, on the town's centre line.
constexpr int kMiddleBlock = kBlocks / 2;
// From centre to centre. The pavements are 6 wide, which leaves streets of 2 between them.
constexpr float kBlockPitch = 8;
/// How far from the camera's ground point the blocks show their trees.
constexpr float kTreeDistance = 15;
/// Where the camera may go, in its rig's space.
constexpr float kBoundX = 16;
// Relative to the rig at z -26, so the camera's world z runs from -38 to -12.
constexpr float kBoundNear = -12;
constexpr float kBoundFar = 14;
const Vector3 kRig(0, kGround + kCameraHeight, -26);

/// One body of the city, with the shared mesh of its shape.
engine::Ref<Node> Body(const std::string& name, engine::Ref<Node> parent, const std::shared_ptr<engine::Mesh>& mesh,
                       const std::shared_ptr<engine::Material>& material, const Vector3& position,
                       const Vector3& scale) {
    const auto node = Node::Create(name, parent);
    node->SetLocalPlacement(position, {}, scale);
    const auto renderer = node->AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->materials = {material};
    return node;
}

/// Counts up in a fixed sequence, so that every run builds the same city.
class Dice {
public:
    // Both ends can come up, since the 15 bits taken run from 0 to 32767 and are divided by 32767.
    // The state wraps at 32 bits by unsigned arithmetic. From the seed 2024 the first draw takes
    // the bits 2012, so Next(1.5, 4.5), the first building's height, gives about 1.68.
    float Next(float low, float high) {
        mState = mState * 1103515245U + 12345U;
        return low + (high - low) * static_cast<float>((mState >> 16) & 0x7FFF) / 32767.0F;
    }

private:
    std::uint32_t mState = 2024;
};

// Each shape is made once, and all bodies of that shape share it.
struct Meshes {
    std::shared_ptr<engine::Mesh> cube = std::make_shared<engine::Mesh>(engine::shapes::Cube());
    std::shared_ptr<engine::Mesh> cone = std::make_shared<engine::Mesh>(engine::shapes::Cone(8));
    std::shared_ptr<engine::Mesh> ground = std::make_shared<engine::Mesh>(engine::shapes::Ground());
};

/// Drives the city each frame as a game's scripts would: forwards the pointer to the drag camera, shows the trees of
/// the blocks near the camera and hides the others, and scales the buildings for the camera's height.
class CityDriver : public engine::Component {
public:
    // Open fills these in after adding the component, so each use tests for null first.
    engine::Ref<Game::MapDraggableCamera> drag;
    engine::Ref<engine::Camera> camera;
    engine::Ref<Game::LODCurve> lod;
    std::vector<engine::Ref<Game::CityBlockLoadTree>> blocks;
    std::vector<engine::Ref<Game::MapScalableObject>> buildings;
    /// Paints the tile under a tap, with the brush chosen on its palette.
    engine::Ref<Game::CityMapEditor> editor;

protected:
    void OnFrame() override {
        ForwardPointer();
        if (!camera) return;
        const auto& view = camera->GetNode();
        // The ground point in the middle of the picture, not the one below the camera: the view is
        // tilted, and the trees should show where the player looks.
        const auto ahead = Game::MapCameraUtil::GetWorldPos(*camera, false, engine::Screen().Width() / 2.0F,
                                                            engine::Screen().Height() / 2.0F);
        ShowNearTrees(Vector2(ahead.x, ahead.z));
        ScaleBuildings(view.Position().y - kGround);
    }

private:
    void ForwardPointer() {
        if (!drag) return;
        const auto pointer = engine::input::MousePosition();
        // A press over the interface leaves mPressed false, so the moves and the release that
        // follow it are ignored too, and a click on the palette neither drags the map nor paints.
        if (engine::input::WasPressed(engine::MouseButton::Left) && !Game::CityMapEditor::HitUI()) {
            drag->Press(true);
            mPressed = true;
            mTravel = 0;
        } else if (mPressed && engine::input::IsHeld(engine::MouseButton::Left) && pointer != mLast) {
            drag->Drag({.position = pointer, .delta = pointer - mLast});
            // Adds up the path, not the distance from the press: 4 pixels out and 4 back make 8,
            // which is no longer a tap.
            mTravel += glm::distance(pointer, mLast);
        }
        // Not an else branch, so a press and a release that arrive in the same frame are both
        // handled and still count as a tap.
        if (mPressed && engine::input::WasReleased(engine::MouseButton::Left)) {
            drag->Press(false);
            mPressed = false;
            if (mTravel < kTapTravel) PaintAt(pointer);
        }
        // Kept up to date without a press as well, so the first drag step covers one frame's
        // movement and not the way from some earlier place.
        mLast = pointer;
    }

    /// The editor's tiles lie in its node's xy plane, `_tileSize` apart.
    void PaintAt(Vector2 pointer) const {
        // A negative brush type means that no brush is chosen.
        if (!editor || !camera || editor->_brushType < 0) return;
        const auto ground = Game::MapCameraUtil::GetWorldPos(*camera, false, pointer.x, pointer.y);
        // The editor's node is turned by 90 degrees about x, so its local y runs along the world's
        // z. Its position and scale are undone here as well, and only the tile size remains to be
        // divided out.
        const auto local = editor->GetNode().InverseTransformPoint(ground);
        if (local.x >= 0 && local.y >= 0) editor->ClickTile(Vector2(local.x, local.y) / editor->_tileSize);
    }

    // Tells a block only when its state changes, so that showing or hiding is not started anew
    // each frame.
    void ShowNearTrees(Vector2 ahead) {
        // New entries are false, so a block that starts out far away gets no call until the camera
        // first comes near it.
        mShown.resize(blocks.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (!blocks[i]) continue;
            const auto& place = blocks[i]->GetNode().Position();
            const bool near = glm::distance(Vector2(place.x, place.z), ahead) < kTreeDistance;
            if (near == mShown[i]) continue;
            mShown[i] = near;
            near ? blocks[i]->OnDelayShow() : blocks[i]->OnDelayHide(nullptr);
        }
    }

    void ScaleBuildings(float height) {
        if (!lod) return;
        const float scale = lod->GetCityBuildingScale(height);
        const auto& levels = lod->LOD_CAM_INFO_LIST;
        // The first level at least as high as the camera, which needs the list in ascending order.
        // With the heights 20, 25, 30, 40 and so on, a camera at 30 gives index 2 and one at 31
        // gives 3; above every level the index equals the list's size.
        const auto level = std::ranges::find_if(levels, [&](const auto& info) { return info.y >= height; });
        const auto index = static_cast<std::int32_t>(level - levels.begin());
        // Object 2 stands for the rings in LOD_SHOW_OBJECT, which lists it for the first three
        // levels, that is up to a height of 30.
        const bool rings = lod->isShowObj(index, 2);
        for (const auto& building : buildings) {
            if (building) building->UpdateState(scale, rings);
        }
    }

    /// Pixels that a press may move and still be a tap.
    static constexpr float kTapTravel = 6;

    // Matches `blocks` index by index, so blocks may be appended but not reordered.
    std::vector<bool> mShown;
    Vector2 mLast;
    float mTravel = 0;
    bool mPressed = false;
};

engine::Ref<Game::LODCurve> MakeLevelsOfDetail(engine::Ref<Node> world) {
    const auto lod = Node::Create("LodParam", world)->AddComponent<Game::LODCurve>();
    lod->m_Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    lod->CITY_SCALE_MIN_DIS = 30;
    lod->CITY_SCALE_MAX_DIS = 70;
    lod->MAX_BUILDING_SCALE = 1.6F;
    // Buildings at every level; the rings around them only close up.
    lod->LOD_SHOW_OBJECT = "1,2;1,2;1,2;1;1;1;1";
    // One height for each of the seven groups in LOD_SHOW_OBJECT, in ascending order, as
    // ScaleBuildings searches for the first that is high enough.
    const std::array<float, 7> heights{20, 25, 30, 40, 50, 60, 70};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        lod->LOD_CAM_INFO_LIST[i] = {.y = heights[i], .fov = 50, .farClip = 580, .nearClip = 0.3F};
    }
    return lod;
}

// Draws from the dice five times: height and facade for each of two buildings, then the trees'
// delay. Another draw, or another order, changes every block built afterwards.
void MakeBlock(CityDriver& driver, engine::Ref<Node> world, const Meshes& meshes, Dice& dice, Vector3 center) {
    static const std::array<Color, 5> kFacades{Color{0.85F, 0.8F, 0.7F, 1}, Color{0.7F, 0.75F, 0.85F, 1},
                                               Color{0.9F, 0.65F, 0.55F, 1}, Color{0.75F, 0.85F, 0.75F, 1},
                                               Color{0.95F, 0.9F, 0.8F, 1}};
    const auto block = Node::Create("Block", world);
    block->SetLocalPosition(center);
    Body("Pavement", block, meshes.cube, Paint({0.62F, 0.63F, 0.6F, 1}), {0, 0.05F, 0}, {6, 0.1F, 6});

    for (const auto& corner : {Vector3(-1.4F, 0, -1.4F), Vector3(1.4F, 0, 1.4F)}) {
        const auto building = Node::Create("Building", block);
        building->SetLocalPosition(corner);
        const auto scalable = building->AddComponent<Game::MapScalableObject>();
        // This draw has to stay ahead of the facade's, or the same seed builds another city.
        const float height = dice.Next(1.5F, 4.5F);
        // The upper end is 4.99 and not 5 because Next can return it: truncated it gives 4, the
        // last of the five colours, while 5 would lie past the array.
        const auto facade = Paint(kFacades[static_cast<std::size_t>(dice.Next(0, 4.99F))]);
        // A node of its own at ground level, so that a scale put on it grows the tower up from the
        // ground. The tower sits half its height up inside it: a height of 3 puts the middle at
        // 1.5.
        const auto centre = Node::Create("Centre", building);
        Body("Tower", centre, meshes.cube, facade, {0, height / 2, 0}, {1.8F, height, 1.8F});
        scalable->centerModel = centre;
        // PlayThrough looks this node up by the path Block/Building/Around, so the names along it
        // have to stay.
        scalable->aroundContainer = Node::Create("Around", building);
        for (const auto& side :
             {Vector3(1.3F, 0, 0), Vector3(-1.3F, 0, 0), Vector3(0, 0, 1.3F), Vector3(0, 0, -1.3F)}) {
            const auto around = Node::Create("Annex", scalable->aroundContainer);
            around->SetLocalPosition(side);
            Body("Annex", around, meshes.cube, facade, {0, 0.3F, 0}, {0.5F, 0.6F, 0.5F});
            scalable->aroundModels.emplace_back(around);
        }
        driver.buildings.push_back(scalable);
    }

    const auto grove = Node::Create("Trees", block);
    // Switched off until the trees and the component's times are in place, so that the component
    // does not start on a half-built grove.
    grove->SetActive(false);
    const auto leaves = Paint({0.2F, 0.55F, 0.25F, 1});
    for (const auto& spot : {Vector2(1.6F, -1.6F), Vector2(-1.6F, 1.6F), Vector2(2.4F, -0.4F), Vector2(-0.4F, 2.4F),
                             Vector2(0.4F, -2.4F)}) {
        const auto tree = Node::Create("Tree", grove);
        // 0.1 is the top of the pavement, whose middle lies at 0.05 and which is 0.1 thick.
        tree->SetLocalPosition({spot.x, 0.1F, spot.y});
        Body("Crown", tree, meshes.cone, leaves, {0, 0.6F, 0}, {0.7F, 1.2F, 0.7F});
    }
    const auto trees = grove->AddComponent<Game::CityBlockLoadTree>();
    trees->delay = dice.Next(0, 0.3F);
    trees->time = 0.4F;
    grove->SetActive(true);
    driver.blocks.push_back(trees);
}

void MakeRoute(engine::Ref<Node> world) {
    const auto node = Node::Create("Route", world);
    const auto line = Node::Create("Line", node)->AddComponent<engine::LineRenderer>();
    line->SetSharedMaterial(engine::Material::Of(engine::shaders::kLine));
    // The colour goes to the line's own material, which leaves the shared one as it is for other
    // lines.
    line->OwnMaterial()->SetColor("_Color", {1, 0.55F, 0.1F, 1});
    const auto route = node->AddComponent<Game::LineRendererRoute>();
    route->width = 0.5F;
    route->R = 1.2F;
    // Above the pavements' tops at 0.1 and the editor at 0.15, so neither covers the line.
    const float y = kGround + 0.4F;
    // The bends lie in the middle of the streets: with blocks at multiples of 8, the streets run
    // at -12, -4, 4 and 12. A change of the block pitch has to move these points too.
    const std::array<Vector3, 6> points{Vector3(-20, y, -12), Vector3(-12, y, -12), Vector3(-12, y, 4),
                                        Vector3(4, y, 4),     Vector3(4, y, 12),    Vector3(20, y, 12)};
    route->DrawLine(points);
}

void MakeAircraft(engine::Ref<Node> world, const Meshes& meshes) {
    const auto node = Node::Create("Aircraft", world);
    node->SetActive(false);
    const auto white = Paint({0.95F, 0.95F, 0.97F, 1});
    const auto plane = node->AddComponent<Game::CityAirPlaneCtrl>();
    plane->idlePlane = Body("Fuselage", node, meshes.cube, white, {}, {0.45F, 0.4F, 2});
    plane->flightPlane =
        Body("Wings", node, meshes.cube, Paint({0.85F, 0.2F, 0.2F, 1}), {0, 0, 0.2F}, {2.6F, 0.1F, 0.5F});
    // The corner of the circuit that the three waypoints below leave out.
    plane->pos = {16, kGround + 0.5F, -16};
    plane->upTime = 1.5F;
    plane->idleTime = 1;
    plane->delayTime = 0.3F;
    for (const auto& [point, seconds] : {std::pair{Vector3(16, kGround + 7, 12), 3.0F},
                                         {Vector3(-16, kGround + 8, 12), 3.0F},
                                         {Vector3(-16, kGround + 7, -16), 3.0F}}) {
        // The waypoints hang from the world and not from the aircraft, which would otherwise carry
        // them along as it moves.
        const auto waypoint = Node::Create("Waypoint", world)->AddComponent<Game::CityAirPlaneConf>();
        waypoint->GetNode().SetPosition(point);
        waypoint->point = &waypoint->GetNode();
        waypoint->time = seconds;
        plane->airPlanePoint.push_back(waypoint);
    }
    node->SetActive(true);
}

/// The camera keeps within the city; the check writes back the position whose mirror image about the camera's
/// lies inside.
bool WithinTheCity(Vector3& position) {
    // The height passes through unchanged, so it can never fail the check.
    const Vector3 inside(std::clamp(position.x, -kBoundX, kBoundX), position.y,
                         std::clamp(position.z, kBoundNear, kBoundFar));
    // Exact comparison is enough here, because clamp returns a value within the range unchanged.
    if (inside == position) return true;
    // For x = 20 the nearest allowed value is 16, so 24 is written back; mirrored about 20, that
    // gives 16.
    position = position * 2.0F - inside;
    return false;
}

/// The editor lies on the ground, its tiles a fifth of a block each, with its palette on the right.
engine::Ref<Game::CityMapEditor> MakeEditor(engine::Ref<Node> world, engine::Node& ui) {
    const auto node = Node::Create("CityMapEditor", world);
    // Inactive until the folder, the containers and the toggles are set, as the editor works with
    // them once it starts.
    node->SetActive(false);
    node->SetLocalPlacement({-20, kGround + 0.15F, -20}, engine::Euler({90, 0, 0}), Vector3(24));
    const auto editor = node->AddComponent<Game::CityMapEditor>();
    editor->folder = (std::filesystem::path(engine::Application().persistentDataPath) / "CityMap").string();
    std::filesystem::create_directories(editor->folder);

    const auto palette = Node::Create("Palette", &ui);
    const auto frame = palette->AddComponent<engine::UiRect>();
    frame->SetAnchors({1, 0}, {1, 1});
    frame->SetPivot({1, 0.5F});
    // Against an anchor over the full height this means 300 wide and 160 less than the parent's
    // height. With the shift of -40 below, that leaves 120 free at the top and 40 at the bottom.
    frame->SetSizeDelta({300, -160});
    frame->SetAnchoredPosition({-16, -40});
    // The brushes' faded colours need a ground of their own, which their labels' colours are chosen for.
    palette->AddComponent<engine::Graphic>()->SetColor({0.5F, 0.5F, 0.5F, 1});
    // Pairs each panel's name with the editor's field for it, so that the loop both builds the
    // panel and fills in the field.
    const std::pair<const char*, engine::Ref<Node>*> panels[] = {{"Levels", &editor->container},
                                                                 {"Parcels", &editor->landParcelContainer},
                                                                 {"Heights", &editor->gridHighContainer}};
    for (const auto& [name, panel] : panels) {
        *panel = Node::Create(name, palette);
        const auto rect = (*panel)->AddComponent<engine::UiRect>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        const auto grid = (*panel)->AddComponent<engine::GridLayout>();
        grid->cellSize = {70, 30};
        grid->spacing = {4, 4};
    }

    const auto model = Build("UI/Back", *palette);
    // The button is only a model for the brushes and must not show itself. From here on a search
    // in it has to include inactive nodes, as the next line does.
    model->SetActive(false);
    model->GetComponentInChildren<engine::Text>(engine::Inactive::Include)->SetFontSize(14);
    editor->brushButton = model;

    // What the overlay shows: all three layers.
    for (auto* toggle : {&editor->_showGridToggle, &editor->_showLandParcelToggle, &editor->_showGridHighToggle}) {
        *toggle = Node::Create("Show", palette)->AddComponent<engine::Toggle>();
        (*toggle)->SetOnWithoutNotify(true);
    }
    editor->inputlevel = Node::Create("Level", palette)->AddComponent<engine::TextField>();
    editor->inputlevel->SetText("1");
    editor->landParcelTxt = Node::Create("Picked", palette)->AddComponent<engine::Text>();
    node->SetActive(true);
    // The parcel palette first.
    editor->OnLandParcelToggleChange(false);
    return editor;
}

}  // namespace

// Everything but the interface hangs from mWorld, so that destroying this one node clears the city
// away.
void CityScreen::Open(engine::Node& root) {
    mUi = &root;
    mWorld = Node::Create("City");
    mWorld->AddComponent<Game::MapRoot>();
    const Meshes meshes;
    Dice dice;

    const auto sun = Node::Create("Sun", mWorld);
    sun->SetLocalEulerAngles({50, -35, 0});
    sun->AddComponent<engine::Light>()->intensity = 0.85F;
    Body("Ground", mWorld, meshes.ground, Paint({0.42F, 0.6F, 0.36F, 1}), {0, kGround, 0}, {60, 1, 60});

    const auto driver = mWorld->AddComponent<CityDriver>();
    mLevels = MakeLevelsOfDetail(mWorld);
    driver->lod = mLevels;
    for (int x = 0; x < kBlocks; ++x) {
        for (int z = 0; z < kBlocks; ++z) {
            // Centres the town on the origin: x from 0 to 4 gives -16, -8, 0, 8 and 16.
            const Vector3 center((x - kMiddleBlock) * kBlockPitch, kGround, (z - kMiddleBlock) * kBlockPitch);
            MakeBlock(*driver, mWorld, meshes, dice, center);
        }
    }
    MakeRoute(mWorld);
    MakeAircraft(mWorld, meshes);

    const auto rig = Node::Create("CameraRig", mWorld);
    // The rig holds the starting place and the camera moves inside it from zero, so WithinTheCity
    // and PlayThrough can work with local positions.
    rig->SetLocalPosition(kRig);
    const auto view = Node::Create("CityCamera", rig);
    mCamera = view->AddComponent<engine::Camera>();
    // The city goes first, and the main camera draws the interface over it.
    mCamera->order = -1;
    mInterfaceCamera = engine::Camera::Main();
    // If this camera cleared its picture, it would wipe out the city drawn before it.
    if (mInterfaceCamera) mInterfaceCamera->clearsColor = false;
    mCamera->drawsDebugShapes = true;
    mCamera->background = {0.55F, 0.72F, 0.9F, 1};
    view->AddComponent<Game::CameraStackMono>();
    const auto container = Node::Create("CameraContainer", mWorld);
    container->SetActive(false);
    const auto settings = container->AddComponent<Game::CameraContainer>();
    settings->Rotation = {52, 0, 0};
    settings->FieldOfView = 50;
    settings->IsOpenFrontCamera = false;
    container->SetActive(true);
    // The drag camera is made by the container, so it can be fetched only after the container has
    // been switched on.
    mDrag = view->GetComponent<Game::MapDraggableCamera>();
    if (!mDrag) throw runtime::InvalidOperationError("The camera container made no drag camera.");
    mDrag->ConstrainCameraPos = WithinTheCity;
    driver->drag = mDrag;
    driver->camera = mCamera;

    mEditor = MakeEditor(mWorld, root);
    driver->editor = mEditor;
}

void CityScreen::Close() {
    // Takes the driver and the editor along with it. There is no world if Open was never called.
    if (mWorld) engine::DestroyNow(mWorld);
    // Undoes what Open changed on a camera that outlives this screen; otherwise the next screen
    // would draw over old pictures.
    if (mInterfaceCamera) mInterfaceCamera->clearsColor = true;
}

runtime::Task<> CityScreen::PlayThrough() {
    const auto camera = [this] { return mCamera->GetNode().LocalPosition(); };
    const auto inBounds = [&] {
        const auto at = camera();
        // The margin of a thousandth allows for rounding in the camera's movement.
        return std::abs(at.x) <= kBoundX + 1e-3F && at.z >= kBoundNear - 1e-3F && at.z <= kBoundFar + 1e-3F;
    };
    co_await Expect([&] { return mEditor->GetTile(0, 0); }, "The editor's start");

    // A drag to the left and up moves the camera right and back, then it glides on and comes to rest.
    const auto start = camera();
    const Vector2 from(640, 360);
    // Each input event gets a frame of its own, because the driver looks at the pointer once a
    // frame and works with the difference to the frame before.
    engine::input::Post(engine::MouseMoved{from});
    co_await engine::NextFrame();
    engine::input::Post(engine::MouseButtonChanged{engine::MouseButton::Left, true});
    co_await engine::NextFrame();
    // Eight steps take the pointer from (640, 360) to (496, 408), a path of about 152 pixels, far
    // beyond a tap, so the release paints nothing.
    for (int step = 1; step <= 8; ++step) {
        engine::input::Post(engine::MouseMoved{from + Vector2(-18, 6) * static_cast<float>(step)});
        co_await engine::NextFrame();
    }
    engine::input::Post(engine::MouseButtonChanged{engine::MouseButton::Left, false});
    co_await engine::NextFrame();
    const auto released = camera();
    // Written as a negated comparison so that a position that is not a number fails as well.
    if (!(released.x > start.x)) throw runtime::InvalidOperationError("The drag did not move the camera.");
    co_await engine::NextFrame();
    if (!(camera().x > released.x)) throw runtime::InvalidOperationError("The camera did not glide on.");
    co_await Expect([&] { return glm::length(mDrag->currentMomentum()) < 0.01F; }, "The camera's rest");
    if (camera().y != start.y) throw runtime::InvalidOperationError("The camera changed its height.");

    // A long fling towards the edge ends within the city.
    engine::input::Post(engine::MouseButtonChanged{engine::MouseButton::Left, true});
    co_await engine::NextFrame();
    // The press happened where the first drag ended, at (496, 408), so the first step goes right
    // to (580, 360) and the other nine go left, to (40, 360).
    for (int step = 1; step <= 10; ++step) {
        engine::input::Post(engine::MouseMoved{from + Vector2(-60, 0) * static_cast<float>(step)});
        co_await engine::NextFrame();
        // Checked in each frame, as a camera that leaves and is brought back would pass a check at
        // the end alone.
        if (!inBounds()) throw runtime::InvalidOperationError("The camera left the city.");
    }
    engine::input::Post(engine::MouseButtonChanged{engine::MouseButton::Left, false});
    co_await Expect([&] { return glm::length(mDrag->currentMomentum()) < 0.01F; }, "The camera's rest after a fling");
    if (!inBounds()) throw runtime::InvalidOperationError("The camera left the city.");

    // A brush from the palette, and a tap on the city paints the tile under it.
    auto& editor = *mEditor;
    // The palette's buttons are found by name, here the one for brush 7.
    co_await ClickOn(*editor.landParcelContainer->Find("7"));
    if (editor._brushType != 7) throw runtime::InvalidOperationError("The palette did not choose its brush.");
    const Vector3 spot(2, kGround, 3);
    const auto onScreen = mCamera->WorldToScreenPoint(spot);
    engine::input::Post(engine::MouseMoved{{onScreen.x, onScreen.y}});
    co_await engine::NextFrame();
    // The pointer does not move between press and release, so the travel stays 0 and the driver
    // takes it for a tap.
    engine::input::Post(engine::MouseButtonChanged{engine::MouseButton::Left, true});
    co_await engine::NextFrame();
    engine::input::Post(engine::MouseButtonChanged{engine::MouseButton::Left, false});
    co_await engine::NextFrame();
    // The same conversion as in PaintAt, done from the known spot instead of from the screen. The
    // spot lies 22 and 23 from the editor's corner, which at a scale of 24 is about 0.92 and 0.96
    // before the division by the tile size.
    const auto tapped = editor.GetNode().InverseTransformPoint(spot) / editor._tileSize;
    const auto* tile = editor.GetGridData(static_cast<int>(tapped.x), static_cast<int>(tapped.y));
    if (!tile || tile->sort != 7) throw runtime::InvalidOperationError("The tap did not paint its tile.");

    // Parcels, levels and heights, saved, loaded by a second editor and saved again, give the same files.
    editor.inputlevel->SetText("2");
    // Sets the editor's fields directly, without the palette, so each stroke names its layer,
    // brush and size in full.
    const auto paint = [&](Game::ToggleType layer, int brush, int size, Vector2 at) {
        editor._toggleType = layer;
        editor._brushType = brush;
        editor._brushSize = size;
        editor.ClickTile(at);
    };
    paint(Game::ToggleType::LandParcel, 3, 10, {40, 40});
    paint(Game::ToggleType::LandParcel, 7, 6, {62, 20});
    paint(Game::ToggleType::LandParcel, 12, 8, {12, 64});
    paint(Game::ToggleType::Grid, 5, 4, {80, 80});
    paint(Game::ToggleType::High, 9, 3, {20, 20});
    editor.Save();
    const auto read = [&] {
        std::vector<std::string> texts;
        for (const auto& file : {editor.fileLandPath(), editor.fileGridPath(), editor.fileBuildHightPath()})
            texts.push_back(runtime::ReadTextFile(file));
        return texts;
    };
    // Has to be read before the second editor saves, since that writes to the same folder.
    const auto saved = read();
    const auto second = Node::Create("SecondEditor", mWorld);
    // Inactive until the folder is set, so that the second editor starts with the files just
    // saved.
    second->SetActive(false);
    const auto reloaded = second->AddComponent<Game::CityMapEditor>();
    reloaded->folder = editor.folder;
    second->SetActive(true);
    co_await Expect([&] { return reloaded->GetTile(0, 0); }, "The second editor's start");
    reloaded->Save();
    engine::DestroyNow(second);
    if (read() != saved) throw runtime::InvalidOperationError("Saving what was loaded changed the files.");

    co_await Expect([&] { return mWorld->Find("Block/Trees/Tree") != nullptr; }, "The trees");
    // Back to the middle and closer, as a game zooms in: the buildings take their first level of detail with the rings
    // around them.
    const auto& closest = mLevels->LOD_CAM_INFO_LIST.front();
    // Puts the rig at y 820, a height of 20 above the ground, which is level 0 and shows the
    // rings. The camera's own offset is cleared below, or the earlier drags would still shift the
    // picture.
    mCamera->GetNode().Parent()->SetLocalPosition({kRig.x, kGround + closest.y, kRig.z + 6});
    mCamera->fieldOfView = closest.fov;
    mCamera->GetNode().SetLocalPosition({});
    co_await Expect([&] { return mWorld->Find("Block/Building/Around")->ActiveSelf(); }, "The rings");
    // Time for the trees near the camera to grow and the aircraft to climb, for whoever looks at the picture.
    co_await engine::WaitSeconds(2.5F);
}

}  // namespace Demo
