/*
 * Paints the city map by hand: three layers of tiles are loaded from a folder, changed under the
 * pointer, drawn as an overlay and written back. Buttons made from one template set the brush
 * value, the toggle handlers the layer and the slider handler the stroke's size. Each frame
 * OnFrame turns the pointer into a cell and, while the left button is held, passes it to
 * ClickTile, which calls Paint for each tile of the stroke. Apply and Collect convert between the
 * full grids and the sparse lists of the files, so a change to one needs its match in the other.
 */
#include "matchview/city/city_map_editor.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "core/utility/log.h"
#include "engine/loop/time.h"
#include "engine/render/debug_shapes.h"
#include "engine/scene/clone.h"
#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/selectable.h"
#include "matchview/city/map_camera_util.h"
#include "runtime/numbers.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

using engine::Vector3;
using Zorn::Core::Utility::Log::PrintError;

constexpr std::int32_t kWidth = CityMapEditor::CityLogicWidth;
// Pointer rays are met with the world plane z = 0, whatever the transform of the editor's node.
const engine::Plane kPickingPlane = engine::Plane::Through({0, 0, 0}, {0, 0, 1});
constexpr engine::Color kLineBlue{0, 0, 1, 1};

// Grids::At checks nothing, so cells that come from files, the pointer or a caller must pass this
// test first.
bool InMap(std::int32_t x, std::int32_t y) { return x >= 0 && x < kWidth && y >= 0 && y < kWidth; }

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Show(const engine::Ref<engine::Node>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

bool IsOn(const engine::Ref<engine::Toggle>& toggle) { return toggle && toggle->IsOn(); }

/// The button's name as a number, 0 when it is not one.
std::int32_t BrushOf(const engine::Node& button) { return runtime::TryParse<std::int32_t>(button.Name()).value_or(0); }

}  // namespace

/// Three layers of 100 × 100 tiles, [x][y], each tile knowing its own place.
struct CityMapEditor::Grids {
    Grids() {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            for (std::int32_t y = 0; y < kWidth; ++y) {
                unlocks[At(x, y)] = {.x = x, .y = y};
                parcels[At(x, y)] = {.x = x, .y = y};
                heights[At(x, y)] = {.x = x, .y = y};
            }
        }
    }

    // Tiles lie column by column: with a width of 100, (3, 7) is at 307. A y of 100 would not fail
    // but land in the next column.
    static std::size_t At(std::int32_t x, std::int32_t y) { return static_cast<std::size_t>(x * kWidth + y); }

    std::vector<Tile> unlocks = std::vector<Tile>(kWidth * kWidth);
    std::vector<GridData> parcels = std::vector<GridData>(kWidth * kWidth);
    std::vector<GridHighData> heights = std::vector<GridHighData>(kWidth * kWidth);
};

CityMapEditor::CityMapEditor() = default;

// Defined here, where Grids is a complete type, because destroying the owning pointer needs its
// full definition.
CityMapEditor::~CityMapEditor() = default;

void CityMapEditor::Describe(runtime::TypeBuilder<CityMapEditor>& type) {
    type.Base<engine::Component>()
        .Field("folder", &CityMapEditor::folder)
        .Field("_tileSize", &CityMapEditor::_tileSize)
        .Field("_halfTileSize", &CityMapEditor::_halfTileSize)
        .Field("_offset", &CityMapEditor::_offset)
        .Field("cityBasePosOffset", &CityMapEditor::cityBasePosOffset)
        .Field("offsetPos", &CityMapEditor::offsetPos)
        .Field("_camera", &CityMapEditor::_camera)
        .Field("gridPivot", &CityMapEditor::gridPivot)
        .Field("inputlevel", &CityMapEditor::inputlevel)
        .Field("brushButton", &CityMapEditor::brushButton)
        .Field("container", &CityMapEditor::container)
        .Field("landParcelContainer", &CityMapEditor::landParcelContainer)
        .Field("gridHighContainer", &CityMapEditor::gridHighContainer)
        .Field("brushTxt", &CityMapEditor::brushTxt)
        .Field("landParcelTxt", &CityMapEditor::landParcelTxt)
        .Field("alertTxt", &CityMapEditor::alertTxt)
        .Field("_showGridToggle", &CityMapEditor::_showGridToggle)
        .Field("_showLandParcelToggle", &CityMapEditor::_showLandParcelToggle)
        .Field("_showGridHighToggle", &CityMapEditor::_showGridHighToggle);
}

