/*
 * Checks the fixed tables behind the players: the file paths a player record leads to, the slot
 * and parent of each bone, and the shader and textures of a material. The record picks a kit
 * variant, which PlayerDirectories then turns into a path; bones and materials are looked up by
 * name, with case mattering. The material table is static and filled by InitBaseData(), and the
 * last test expects it empty at first, so nothing earlier in the same process may have filled it.
 */
#include <set>

#include <gmock/gmock.h>

#include "matchview/players/lod1_materials.h"
#include "matchview/players/player_bones.h"
#include "matchview/players/player_module_config.h"

namespace Game {
namespace {

TEST(PlayerRecord, PrintsTheFieldsThatNameItsFiles) {
    DreyPlayerModuleExConfig record;
    EXPECT_EQ(record.Scale, 1.0F);
    // Eleven fields are printed, each followed by a comma, the last included. Num and Scale are
    // not among them.
    EXPECT_EQ(record.ToString(),
              "{ PlayerId:0,TeamId:0,PlayerJerseyName:,TeamName:,TeamKitTypeTechId:0,JerseySleeveLengthCode:0,"
              "SkinTypeCode:0,HeadAssetId:0,HairTypeCode:0,HairColorCode:0,EyeColorCode:0,}");
    record.PlayerJerseyName = "MÜLLER";
    record.Num = 13;
    EXPECT_THAT(record.ToString(), testing::HasSubstr("PlayerJerseyName:MÜLLER,TeamName:,"));
}

// The viewer and the pre-load can choose different variants for one record. Variant 1 gives both 0
// without IsDcl; with it, the viewer gets 1 and the pre-load stays at 0. Variant 5 with IsDcl
// likewise splits into 5 and 0, whereas variant 2 without it stays 2 for both.
TEST(PlayerRecord, GivesTheViewerAndThePreLoadTheirKits) {
    const struct {
        std::int32_t variant;
        bool isDcl;
        const char* viewer;
        const char* preLoad;
    } cases[] = {
        {2, false, "kit/kit_12_2_0.mdq", "kit/kit_12_2_0.mdq"},
        {1, false, "kit/kit_12_0_0.mdq", "kit/kit_12_0_0.mdq"},
        {1, true, "kit/kit_12_1_0.mdq", "kit/kit_12_0_0.mdq"},
        {5, true, "kit/kit_12_5_0.mdq", "kit/kit_12_0_0.mdq"},
    };
    for (const auto& [variant, isDcl, viewer, preLoad] : cases) {
        SCOPED_TRACE(viewer);
        const DreyPlayerModuleExConfig record{.TeamId = 12, .TeamKitTypeTechId = variant, .IsDcl = isDcl};
        EXPECT_EQ(PlayerDirectories::Kit(record.TeamId, record.ViewerKitVariant()), viewer);
        EXPECT_EQ(PlayerDirectories::Kit(record.TeamId, record.PreLoadKitVariant()), preLoad);
    }
    // The argument does not appear in the path as it stands: 1 puts a 1 in the second number, and
    // 2 puts a 0 there.
    EXPECT_EQ(PlayerDirectories::Jersey(1), "body/jersey_3_1_0_1_0.mdq");
    EXPECT_EQ(PlayerDirectories::Jersey(2), "body/jersey_3_0_0_1_0.mdq");
    EXPECT_EQ(PlayerDirectories::Face(44), "faces/face_44_0_0_0_0_0_0_0_0_textures.mdq");
    EXPECT_EQ(PlayerDirectories::Skin(3), "body/skin_3_0_textures.mdq");
    EXPECT_EQ(PlayerDirectories::HairMesh(7), "hairlod/hairlod_7_1_0.mdq");
}

// A parent is given as the slot of another bone, with -1 for the root. Following Neck upwards
// starts from its parent slot 60, not from a name.
TEST(PlayerBones, GiveEachBoneItsSlotAndItsParent) {
    const struct {
        const char* name;
        std::int32_t slot;
        std::int32_t parent;
    } cases[] = {
        {"Reference", 0, -1},
        {"AITrajectory", 1, 0},
        {"Hips", 2, 1},
        {"LeftUpLeg", 30, 2},
        {"Spine", 57, 2},
        {"Neck", 145, 60},
        {"Face", 165, 147},
        {"Trajectory", 248, 1},
        {"TrajectoryEnd", 249, 248},
        {"LeftAnkleEffectorAux", 250, 1},
        {"RightAnkleEffectorAux", 251, 1},
        {"Offset_Chin", 178, 167},
    };
    for (const auto& [name, slot, parent] : cases) {
        SCOPED_TRACE(name);
        const auto bone = DreyPlayerBones::Find(name);
        ASSERT_TRUE(bone);
        EXPECT_EQ(static_cast<std::int32_t>(bone->BoneIndex), slot);
        EXPECT_EQ(bone->ParentBoneId, parent);
        EXPECT_EQ(DreyPlayerBones::NameOf(bone->BoneIndex), name);
    }
    // A lookup that differs just in case finds nothing.
    EXPECT_FALSE(DreyPlayerBones::Find("reference"));
    std::set<std::int32_t> slots;
    for (const auto& [name, bone] : DreyPlayerBones::ALL_PLAYER_BONES_DATAS()) {
        slots.insert(static_cast<std::int32_t>(bone.BoneIndex));
        // A parent's slot is lower than its child's, so a single walk in slot order reaches each
        // parent before its children.
        EXPECT_LT(bone.ParentBoneId, static_cast<std::int32_t>(bone.BoneIndex)) << name;
    }
    // The set merges equal slots, so this counts distinct ones. With slots running from 0, 252 of
    // them and a highest of 251 leave no gap.
    EXPECT_EQ(slots.size(), 252U);
    EXPECT_EQ(*slots.rbegin(), 251);
}

TEST(PlayerMaterials, ExistOnceTheModuleHasBuiltThem) {
    EXPECT_EQ(DreyPlayerLod1MatData::GetMatInfo("jersey").textures, nullptr);
    DreyPlayerLod1MatData::InitBaseData();
    const auto* first = DreyPlayerLod1MatData::GetMatInfo("jersey").textures;
    DreyPlayerLod1MatData::InitBaseData();
    // Callers keep the raw pointer to the texture list, so a second InitBaseData() must leave the
    // list where it is.
    EXPECT_EQ(DreyPlayerLod1MatData::GetMatInfo("jersey").textures, first);

    const auto skin = DreyPlayerLod1MatData::GetMatInfo("bodyskinlod");
    EXPECT_EQ(skin.materialName, "body_material");
    EXPECT_EQ(skin.shaderName, "ZornTech/arms");
    // Asserted, not merely expected, because the next lines index into the list.
    ASSERT_EQ(first->size(), 15U);
    EXPECT_EQ((*first)[2].slot, "badgeMap");
    EXPECT_EQ((*first)[2].type, "cresttex");
    // An unknown name yields an empty record, not an error, so a caller has to test textures for
    // null before using it.
    const auto capital = DreyPlayerLod1MatData::GetMatInfo("Jersey");
    EXPECT_EQ(capital.textures, nullptr);
    EXPECT_TRUE(capital.shaderName.empty());
}

}  // namespace
}  // namespace Game
