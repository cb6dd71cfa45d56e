#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "matchview/city/city_map_brushes.h"
#include "matchview/city/city_map_files.h"

namespace Game {

/// A tile's unlock level.
struct Tile {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t level = 0;
};

/// The land parcel that a tile belongs to, and its level.
struct GridData {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t sort = 0;
    std::int32_t level = 0;
};

/// A tile's height.
struct GridHighData {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t high = 0;
};

/// A developer's tool for painting the city map's 100 × 100 tiles: their unlock levels, the land parcels that they
/// belong to and their heights. It loads the three layers from the files of `folder` when it starts, paints where the
/// mouse holds its left button with the brush chosen on its palette, draws the layers over the scene among the debug
/// shapes, and saves them back. Zero means that nothing is painted. Main thread only.
class CityMapEditor : public engine::Component {
public:
    static constexpr std::int32_t CityLogicWidth = 100;
    static constexpr float CityRealWidth = 1.6692F;
    static constexpr float CityTileRealWidth = CityRealWidth / CityLogicWidth;

    static void Describe(runtime::TypeBuilder<CityMapEditor>& type);

    CityMapEditor();
    ~CityMapEditor() override;

    /// Writes the three layers. A failure is logged, and the files written before it stay.
    void Save();

    void OnSliderChange(float value);
    void OnGridToggleChange(bool isOn);
    void OnLandParcelToggleChange(bool isOn);
    void OnGridHighToggleChange(bool isOn);

    /// Chooses the brush that the button's name gives.
    void onClick(engine::Node& button);
    void OnLandParcelClick(engine::Node& button);

    /// Paints a square of the brush's size from the tile, its coordinates truncated towards zero.
    void ClickTile(engine::Vector2 tile);

    /// The tile under a point of the world; it may lie outside the map.
    [[nodiscard]] engine::Vector2Int WorldPostoCityGridPos(const engine::Vector3& point,
                                                           const engine::Node& pivot) const;

    /// Whether the pointer is over the interface.
    [[nodiscard]] static bool HitUI();

    /// Null outside the map, or before the editor has started.
    [[nodiscard]] const Tile* GetTile(std::int32_t x, std::int32_t y) const;
    [[nodiscard]] const GridData* GetGridData(std::int32_t x, std::int32_t y) const;
    [[nodiscard]] const GridHighData* GetGridHighData(std::int32_t x, std::int32_t y) const;

    /// Where the three files are.
    std::string folder = "Assets/Game/GameAsset/Config/GameConfig/Text/";

    /// The files of the unlock levels, the land parcels and the heights.
    [[nodiscard]] std::filesystem::path fileGridPath() const {
        return std::filesystem::path(folder) / CityMapUnBlocksData::kFile;
    }
    [[nodiscard]] std::filesystem::path fileLandPath() const {
        return std::filesystem::path(folder) / CityMapData::kFile;
    }
    [[nodiscard]] std::filesystem::path fileBuildHightPath() const {
        return std::filesystem::path(folder) / CityBuildHightData::kFile;
    }

    ToggleType _toggleType = ToggleType::Grid;
    /// The value painted; -1 until a brush is chosen.
    std::int32_t _brushType = 0;
    /// Tiles on each side of the square painted.
    std::int32_t _brushSize = 1;
    float _tileSize = 0.016692F;
    float _halfTileSize = 0.008346F;
    engine::Vector3 _offset;
    engine::Vector3 cityBasePosOffset{0, 0.007F, 0.007F};
    engine::Vector3 offsetPos;
    engine::Vector2Int _selected;
    bool _isInMap = false;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Node> gridPivot;
    /// The level that parcels are painted with.
    engine::Ref<engine::TextField> inputlevel;
    /// Cloned for each brush button: a button with an image, whose first child has the label.
    engine::Ref<engine::Node> brushButton;
    engine::Ref<engine::Node> container;
    engine::Ref<engine::Node> landParcelContainer;
    engine::Ref<engine::Node> gridHighContainer;
    engine::Ref<engine::Text> brushTxt;
    engine::Ref<engine::Text> landParcelTxt;
    engine::Ref<engine::Text> alertTxt;
    engine::Ref<engine::Toggle> _showGridToggle;
    engine::Ref<engine::Toggle> _showLandParcelToggle;
    engine::Ref<engine::Toggle> _showGridHighToggle;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    struct Grids;

    void InitUI();
    void GenerateMap();
    void Apply(const CityMapFiles& files);
    void MoveCamera() const;
    void DrawOverlay() const;
    void ShowPick(std::string text) const;
    /// False once the stroke must end.
    bool Paint(std::int32_t x, std::int32_t y, std::int32_t strokeX, std::int32_t strokeY);
    [[nodiscard]] CityMapFiles Collect();

    std::unique_ptr<Grids> mGrids;
};

}  // namespace Game