void CityMapEditor::OnStarted() {
    InitUI();
    // The grids must exist before GenerateMap, which writes the loaded cells into them. Until then
    // Save, ClickTile and the overlay return early, and the tile getters give null.
    mGrids = std::make_unique<Grids>();
    GenerateMap();
}

void CityMapEditor::InitUI() {
    // Without a template there are no brush buttons, but the map is still loaded and drawn.
    if (!brushButton) return;
    const std::pair<ToggleType, engine::Ref<engine::Node>> panels[] = {
        {ToggleType::Grid, container},
        {ToggleType::LandParcel, landParcelContainer},
        {ToggleType::High, gridHighContainer},
    };
    for (const auto& [layer, panel] : panels) {
        const auto colors = BrushColors(layer);
        for (std::int32_t value = 0; value < BrushCount(layer); ++value) {
            const auto button = engine::Instantiate(brushButton, panel);
            button->SetActive(true);
            // The name carries the brush value: a click reads it back through BrushOf, and a name
            // that is not a number would select 0, the eraser.
            button->SetName(std::to_string(value));
            const auto color = colors[static_cast<std::size_t>(value)];
            if (const auto label =
                    button->ChildCount() > 0 ? button->Child(0)->GetComponent<engine::Text>() : nullptr) {
                label->SetText(BrushLabel(layer, value));
                label->SetColor(BrushLabelColor(color));
            }
            if (const auto image = button->GetComponent<engine::Image>()) image->SetColor(color);
            if (const auto press = button->GetComponent<engine::Button>()) {
                const engine::Ref<CityMapEditor> editor = this;
                const bool parcels = layer == ToggleType::LandParcel;
                // The handler holds references and tests them at each press, since the editor or
                // the button may be destroyed while the handler is still registered.
                press->onClick += [editor, button, parcels] {
                    if (!editor || !button) return;
                    parcels ? editor->OnLandParcelClick(*button) : editor->onClick(*button);
                };
            }
        }
    }
}

void CityMapEditor::GenerateMap() {
    try {
        // Loading is complete before Apply begins, so a load that throws leaves no half-filled
        // grids behind.
        Apply(CityMapFiles::Load(folder));
    } catch (const std::exception& error) {
        // The grids stay empty and can still be painted; the damaged file stays as it is.
        PrintError("The city map cannot be loaded: {0}", error.what());
    }
}

void CityMapEditor::Apply(const CityMapFiles& files) {
    for (const auto& cell : files.unlocks.unblocks) {
        // A cell outside the map is dropped here, and so is missing from the next Save as well.
        if (InMap(cell.x, cell.y)) mGrids->unlocks[Grids::At(cell.x, cell.y)].level = cell.level;
    }
    // A parcel is stored as its anchor and side, so it comes back whole, or it would shrink to its anchor.
    for (const auto& parcel : files.parcels.builddata) {
        if (!InMap(parcel.x, parcel.y)) continue;
        // A side of 0 or less counts as 1, and the square is cut off at the map's edge: an anchor
        // at (98, 5) with a side of 4 fills x 98 to 99 and y 5 to 8. Where parcels overlap, the
        // later one in the list wins.
        const auto side = std::max(parcel.width, 1);
        for (std::int32_t x = parcel.x; x < std::min(parcel.x + side, kWidth); ++x) {
            for (std::int32_t y = parcel.y; y < std::min(parcel.y + side, kWidth); ++y) {
                auto& tile = mGrids->parcels[Grids::At(x, y)];
                tile.sort = parcel.sort;
                tile.level = parcel.level;
            }
        }
    }
    for (const auto& cell : files.heights.buildhighdata) {
        if (InMap(cell.x, cell.y)) mGrids->heights[Grids::At(cell.x, cell.y)].high = cell.high;
    }
}

// Picks and paints before the camera moves, so that the ray is cast from the view the pointer was
// aimed in. Without a camera or a pivot nothing can be picked, and the last selection stays.
void CityMapEditor::OnFrame() {
    if (_camera && gridPivot) {
        const auto ray = _camera->ScreenPointToRay(engine::input::MousePosition());
        const auto cell =
            WorldPostoCityGridPos(ray.PointAt(SignedHitDistance(kPickingPlane, ray)) + offsetPos, *gridPivot);
        _isInMap = InMap(cell.x, cell.y);
        // Only a cell on the map is kept, so the overlay's marker rests on the last valid tile
        // when the pointer leaves the map.
        if (_isInMap) _selected = cell;
        // The button is tested as held, so dragging paints one stroke a frame, and a fast drag can
        // pass over tiles. A pointer over the UI is left out, or choosing a brush would also paint
        // the tile behind the button.
        if (!HitUI() && engine::input::IsHeld(engine::MouseButton::Left) && _isInMap) {
            // The toggle handlers set -1, so after a change of layer a brush must be chosen before
            // anything is painted.
            if (_brushType == -1) {
                PrintError(runtime::Value("这不是报错是提示，先设置笔刷！！！！！"));
            } else {
                ClickTile(_selected);
            }
        }
    }
    MoveCamera();
}

