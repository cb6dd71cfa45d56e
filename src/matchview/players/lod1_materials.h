#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// One texture of a part's material: the shader property without its leading underscore, the texture's default
/// name, and the kind under which downloaded textures of it are grouped.
struct Lod1TextureRow {
    std::string slot;
    std::string source;
    std::string type;
};

using Lod1TextureTable = std::vector<Lod1TextureRow>;

/// What a part's material is: its name, its shader and its textures, in the order in which they are set.
struct Lod1MaterialInfo {
    std::string materialName;
    std::string shaderName;
    const Lod1TextureTable* textures = nullptr;
};

/// The materials of the eight body parts of a player model. The tables exist once the gameplay module has called
/// InitBaseData; until then no part has a material. Main thread only.
class DreyPlayerLod1MatData {
public:
    DreyPlayerLod1MatData() = delete;

    static constexpr std::string_view LOD1_JERSEY_MAT_NAME = "jersey_material";
    static constexpr std::string_view LOD1_SHORTS_MAT_NAME = "body_material";
    static constexpr std::string_view LOD1_BODY_SKINLOD_MAT_NAME = "body_material";
    static constexpr std::string_view LOD1_BODY_SHOELOD_MAT_NAME = "body_material";
    static constexpr std::string_view LOD1_BODY_SOCKLOD_MAT_NAME = "body_material";
    static constexpr std::string_view LOD1_EYESLOD_MAT_NAME = "head_material";
    static constexpr std::string_view LOD1_HEADLOD_MAT_NAME = "head_material";
    static constexpr std::string_view LOD1_HAIRLOD_MAT_NAME = "hair_material";

    /// Builds the tables once; a second call keeps them.
    static void InitBaseData();

    /// The part's material, by its exact name; the names are empty for any other part, and the table is null before
    /// InitBaseData.
    [[nodiscard]] static Lod1MaterialInfo GetMatInfo(std::string_view partName);
};

}  // namespace Game
