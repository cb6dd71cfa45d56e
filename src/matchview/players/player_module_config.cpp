/*
 * Turns a player's look into text: a one-line dump of the record, and the relative directory paths
 * that its codes select.
 */
#include "matchview/players/player_module_config.h"

#include "runtime/format.h"

namespace Game {

// An absent name prints like an empty one; Pos, Num, Scale and IsDcl are left out.
std::string DreyPlayerModuleExConfig::ToString() const {
    return runtime::Format(
        "{{ PlayerId:{0},TeamId:{1},PlayerJerseyName:{2},TeamName:{3},TeamKitTypeTechId:{4},JerseySleeveLengthCode:{5},"
        "SkinTypeCode:{6},HeadAssetId:{7},HairTypeCode:{8},HairColorCode:{9},EyeColorCode:{10},}}",
        PlayerId, TeamId, PlayerJerseyName.value_or(""), TeamName.value_or(""), TeamKitTypeTechId,
        JerseySleeveLengthCode, SkinTypeCode, HeadAssetId, HairTypeCode, HairColorCode, EyeColorCode);
}

// With IsDcl, code 1 stays 1; without it, 1 becomes 0 and only 2 survives.
std::int32_t DreyPlayerModuleExConfig::ViewerKitVariant() const {
    return IsDcl ? TeamKitTypeTechId : PreLoadKitVariant();
}

namespace PlayerDirectories {

std::string Kit(std::int32_t teamId, std::int32_t variant) {
    return runtime::Format("kit/kit_{0}_{1}_0.mdq", teamId, variant);
}

std::string Face(std::int32_t headAssetId) {
    return runtime::Format("faces/face_{0}_0_0_0_0_0_0_0_0_textures.mdq", headAssetId);
}

// Neither hair path checks its code, so callers must skip codes of 0 or less, which mean no hair.
std::string HairTextures(std::int32_t hairTypeCode) {
    return runtime::Format("hair/hair_{0}_1_0_textures.mdq", hairTypeCode);
}

std::string HairMesh(std::int32_t hairTypeCode) { return runtime::Format("hairlod/hairlod_{0}_1_0.mdq", hairTypeCode); }

std::string Skin(std::int32_t skinTypeCode) {
    return runtime::Format("body/skin_{0}_{1}_textures.mdq", skinTypeCode, 0);
}

std::string Eyes(std::int32_t eyeColorCode) { return runtime::Format("heads/eyes_{0}_1_textures.mdq", eyeColorCode); }

// Any code but 1 falls back to 0: code 2 gives body/jersey_3_0_0_1_0.mdq, code 1 gives
// body/jersey_3_1_0_1_0.mdq.
std::string Jersey(std::int32_t sleeveLengthCode) {
    return runtime::Format("body/jersey_3_{0}_0_1_{1}.mdq", sleeveLengthCode == 1 ? 1 : 0, 0);
}

}  // namespace PlayerDirectories
}  // namespace Game