void CityMapEditor::OnLateFrame() { DrawOverlay(); }

void CityMapEditor::MoveCamera() const {
    if (!_camera) return;
    auto& node = _camera->GetNode();
    const float step = engine::Time::Delta();
    auto position = node.Position();
    // Scaled by the frame's duration, so the speed does not depend on the frame rate: one unit a
    // second for an axis value of 1. Horizontal input is subtracted, so a positive value moves the
    // camera towards smaller x.
    position.x -= engine::input::Axis("Horizontal") * step;
    position.y += engine::input::Axis("Vertical") * step;
    node.SetPosition(position);
}

engine::Vector2Int CityMapEditor::WorldPostoCityGridPos(const Vector3& point, const engine::Node& pivot) const {
    const auto local = point + cityBasePosOffset - pivot.Position();
    // A ray that grazes the ground meets it far away, beyond what a cell number can hold.
    const auto cell = [](float along) {
        // A cell is 2/3 of a unit wide and cell 0 begins 8 units along the axis: 9.5 gives
        // floor(14.25) = 14, and less 12 that is cell 2. Subtraction and clamp happen in 64 bits,
        // because a far point could overflow if it were narrowed first.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            runtime::TruncateTo<std::int64_t>(std::floor(along * 1.5F)) - 12, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max()));
    };
    // Measured along the pivot's own axes, so a turned pivot turns the grid with it. Whatever part
    // of the offset is perpendicular to both axes is ignored.
    return {cell(glm::dot(local, pivot.Right())), cell(glm::dot(local, pivot.Up()))};
}

bool CityMapEditor::HitUI() {
    auto* events = engine::EventSystem::Current();
    // Without an event system no UI counts as hit, and the map can still be painted.
    return events && events->IsPointerOverUi();
}

// The given tile is the lowest corner of the stroke, not its middle: a size of 3 at (98, 10)
// covers x 98 and 99 and y 10 to 12, and the column at 100 is skipped. A size of 0 paints nothing.
void CityMapEditor::ClickTile(engine::Vector2 tile) {
    if (!mGrids) return;
    const auto x = runtime::TruncateTo(tile.x);
    const auto y = runtime::TruncateTo(tile.y);
    SetText(alertTxt, "");
    for (std::int32_t dx = 0; dx < _brushSize; ++dx) {
        for (std::int32_t dy = 0; dy < _brushSize; ++dy) {
            if (!InMap(x + dx, y + dy)) continue;
            // Cleared for each tile, so after a stroke with the pick brush the text is the one
            // written for the last tile inside the map.
            SetText(landParcelTxt, "");
            if (!Paint(x + dx, y + dy, x, y)) return;
        }
    }
}

// Applies the current brush to one tile that the caller has found to be on the map. The stroke's
// corner serves only for the text of the pick brush, which changes no tile. The result tells
// ClickTile whether to go on; only an unreadable parcel level ends the stroke.
bool CityMapEditor::Paint(std::int32_t x, std::int32_t y, std::int32_t strokeX, std::int32_t strokeY) {
    const auto at = Grids::At(x, y);
    switch (_toggleType) {
        case ToggleType::Grid:
            if (_brushType >= static_cast<std::int32_t>(BrushType::Max)) {
                PrintError(runtime::Value("_brushType > BrushType.DecorationPickup"));
            } else if (_brushType == static_cast<std::int32_t>(BrushType::DecorationPickup)) {
                ShowPick(fmt::format("x:{},y:{}", strokeX, strokeY));
            } else {
                mGrids->unlocks[at].level = _brushType;
            }
            return true;
        case ToggleType::LandParcel: {
            auto& tile = mGrids->parcels[at];
            if (_brushType == static_cast<std::int32_t>(LandParcelBrushType::DecorationPickup)) {
                ShowPick(fmt::format("地块sort:{},x:{},y:{}", tile.sort, strokeX, strokeY));
                return true;
            }
            // The eraser needs no case of its own: it stores 0, and Collect leaves out parcel
            // numbers that are not positive.
            tile.sort = _brushType;
            const auto level = inputlevel ? runtime::TryParse<std::int32_t>(inputlevel->GetText()) : std::nullopt;
            // The same text would fail for every tile, so ending the stroke logs one error instead
            // of one for each tile.
            if (!level) {
                PrintError("The level \"{0}\" is not a whole number.", inputlevel ? inputlevel->GetText() : "");
                return false;
            }
            tile.level = *level;
            return true;
        }
        case ToggleType::High:
            if (_brushType >= static_cast<std::int32_t>(HightBrushType::Max)) {
                PrintError(runtime::Value("_brushType > HightBrushType.Pickup"));
            } else if (_brushType == static_cast<std::int32_t>(HightBrushType::Pickup)) {
                ShowPick(fmt::format("地块高度:{}x:{},y:{}", mGrids->heights[at].high, strokeX, strokeY));
            } else {
                mGrids->heights[at].high = _brushType;
            }
            return true;
    }
    return true;
}

