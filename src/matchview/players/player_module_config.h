#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

/// How one player looks: kit, sleeves, skin, head, hair, eyes, and the number and name on the shirt. The gameplay
/// module makes and owns these; the match viewer and the mail pre-load only read them, and derive from them the
/// model directories to fetch.
struct DreyPlayerModuleExConfig {
    /// A negative id is refused by the viewer; the pre-load takes only ids above 0.
    std::int32_t PlayerId = 0;
    /// The first number of the kit directory.
    std::int32_t TeamId = 0;
    /// Absent or empty writes nothing on the shirt.
    std::optional<std::string> PlayerJerseyName;
    std::optional<std::string> TeamName;
    /// The kit variant; zero is the home kit, any other the away kit's numbers.
    std::int32_t TeamKitTypeTechId = 0;
    /// 1 gives the other jersey mesh.
    std::int32_t JerseySleeveLengthCode = 0;
    std::int32_t SkinTypeCode = 0;
    std::int32_t HeadAssetId = 0;
    /// Above 0 selects a hair style; otherwise the player has no hair part.
    std::int32_t HairTypeCode = 0;
    /// An index into the builder's hair colours; outside them the hair is black.
    std::int32_t HairColorCode = 0;
    std::int32_t EyeColorCode = 0;
    std::int32_t Pos = 0;
    /// Negative means no number.
    std::int32_t Num = 0;
    float Scale = 1.0F;
    /// Takes the kit variant as it is, for the viewer only.
    bool IsDcl = false;

    /// The fields that name the directories and the shirt, in the order of the record.
    [[nodiscard]] std::string ToString() const;

    /// The kit variant that the match viewer uses: the code itself for a club with its own kits, else 2 or 0.
    [[nodiscard]] std::int32_t ViewerKitVariant() const;
    /// The pre-load's kit variant, which ignores IsDcl.
    [[nodiscard]] std::int32_t PreLoadKitVariant() const { return TeamKitTypeTechId == 2 ? 2 : 0; }
};

/// The model directories that a record names.
namespace PlayerDirectories {
[[nodiscard]] std::string Kit(std::int32_t teamId, std::int32_t variant);
[[nodiscard]] std::string Face(std::int32_t headAssetId);
[[nodiscard]] std::string HairTextures(std::int32_t hairTypeCode);
[[nodiscard]] std::string HairMesh(std::int32_t hairTypeCode);
[[nodiscard]] std::string Skin(std::int32_t skinTypeCode);
[[nodiscard]] std::string Eyes(std::int32_t eyeColorCode);
[[nodiscard]] std::string Jersey(std::int32_t sleeveLengthCode);
}  // namespace PlayerDirectories

}  // namespace Game
