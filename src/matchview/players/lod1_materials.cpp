/*
 * Answers which material, shader and textures a body part uses. The names are compile-time
 * constants in kParts, while the texture rows are built at run time by InitBaseData into one array
 * on the heap. GetMatInfo finds the part's index in kParts and takes the table at the same index,
 * so the two orders must agree. It hands out a pointer into that array, which nothing here
 * replaces once it is built.
 */
#include "matchview/players/lod1_materials.h"

#include <array>
#include <memory>

namespace Game {
namespace {

struct PartMaterial {
    std::string_view part;
    std::string_view materialName;
    std::string_view shaderName;
};

using M = DreyPlayerLod1MatData;

// A material name does not identify a part: shorts, bodyskinlod, bodyshoelod and bodysocklod share
// one, and eyeslod and headlod another. The part name and the shader tell them apart.
constexpr std::array<PartMaterial, 8> kParts = {{
    {"jersey", M::LOD1_JERSEY_MAT_NAME, "ZornTech/jersey"},
    {"shorts", M::LOD1_SHORTS_MAT_NAME, "ZornTech/shorts"},
    {"bodyskinlod", M::LOD1_BODY_SKINLOD_MAT_NAME, "ZornTech/arms"},
    {"bodyshoelod", M::LOD1_BODY_SHOELOD_MAT_NAME, "ZornTech/bodyshoelod"},
    {"bodysocklod", M::LOD1_BODY_SOCKLOD_MAT_NAME, "ZornTech/bodysocklod"},
    {"eyeslod", M::LOD1_EYESLOD_MAT_NAME, "ZornTech/eyeslod"},
    {"headlod", M::LOD1_HEADLOD_MAT_NAME, "ZornTech/headlod"},
    {"hairlod", M::LOD1_HAIRLOD_MAT_NAME, "ZornTech/hairlod"},
}};

/// In the order of kParts.
using Tables = std::array<Lod1TextureTable, kParts.size()>;

// Null until InitBaseData fills it through the returned reference; by that null GetMatInfo tells
// that there are no tables yet.
std::unique_ptr<Tables>& TheTables() {
    static std::unique_ptr<Tables> tables;
    return tables;
}

// Only its place in the list ties a table to its part. A swapped pair still compiles and gives two
// parts each other's textures, and a table left out leaves the last one empty. Each table holds
// its own copy of the envDiffuseTexture row, so a change to it has to be made eight times.
Tables Build() {
    return Tables{{
        // jersey
        {{"wrinkleMap", "jersey_nm", "jerseybnm"},
         {"diffuseTexture", "jersey_cm", "jerseytex"},
         {"badgeMap", "number_none", "cresttex"},
         {"coeffMap", "jersey_coeff", "jerseytex"},
         {"occlusionMap", "jersey_am", "jerseyam"},
         {"envDiffuseTexture", "envd_1", "charcmn"},
         {"weavePatternNormalMap", "kit_weave", "cmnweave"},
         {"dirtMapArray", "jersey_dk", "jerseydk"},
         {"dirtMaskTexture", "jersey_dr", "jerseydk"},
         {"jerseyNumberShirt_Tens", "numbers_1", "kitnumbers"},
         {"jerseyNumberShirt_Units", "numbers_9", "kitnumbers"},
         {"badge_center", "number_none", "cresttex"},
         {"badge_right_short_sleeve", "number_none", "cresttex"},
         {"badge_left_short_sleeve", "number_none", "cresttex"},
         {"jersey_decalBounds", "crest_cm", "cresttex"}},
        // shorts
        {{"wrinkleMap", "shorts_nm", "shortsbnm"},
         {"diffuseTexture", "shorts_cm", "shortstex"},
         {"coeffMap", "shorts_coeff", "shortstex"},
         {"occlusionMap", "shorts_am", "shortsam"},
         {"envDiffuseTexture", "envd_1", "charcmn"},
         {"weavePatternNormalMap", "kit_weave", "cmnweave"},
         {"jerseyNumberShorts_Tens", "numbers_1", "shortsnumbers"},
         {"jerseyNumberShorts_Units", "numbers_9", "shortsnumbers"},
         {"dirtMapArray", "shorts_dk", "shortsdk"},
         {"dirtMaskTexture", "shorts_dr", "shortsdk"},
         {"shorts_decalBounds", "crest_cm", "cresttex"},
         {"tex_decalmap", "number_none", "cresttex"}},
        // bodyskinlod
        {{"diffuseTexture", "body_cm", "skintex"},
         {"envDiffuseTexture", "envd_1", "charcmn"},
         {"normalMap", "body_nm", "bodycmn"},
         {"coeffMap", "body_coeff", "bodycmn"},
         {"dirtMapArray", "body_dk", "bodydk"},
         {"dirtMaskTexture", "body_dr", "bodydk"}},
        // bodyshoelod
        {{"diffuseTexture", "shoe_cm", "shoetex"},
         {"normalMap", "shoe_nm", "shoetex"},
         {"coeffMap", "shoe_coeff", "shoetex"},
         {"envDiffuseTexture", "envd_1", "charcmn"}},
        // bodysocklod
        {{"diffuseTexture", "socks_cm", "sockstex"},
         {"coeffMap", "socks_coeff", "sockstex"},
         {"occlusionMap", "socks_am", "socksam"},
         {"envDiffuseTexture", "envd_1", "charcmn"},
         {"weavePatternNormalMap", "kit_weave", "cmnweave"},
         {"wrinkleMap", "socks_nm", "socksbnm"},
         {"dirtMapArray", "socks_dk", "socksdk"},
         {"dirtMaskTexture", "socks_dr", "socksdk"}},
        // eyeslod
        {{"diffuseTexture", "eyes_", "eyetex"},
         {"coeffMap", "eye_coeff", "headcmn"},
         {"envDiffuseTexture", "envd_1", "charcmn"}},
        // headlod
        {{"diffuseTexture", "head_cm", "facetex"},
         {"normalMap", "head_nm", "facenormal"},
         {"coeffMap", "head_coeff", "headcmn"},
         {"envDiffuseTexture", "envd_1", "charcmn"}},
        // hairlod
        {{"diffuseTexture", "hair_cm", "hairtex"},
         {"coeffMap", "hair_coeff", "hairtex"},
         {"envDiffuseTexture", "envd_1", "charcmn"}},
    }};
}

}  // namespace

// A rebuild would free the array that earlier GetMatInfo results point into, so the first one is
// kept.
void DreyPlayerLod1MatData::InitBaseData() {
    auto& tables = TheTables();
    if (!tables) tables = std::make_unique<Tables>(Build());
}

// For example, "headlod" is index 6 and gets "head_material", "ZornTech/headlod" and the seventh
// table, with four rows. Before InitBaseData the two names come back all the same, so a caller has
// to test the table pointer itself.
Lod1MaterialInfo DreyPlayerLod1MatData::GetMatInfo(std::string_view partName) {
    const auto& tables = TheTables();
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const auto& [part, materialName, shaderName] = kParts[i];
        if (part == partName)
            return {std::string(materialName), std::string(shaderName), tables ? &(*tables)[i] : nullptr};
    }
    return {};
}

}  // namespace Game