void CityMapEditor::ShowPick(std::string text) const { SetText(landParcelTxt, std::move(text)); }

void CityMapEditor::onClick(engine::Node& button) { _brushType = BrushOf(button); }

void CityMapEditor::OnLandParcelClick(engine::Node& button) { _brushType = BrushOf(button); }

void CityMapEditor::OnSliderChange(float value) {
    // The fraction is cut off, so 2.9 gives a stroke of 2 by 2 tiles.
    _brushSize = runtime::TruncateTo(value);
    SetText(brushTxt, std::to_string(_brushSize));
}

void CityMapEditor::OnGridToggleChange(bool isOn) {
    _toggleType = ToggleType::Grid;
    SetText(landParcelTxt, "");
    // A value means something else on each layer: 12 is the pick brush on Grid but parcel number
    // 12 on LandParcel. The old brush is therefore dropped here and in the two handlers below.
    _brushType = -1;
    Show(container, !isOn);
    Show(landParcelContainer, isOn);
    Show(gridHighContainer, !isOn);
}

void CityMapEditor::OnLandParcelToggleChange(bool isOn) {
    _toggleType = ToggleType::LandParcel;
    SetText(landParcelTxt, "");
    _brushType = -1;
    Show(container, isOn);
    Show(landParcelContainer, !isOn);
    Show(gridHighContainer, isOn);
}

void CityMapEditor::OnGridHighToggleChange(bool isOn) {
    _toggleType = ToggleType::High;
    SetText(landParcelTxt, "");
    _brushType = -1;
    Show(container, isOn);
    Show(landParcelContainer, isOn);
    Show(gridHighContainer, !isOn);
}

// Turns the grids into the sparse lists that Apply reads, leaving out tiles that hold 0. All tiles
// with the same parcel number become one entry, wherever they lie, so a parcel comes back as it
// was painted only if its tiles form a full square and share one level. The grids must exist; Save
// checks that.
CityMapFiles CityMapEditor::Collect() {
    CityMapFiles files;
    // By parcel number, in the order in which the numbers are first met.
    std::map<std::int32_t, std::size_t> parcelOf;
    std::vector<std::int32_t> tilesOf;
    for (std::int32_t x = 0; x < kWidth; ++x) {
        for (std::int32_t y = 0; y < kWidth; ++y) {
            const auto at = Grids::At(x, y);
            if (const auto level = mGrids->unlocks[at].level; level != 0)
                files.unlocks.unblocks.push_back({.x = x, .y = y, .level = level});
            if (const auto high = mGrids->heights[at].high; high != 0)
                files.heights.buildhighdata.push_back({.x = x, .y = y, .high = high});
            const auto& tile = mGrids->parcels[at];
            if (tile.sort <= 0) continue;
            // The map gives each number its index in builddata, and tilesOf grows in step with
            // that list, so one index serves both.
            const auto [place, isNew] = parcelOf.try_emplace(tile.sort, files.parcels.builddata.size());
            if (isNew) {
                // The level is taken from the first tile met; those of the parcel's later tiles
                // are not read.
                files.parcels.builddata.push_back({.x = x, .y = y, .sort = tile.sort, .width = 1, .level = tile.level});
                tilesOf.push_back(1);
                continue;
            }
            auto& parcel = files.parcels.builddata[place->second];
            ++tilesOf[place->second];
            // Columns are scanned from low to high, so a full square meets its lowest corner first
            // and keeps it as anchor. In other shapes a later tile with a smaller y takes over:
            // (2, 5) followed by (3, 4) ends at (3, 4).
            if (x < parcel.x || y < parcel.y) {
                parcel.x = x;
                parcel.y = y;
            }
        }
    }
    for (std::size_t i = 0; i < tilesOf.size(); ++i) {
        // The side is the whole part of the root of the tile count: 9 tiles give 3, and 7 give 2.
        files.parcels.builddata[i].width = static_cast<std::int32_t>(std::sqrt(static_cast<double>(tilesOf[i])));
    }
    return files;
}

