#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/animation/curve.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "matchview/city/map_camera_util.h"

namespace Game {

/// The city map's levels of detail: how buildings grow as the camera rises, the camera of each zoom level, and which
/// kinds of objects and labels each level shows. The fields without a use here are the gameplay scripts'. Main thread
/// only.
class LODCurve : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<LODCurve>& type);

    /// A building's scale for a camera at height `cameraZ`: 1 up to CITY_SCALE_MIN_DIS, then up along the curve to
    /// MAX_BUILDING_SCALE at CITY_SCALE_MAX_DIS.
    [[nodiscard]] float GetCityBuildingScale(float cameraZ) const;

    /// The height of the last zoom level's camera.
    [[nodiscard]] float GetMapYMaxMove() const;

    /// The kinds that the level shows; null when the list is empty or has no group for the level. The lists are
    /// groups separated by ";" of numbers separated by ",", group n for level n. A list that holds anything but whole
    /// numbers throws FormatError.
    [[nodiscard]] const std::set<std::int32_t>* GetLodShowObj(std::int32_t lod);
    [[nodiscard]] bool isShowObj(std::int32_t lod, std::int32_t type);
    [[nodiscard]] const std::set<std::int32_t>* GetLodShowHud(std::int32_t lod);
    [[nodiscard]] bool isShowHud(std::int32_t lod, std::int32_t type);

    engine::Vector3 CITY_OFFSET{0, 0.17F, 0.007F};
    engine::AnimationCurve m_Curve;
    float CITY_SCALE_MIN_DIS = 2;
    float CITY_SCALE_MAX_DIS = 10;
    float CITY_WALL_DISAPPEAR_DIS = 10;
    float MAX_BUILDING_SCALE = 5;
    float START_OFFSET_SCALE = 2;
    float END_OFFSET_SCALE = 5;
    engine::Vector3 CITYBUILDING_CENTER{0.5F, 0.5F, 0};
    float DISTANCE_SHOW_AROUND = 15;
    float BIG_ASSET_BASE_SCALE = 0.35F;
    std::int32_t LOD_SHOW_NORMAL = 1;
    std::int32_t LOD_SHOW_SIMPLE = 3;
    std::int32_t WORLD_HIDE_LOD = 4;
    std::vector<MapCameraInfo> LOD_CAM_INFO_LIST = std::vector<MapCameraInfo>(7);
    float DEFAULT_CITY_CAMERA_Y = 30;
    float OPERATOR_FARWAY_CAMERA_Y = 30;
    float INVITATION_STADIUM_CAMERA_Y = 90;
    std::string LOD_SHOW_OBJECT;
    std::string LOD_SHOW_OBJECT_HUD;

private:
    using Levels = std::map<std::int32_t, std::set<std::int32_t>>;

    static const std::set<std::int32_t>* Find(const std::string& list, Levels& levels, std::int32_t lod);

    Levels mShowObjects;
    Levels mShowHuds;
};

/// Holds the map's level-of-detail parameters, made from the package resource "LodParam". Main thread only.
class LODParamControl {
public:
    static LODParamControl& GetInstance();

    /// Loads the parameters unless they are held already; without the resource none are held.
    void Init();

    /// Null until Init has found them.
    [[nodiscard]] LODCurve* LodParam() const { return m_LodCurve.Get(); }

private:
    engine::Ref<LODCurve> m_LodCurve;
};

}  // namespace Game
