/*
 * Answers questions about the camera's zoom from tuning fields: how large city buildings are
 * drawn, how high the camera may go, and which types of object and HUD show at a level. The two
 * visibility lists are strings that Find parses on first use into one cache each, which later
 * queries share. LODParamControl is the single holder of a LODCurve, taken from a clone of the
 * "LodParam" resource; Init has to succeed before that curve is available.
 */
#include "matchview/city/lod_curve.h"

#include <algorithm>

#include "core/utility/util_tool.h"
#include "engine/assets/resources.h"
#include "engine/scene/clone.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace Game {

void LODCurve::Describe(runtime::TypeBuilder<LODCurve>& type) {
    type.Base<engine::Component>()
        .Field("CITY_OFFSET", &LODCurve::CITY_OFFSET)
        .Field("m_Curve", &LODCurve::m_Curve)
        .Field("CITY_SCALE_MIN_DIS", &LODCurve::CITY_SCALE_MIN_DIS)
        .Field("CITY_SCALE_MAX_DIS", &LODCurve::CITY_SCALE_MAX_DIS)
        .Field("CITY_WALL_DISAPPEAR_DIS", &LODCurve::CITY_WALL_DISAPPEAR_DIS)
        .Field("MAX_BUILDING_SCALE", &LODCurve::MAX_BUILDING_SCALE)
        .Field("START_OFFSET_SCALE", &LODCurve::START_OFFSET_SCALE)
        .Field("END_OFFSET_SCALE", &LODCurve::END_OFFSET_SCALE)
        .Field("CITYBUILDING_CENTER", &LODCurve::CITYBUILDING_CENTER)
        .Field("DISTANCE_SHOW_AROUND", &LODCurve::DISTANCE_SHOW_AROUND)
        .Field("BIG_ASSET_BASE_SCALE", &LODCurve::BIG_ASSET_BASE_SCALE)
        .Field("LOD_SHOW_NORMAL", &LODCurve::LOD_SHOW_NORMAL)
        .Field("LOD_SHOW_SIMPLE", &LODCurve::LOD_SHOW_SIMPLE)
        .Field("WORLD_HIDE_LOD", &LODCurve::WORLD_HIDE_LOD)
        .Field("LOD_CAM_INFO_LIST", &LODCurve::LOD_CAM_INFO_LIST)
        .Field("DEFAULT_CITY_CAMERA_Y", &LODCurve::DEFAULT_CITY_CAMERA_Y)
        .Field("OPERATOR_FARWAY_CAMERA_Y", &LODCurve::OPERATOR_FARWAY_CAMERA_Y)
        .Field("INVITATION_STADIUM_CAMERA_Y", &LODCurve::INVITATION_STADIUM_CAMERA_Y)
        .Field("LOD_SHOW_OBJECT", &LODCurve::LOD_SHOW_OBJECT)
        .Field("LOD_SHOW_OBJECT_HUD", &LODCurve::LOD_SHOW_OBJECT_HUD);
}

// Up to the minimum distance the scale is 1; beyond it, the curve maps the share of the way to the
// maximum distance to a share of the extra scale. With distances 10 and 30, a largest scale of 3
// and a curve that gives 0.5 at 0.5, a camera at 20 gives 2. The two distances must differ, since
// their difference is the divisor.
float LODCurve::GetCityBuildingScale(float cameraZ) const {
    if (cameraZ <= CITY_SCALE_MIN_DIS) return 1;
    const float share = m_Curve.Evaluate((cameraZ - CITY_SCALE_MIN_DIS) / (CITY_SCALE_MAX_DIS - CITY_SCALE_MIN_DIS));
    return std::max(1.0F, engine::Lerp(1.0F, MAX_BUILDING_SCALE, share));
}

float LODCurve::GetMapYMaxMove() const {
    // The last entry supplies the limit, so the order of the list matters. An empty list passes
    // null to Require, because calling back() on an empty vector is undefined.
    return runtime::Require(LOD_CAM_INFO_LIST.empty() ? nullptr : &LOD_CAM_INFO_LIST.back(), "A zoom level").y;
}

// Null means that the list is blank or does not mention the level. An empty cache marks a list not
// yet parsed, so once levels are stored, later changes to the string have no effect. The result
// points into the cache and must not outlive it.
const std::set<std::int32_t>* LODCurve::Find(const std::string& list, Levels& levels, std::int32_t lod) {
    if (list.empty()) return nullptr;
    if (levels.empty()) {
        // Kept only once the whole list has been read, so that a list that fails keeps failing rather than giving
        // the levels read before the bad entry.
        Levels parsed;
        levels = std::move(Zorn::Core::UtilTool::GetStringsList(list, parsed));
    }
    const auto found = levels.find(lod);
    return found == levels.end() ? nullptr : &found->second;
}

const std::set<std::int32_t>* LODCurve::GetLodShowObj(std::int32_t lod) {
    return Find(LOD_SHOW_OBJECT, mShowObjects, lod);
}

// A level without an entry shows nothing, because a null set counts as not containing the type.
bool LODCurve::isShowObj(std::int32_t lod, std::int32_t type) {
    const auto* kinds = GetLodShowObj(lod);
    return kinds && kinds->contains(type);
}

// HUD types have a list and a cache of their own, so a level may be present here and absent for
// objects.
const std::set<std::int32_t>* LODCurve::GetLodShowHud(std::int32_t lod) {
    return Find(LOD_SHOW_OBJECT_HUD, mShowHuds, lod);
}

bool LODCurve::isShowHud(std::int32_t lod, std::int32_t type) {
    const auto* kinds = GetLodShowHud(lod);
    return kinds && kinds->contains(type);
}

LODParamControl& LODParamControl::GetInstance() {
    // Built on the first call and shared by all later ones; the language makes this initialisation
    // happen once even with several threads.
    static LODParamControl instance;
    return instance;
}

void LODParamControl::Init() {
    // Once a curve is held, further calls do nothing. A failed load leaves m_LodCurve empty, so a
    // later call tries again.
    if (m_LodCurve) return;
    const auto original = engine::Resources::Load<engine::Node>("LodParam");
    if (!original) return;
    const auto copy = engine::Instantiate(original.get());
    if (copy) m_LodCurve = copy->GetComponent<LODCurve>();
}

}  // namespace Game