void CityMapEditor::Save() {
    if (!mGrids) return;
    try {
        // Collect only reads the grids, so after a failure the painted tiles are still there and
        // Save can be called again.
        Collect().Save(folder);
    } catch (const std::exception& error) {
        PrintError("The city map cannot be saved: {0}", error.what());
    }
}

void CityMapEditor::DrawOverlay() const {
    if (!mGrids) return;
    auto& shapes = engine::DebugShapes::OfThisFrame();
    const auto& toWorld = GetNode().LocalToWorld();
    const float span = static_cast<float>(kWidth) * _tileSize;
    // Runs up to and including kWidth, since closing the last column takes one line more than
    // there are columns.
    for (std::int32_t i = 0; i <= kWidth; ++i) {
        const float along = _tileSize * static_cast<float>(i);
        shapes.lines.push_back({engine::MultiplyPoint(toWorld, {_offset.x + along, _offset.y, _offset.z}),
                                engine::MultiplyPoint(toWorld, {_offset.x + along, _offset.y + span, _offset.z}),
                                engine::kWhite});
    }
    for (std::int32_t i = 0; i <= kWidth; ++i) {
        const float along = _tileSize * static_cast<float>(i);
        shapes.lines.push_back({engine::MultiplyPoint(toWorld, {_offset.x, _offset.y + along, _offset.z}),
                                engine::MultiplyPoint(toWorld, {_offset.x + span, _offset.y + along, _offset.z}),
                                kLineBlue});
    }
    // Boxes are a tenth of a tile deep, so they lie on the map as thin plates.
    const Vector3 size(_tileSize, _tileSize, _tileSize * 0.1F);
    const auto cube = [&](std::int32_t x, std::int32_t y, const engine::Color& color) {
        const Vector3 center(_tileSize * static_cast<float>(x) + _halfTileSize,
                             _tileSize * static_cast<float>(y) + _halfTileSize, _offset.z);
        // The box stays in the node's space, with half its size as extents, and carries the matrix
        // along, while the lines above are transformed point by point.
        shapes.boxes.push_back({.bounds = {center, size * 0.5F}, .color = color, .toWorld = toWorld});
    };
    const auto paint = [&](ToggleType layer, std::int32_t x, std::int32_t y, std::int32_t value) {
        const auto colors = BrushColors(layer);
        // Numbers are not limited when a file is loaded, so one without a colour is left undrawn
        // instead of being read past the end of the table.
        if (value >= 0 && value < std::ssize(colors)) cube(x, y, colors[static_cast<std::size_t>(value)]);
    };
    const bool unlocks = IsOn(_showGridToggle);
    const bool parcels = IsOn(_showLandParcelToggle);
    const bool heights = IsOn(_showGridHighToggle);
    for (std::int32_t x = 0; x < kWidth; ++x) {
        for (std::int32_t y = 0; y < kWidth; ++y) {
            const auto at = Grids::At(x, y);
            // Stops at 11, because 12 is the pick brush, which Paint never stores as a level.
            if (const auto level = mGrids->unlocks[at].level; unlocks && level >= 1 && level <= 11)
                paint(ToggleType::Grid, x, y, level);
            if (const auto sort = mGrids->parcels[at].sort; parcels && sort != 0)
                paint(ToggleType::LandParcel, x, y, sort);
            if (const auto high = mGrids->heights[at].high; heights && high != 0) paint(ToggleType::High, x, y, high);
        }
    }
    // Drawn whatever the toggles say, so the selected tile can be seen with every layer hidden.
    cube(_selected.x, _selected.y, engine::kWhite);
}

// Points into the editor's own grid, so the caller sees later painting through it and must not
// keep it longer than the editor. The same holds for the two getters below.
const Tile* CityMapEditor::GetTile(std::int32_t x, std::int32_t y) const {
    return mGrids && InMap(x, y) ? &mGrids->unlocks[Grids::At(x, y)] : nullptr;
}

const GridData* CityMapEditor::GetGridData(std::int32_t x, std::int32_t y) const {
    return mGrids && InMap(x, y) ? &mGrids->parcels[Grids::At(x, y)] : nullptr;
}

const GridHighData* CityMapEditor::GetGridHighData(std::int32_t x, std::int32_t y) const {
    return mGrids && InMap(x, y) ? &mGrids->heights[Grids::At(x, y)] : nullptr;
}

}  // namespace Game
