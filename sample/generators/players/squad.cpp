/*
 * Decides how the sample's players and referees look and writes the model directories and pictures
 * for those looks. MakeSquad hands out codes for kit, skin, face, hair and eyes, and the two
 * writers produce files for the same code ranges, so both sides rest on the constants below.
 * WriteServerModels covers what varies by team, face and hair style; WritePackagedModels covers
 * body meshes, skins, eyes, shared textures and fallbacks. Store directories go through
 * ModelWriter, while the loose pictures are plain PNGs.
 */
#include "squad.h"

#include "footballer.h"
#include "runtime/files.h"

namespace ZornSample {
namespace {

using engine::Color;
using Game::PlayerDirectories::Eyes;
using Game::PlayerDirectories::Face;
using Game::PlayerDirectories::HairMesh;
using Game::PlayerDirectories::HairTextures;
using Game::PlayerDirectories::Kit;
using Game::PlayerDirectories::Skin;

// The position in this array is the side in MakeSquad: team 3 is side 0 and team 7 is side 1.
constexpr int kTeams[] = {3, 7};
constexpr int kRefereeTeam = 9;
// No server directory is written for this kit number, so it must stay apart from the 0 and 2 that
// WriteServerModels uses.
constexpr int kGoalkeeperKit = 5;
// These counts bound both the codes that MakeSquad picks and the loops that write the files. A
// higher kSkins or kEyes also needs a new entry in its colour array below, since missing entries
// would be filled in without an error.
constexpr int kFaces = 6;
constexpr int kHairStyles = 4;
constexpr int kSkins = 4;
constexpr int kEyes = 4;

const Color kSkinTones[kSkins] = {
    {0.96F, 0.80F, 0.69F, 1}, {0.86F, 0.66F, 0.50F, 1}, {0.63F, 0.45F, 0.32F, 1}, {0.40F, 0.27F, 0.19F, 1}};
const Color kIrises[kEyes] = {
    {0.25F, 0.45F, 0.75F, 1}, {0.35F, 0.22F, 0.1F, 1}, {0.3F, 0.5F, 0.3F, 1}, {0.15F, 0.1F, 0.05F, 1}};

// Indexed by a player's place: entries 0 to 10 belong to side 0 and 11 to 21 to side 1, with the
// goalkeeper first in each group.
const char* const kNames[] = {"KOVAC",    "SILVA",  "BRANDT",  "OKAFOR", "LINDQVIST", "MORENO", "DUPONT",
                              "NAKAMURA", "WEBER",  "ROSSI",   "HALE",   "IBRAHIM",   "PETROV", "COSTA",
                              "MILLER",   "TANAKA", "FISCHER", "DIAZ",   "NOVAK",     "OWUSU",  "BERG",
                              "RUIZ",     "REF",    "REF",     "REF"};

/// Each team's home and away kit, and the referees'.
KitArt::Kit KitOf(int team, int variant) {
    // The referees have one kit, whatever the variant.
    if (team == kRefereeTeam)
        return {{0.1F, 0.1F, 0.1F, 1}, {0.9F, 0.8F, 0.1F, 1}, {0.1F, 0.1F, 0.1F, 1}, {0.1F, 0.1F, 0.1F, 1}, 0};
    if (team == kTeams[0]) {
        // Variant 0 is the home kit and any other value the away kit, which the callers ask for as
        // 2. The colours stand in the order shirt, trim, shorts, socks, followed by the pattern.
        return variant == 0
                   ? KitArt::Kit{{0.78F, 0.08F, 0.1F, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0.78F, 0.08F, 0.1F, 1}, 1}
                   : KitArt::Kit{{0.95F, 0.95F, 0.95F, 1},
                                 {0.78F, 0.08F, 0.1F, 1},
                                 {0.15F, 0.15F, 0.2F, 1},
                                 {0.95F, 0.95F, 0.95F, 1},
                                 4};
    }
    // Every team that is neither the referees' nor the first in kTeams ends here, so a third team
    // would share these kits until it gets a branch of its own.
    return variant == 0 ? KitArt::Kit{{0.1F, 0.28F, 0.7F, 1},
                                      {0.95F, 0.8F, 0.15F, 1},
                                      {0.1F, 0.28F, 0.7F, 1},
                                      {0.95F, 0.8F, 0.15F, 1},
                                      2}
                        : KitArt::Kit{{0.95F, 0.8F, 0.15F, 1},
                                      {0.1F, 0.28F, 0.7F, 1},
                                      {0.1F, 0.28F, 0.7F, 1},
                                      {0.95F, 0.8F, 0.15F, 1},
                                      3};
}

/// Coefficients at the shaders' own default, which every part's material asks for.
const Color kCoefficients{0.5F, 0.5F, 0.5F, 1};

void Write(const std::filesystem::path& root, const ModelDirectory& directory) { WriteDirectory(root, directory); }

/// The textures that all players share, in the directories of the package that the jobs look for them in.
void WriteSharedTextures(const std::filesystem::path& baseRes, const ModelWriter& writer) {
    using Images = std::vector<std::pair<std::string, engine::Bitmap>>;
    const auto normal = KitArt::FlatNormal();
    const auto occlusion = KitArt::Flat({1, 1, 1, 1});
    const auto coefficients = KitArt::Flat(kCoefficients);
    const auto clean = KitArt::Flat({0, 0, 0, 1});
    // Makes the pair of pictures for a part's dirt: for "jersey", the mud as "jersey_dk" and a
    // black mask as "jersey_dr", which keeps the mud from showing. The seed gives each part its
    // own mud.
    const auto dirt = [&](const std::string& part, std::uint32_t seed) {
        return Images{{part + "_dk", KitArt::Mud(seed)}, {part + "_dr", clean}};
    };
    // Each entry is a directory below `baseRes` and the pictures in it. The names are what the
    // files are found by, so they have to match the reader's to the letter.
    const std::pair<std::string, Images> directories[] = {
        {"charactercmn/charactercmn_0.mdq", {{"envd_1", KitArt::Environment()}}},
        {"body/body_common_0_textures.mdq", {{"body_nm", normal}, {"body_coeff", coefficients}}},
        // The head's common textures serve its normal map and both coefficient maps of the head and the eyes.
        {"heads/head_common_0_textures.mdq",
         {{"head_nm", normal}, {"head_coeff", coefficients}, {"eye_coeff", coefficients}}},
        {"kitcmn/jersey_0_0_0_textures.mdq", {{"jersey_am", occlusion}}},
        {"kitcmn/shorts_0_0_0_textures.mdq", {{"shorts_am", occlusion}}},
        {"kitcmn/socks_0_0_0_textures.mdq", {{"socks_am", occlusion}}},
        {"kitcmn/jersey_1_0_0_bnm.mdq", {{"jersey_nm", normal}}},
        {"kitcmn/shorts_0_bnm.mdq", {{"shorts_nm", normal}}},
        {"kitcmn/socks_0_bnm.mdq", {{"socks_nm", normal}}},
        {"kitcmn/kitweave.mdq", {{"kit_weave", KitArt::Weave()}}},
        {"body/body_dk.mdq", dirt("body", 1)},
        {"kitcmn/jersey_dk.mdq", dirt("jersey", 2)},
        {"kitcmn/shorts_0_dk.mdq", dirt("shorts", 3)},
        {"kitcmn/socks_dk.mdq", dirt("socks", 4)},
        {"shoe/shoe_dk.mdq", dirt("shoe", 5)},
        {"badge/badge_0_0_0_0_0.mdq", {{"badge_cm", KitArt::Crest({0.1F, 0.2F, 0.55F, 1}, 11)}}},
        {"armband/armband_0_0.mdq", {{"armband_cm", KitArt::Plain({0.95F, 0.8F, 0.1F, 1}, {1, 1, 1, 1}, 16)}}},
        {"badge/badge_bake_mask.mdq", {{"badge_bake_mask", KitArt::BadgeMask()}}},
    };
    for (const auto& [name, images] : directories) Write(baseRes, writer.TextureDirectory(name, images));
}

// For pictures outside the store's directories: no listing, no string table and no scrambling.
void WritePng(const std::filesystem::path& file, const engine::Bitmap& bitmap) {
    std::filesystem::create_directories(file.parent_path());
    runtime::ReplaceFile(file, engine::EncodePng(bitmap));
}

}  // namespace

// Makes 25 entries: eleven players for each side, then three referees. The same seed gives the
// same squad, since nothing else feeds the choices.
std::vector<SquadPlayer> MakeSquad(std::uint32_t seed) {
    std::vector<SquadPlayer> squad;
    // Gives a number from 0 to `count` - 1 that depends only on the seed, the place and the salt;
    // the salt keeps a player's traits apart. With seed 1, place 0, salt 2 and four skins, 7919 +
    // 262 = 8181, which leaves 1. The sum is unsigned, so a large seed wraps round harmlessly, but
    // `count` must not be 0.
    const auto pick = [&](int index, int salt, int count) {
        return static_cast<std::int32_t>((seed * 7919U + static_cast<std::uint32_t>(index * 31 + salt * 131)) %
                                         static_cast<std::uint32_t>(count));
    };
    for (int side = 0; side < 2; ++side) {
        for (int index = 0; index < 11; ++index) {
            const int place = side * 11 + index;
            // The ids that the sample match's frames give the players: below 100, as a show id needs them.
            const std::int32_t playerId = place + 1;
            Game::DreyPlayerModuleExConfig look;
            look.PlayerId = playerId;
            look.TeamId = kTeams[side];
            look.PlayerJerseyName = kNames[place];
            // Side 0 plays in its home kit and side 1 in its away kit; WriteServerModels writes
            // both variants for both teams.
            look.TeamKitTypeTechId = side == 0 ? 0 : 2;
            // Comes after the line that sets the side's kit, because it overrides it.
            if (index == 0) {
                // The goalkeepers' kits are not on the server: they get the package's.
                look.TeamKitTypeTechId = kGoalkeeperKit;
                look.IsDcl = true;
            }
            // One place in three gets code 1, as neighbouring places differ by 31, which is 1
            // modulo 3. With seed 1 these are places 2, 5, 8 and so on.
            look.JerseySleeveLengthCode = pick(place, 1, 3) == 0 ? 1 : 0;
            look.SkinTypeCode = pick(place, 2, kSkins);
            look.HeadAssetId = pick(place, 3, kFaces);
            // One more than the number of styles, because code 0 is possible too: it has no hair
            // files, and styles 1 to 4 do.
            look.HairTypeCode = pick(place, 4, kHairStyles + 1);
            look.HairColorCode = pick(place, 5, 14);
            look.EyeColorCode = pick(place, 6, kEyes);
            // The goalkeeper wears 1 and the next nine wear 2 to 10. The last wears 23 instead of
            // 11, so that a number with two different digits occurs as well.
            look.Num = index == 0 ? 1 : index == 10 ? 23 : index + 1;
            // The id joins player, side and index: side 1, index 2 is player 14 and gets 14102.
            // The highest is 22110, well below the referees' ids.
            squad.push_back({playerId * 1000 + side * 100 + index, look});
        }
    }
    for (int referee = 0; referee < 3; ++referee) {
        Game::DreyPlayerModuleExConfig look;
        // 90 to 92 stay clear of the players' 1 to 22 and still below 100.
        look.PlayerId = 90 + referee;
        look.TeamId = kRefereeTeam;
        look.PlayerJerseyName = "";
        // Referees count on from place 22, so their picks continue the players' sequence.
        look.SkinTypeCode = pick(22 + referee, 2, kSkins);
        look.HeadAssetId = pick(22 + referee, 3, kFaces);
        look.HairTypeCode = referee == 0 ? 0 : 1;
        look.EyeColorCode = referee % kEyes;
        // Outside the range of real shirt numbers, which start at 1.
        look.Num = -1;
        squad.push_back({100022 + referee, look});
    }
    return squad;
}

// The seed changes only the faces and the strands of hair here. Kits are the same on every run,
// because a crest takes its team's number as its seed.
void WriteServerModels(const std::filesystem::path& root, const std::string& key, std::uint32_t seed) {
    const ModelWriter writer(key);
    // Five kits in all: the referees' single one, then variants 0 and 2 for each team. These are
    // the numbers that MakeSquad stores, so a new variant there needs a directory here.
    std::vector<std::pair<int, int>> kits = {{kRefereeTeam, 0}};
    for (const int team : kTeams) {
        kits.emplace_back(team, 0);
        kits.emplace_back(team, 2);
    }
    for (const auto& [team, variant] : kits) {
        const auto kit = KitOf(team, variant);
        Write(root, writer.TextureDirectory(Kit(team, variant), {{"jersey_cm", KitArt::Shirt(kit)},
                                                                 {"shorts_cm", KitArt::Plain(kit.shorts, kit.trim)},
                                                                 {"socks_cm", KitArt::Plain(kit.socks, kit.trim)},
                                                                 {"crest_cm", KitArt::Crest(kit.trim, team)},
                                                                 {"jersey_coeff", KitArt::Flat(kCoefficients)},
                                                                 {"shorts_coeff", KitArt::Flat(kCoefficients)},
                                                                 {"socks_coeff", KitArt::Flat(kCoefficients)}}));
    }
    for (int face = 0; face < kFaces; ++face) {
        // A face's own skin tone, near that of the body skins.
        const auto tone = kSkinTones[face % kSkins];
        Write(root, writer.TextureDirectory(Face(face), {{"head_cm", KitArt::Face(tone, seed + face)}}));
    }
    // Starts at 1, since code 0 stands for no style in these files.
    for (int style = 1; style <= kHairStyles; ++style) {
        Write(root, writer.TextureDirectory(HairTextures(style), {{"hair_cm", KitArt::Strands(seed + style)},
                                                                  {"hair_coeff", KitArt::Flat(kCoefficients)}}));
        Write(root, writer.MeshDirectory(HairMesh(style), "hairlod", {Footballer::Hair(style)}));
    }
}

// Takes no seed, so the package comes out the same on every run.
void WritePackagedModels(const std::filesystem::path& root, const std::string& key) {
    const ModelWriter writer(key);
    const auto baseRes = root / "Model/PlayMatch/Player_Default/BaseRes";
    // The two jerseys differ in the second number of the name: 0 has short sleeves and 1 long
    // ones. The part name given to MeshDirectory decides how the texture coordinates are turned,
    // so it has to suit the mesh.
    Write(baseRes, writer.MeshDirectory("body/jersey_3_0_0_1_0.mdq", "jersey", {Footballer::Jersey(false)}));
    Write(baseRes, writer.MeshDirectory("body/jersey_3_1_0_1_0.mdq", "jersey", {Footballer::Jersey(true)}));
    Write(baseRes, writer.MeshDirectory("body/shorts_3_0_0.mdq", "shorts", {Footballer::Shorts()}));
    Write(baseRes, writer.MeshDirectory("body/body_3_0_0_0.mdq", "bodyskinlod", {Footballer::Skin()}));
    Write(baseRes, writer.MeshDirectory("body/shoes_3_0_0.mdq", "bodyshoelod", {Footballer::Shoes()}));
    Write(baseRes, writer.MeshDirectory("body/socks_3_0_0.mdq", "bodysocklod", {Footballer::Socks()}));
    // The head's file holds the head, then the eyes.
    Write(baseRes, writer.MeshDirectory("body/head_3_0.mdq", "headlod", {Footballer::Head(), Footballer::Eyes()}));
    for (int skin = 0; skin < kSkins; ++skin)
        Write(baseRes, writer.TextureDirectory(Skin(skin), {{"body_cm", KitArt::SkinTone(kSkinTones[skin])}}));
    // The eye code is in the picture's name as well as the directory's: code 2 holds "eyes_2_cm".
    for (int eyes = 0; eyes < kEyes; ++eyes) {
        Write(baseRes, writer.TextureDirectory(
                           Eyes(eyes), {{"eyes_" + std::to_string(eyes) + "_cm", KitArt::Iris(kIrises[eyes])}}));
    }
    WriteSharedTextures(baseRes, writer);

    // What a player whose part is missing everywhere wears.
    const auto parts = root / "Model/PlayMatch/Player_Default/Parts";
    // Two plain fallbacks, a short-sleeved jersey and hair style 1, in directories named by part
    // alone rather than by codes.
    Write(parts, writer.MeshDirectory("jersey", "jersey", {Footballer::Jersey(false)}));
    Write(parts, writer.MeshDirectory("hairlod", "hairlod", {Footballer::Hair(1)}));

    const auto tex = root / "Model/PlayMatch/Player_Default/Tex";
    const struct {
        const char* folder;
        Color fill;
        Color edge;
    } numberSets[] = {{"kit_home", {1, 1, 1, 1}, {0.1F, 0.1F, 0.1F, 1}},
                      {"kit_away", {0.1F, 0.1F, 0.15F, 1}, {1, 1, 1, 1}}};
    // Each digit is drawn once and saved twice, for jersey and shorts, which makes 20 files in
    // each folder. Home digits are white with a dark edge, away digits dark with a white one.
    for (const auto& [folder, fill, edge] : numberSets) {
        for (int digit = 0; digit < 10; ++digit) {
            const auto picture = KitArt::Digit(digit, fill, edge);
            WritePng(tex / folder / ("jersey_number_" + std::to_string(digit) + ".png"), picture);
            WritePng(tex / folder / ("short_number_" + std::to_string(digit) + ".png"), picture);
        }
    }
    WritePng(tex / "number_none.png", engine::Bitmap(4, 4));
    // The last iris, the same picture that the directory for eye code 3 holds.
    WritePng(tex / "eyes_3_cm.png", KitArt::Iris(kIrises[3]));
    // No directory carries the shoes' textures: the package's are all that they wear.
    WritePng(tex / "shoe_cm.png", KitArt::Plain({0.08F, 0.08F, 0.08F, 1}, {0.9F, 0.9F, 0.9F, 1}));
    WritePng(tex / "shoe_nm.png", KitArt::FlatNormal());
    WritePng(tex / "shoe_coeff.png", KitArt::Flat(kCoefficients));
    // The coefficients of a kit or hair style whose own did not come, such as the goalkeepers' kits.
    for (const auto* part : {"jersey", "shorts", "socks", "hair"})
        WritePng(tex / (std::string(part) + "_coeff.png"), KitArt::Flat(kCoefficients));
    const KitArt::Kit goalkeeper{
        {0.15F, 0.75F, 0.3F, 1}, {0.05F, 0.05F, 0.05F, 1}, {0.05F, 0.05F, 0.05F, 1}, {0.15F, 0.75F, 0.3F, 1}, 0};
    // One grey kit stands in for both the home and the away folder, so a team whose own kit did
    // not come shows no team colours.
    const KitArt::Kit neutral{
        {0.6F, 0.6F, 0.6F, 1}, {0.3F, 0.3F, 0.3F, 1}, {0.3F, 0.3F, 0.3F, 1}, {0.6F, 0.6F, 0.6F, 1}, 0};
    // The home and away folders already hold the digits; these pictures join them under other
    // names.
    for (const auto& [folder, kit] :
         {std::pair{"kit_goalkeeper", goalkeeper}, std::pair{"kit_home", neutral}, std::pair{"kit_away", neutral}}) {
        WritePng(tex / folder / "jersey_cm.png", KitArt::Shirt(kit));
        WritePng(tex / folder / "shorts_cm.png", KitArt::Plain(kit.shorts, kit.trim));
        WritePng(tex / folder / "socks_cm.png", KitArt::Plain(kit.socks, kit.trim));
    }
    // This picture does not go through WritePng, so its folder is made here. The file holds PNG
    // bytes in spite of its extension: the six faces side by side, the same picture as "envd_1" in
    // the shared textures.
    std::filesystem::create_directories(tex / "env");
    runtime::ReplaceFile(tex / "env/envd_1.cubemap", engine::EncodePng(KitArt::Environment()));
}

}  // namespace ZornSample
