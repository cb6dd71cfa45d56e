/*
 * Builds and serves the lookup from a bone's name to its slot and its parent's slot. The names
 * come from the ZORN_PLAYER_BONES list, so array position, enum value and slot are one number.
 * Each parent is first taken to be the slot before, then corrected from a table of exceptions. The
 * result is built by the first call that needs it and only read afterwards; the way back from slot
 * to name needs no table and indexes the name array.
 */
#include "matchview/players/player_bones.h"

#include <array>
#include <initializer_list>

namespace Game {
namespace {

// The # operator turns each list entry into its own spelling, so kNames[slot] names the enumerator
// with that value.
constexpr std::array<std::string_view, DreyPlayerBones::kBoneCount> kNames = {
#define ZORN_BONE_NAME(name) #name,
    ZORN_PLAYER_BONES(ZORN_BONE_NAME)
#undef ZORN_BONE_NAME
};

/// A bone's parent is the bone listed before it, except for these children.
struct Branch {
    std::string_view parent;
    // A child listed directly after its parent needs no entry: Right_Back_Shorts_Cloth is slot 13,
    // right behind RightUpLegTwist_Cloth at 12, so only the other three cloth chains appear in
    // that row.
    std::initializer_list<std::string_view> children;
};

const Branch kBranches[] = {
    {"RightLeg", {"RightLegTwist"}},
    {"RightLegTwist", {"Calf_BackRight_Helper"}},
    {"RightUpLeg", {"RightUpLegTwist", "RightUpLegTwist1"}},
    {"RightUpLegTwist_Cloth", {"Right_Inside_Shorts_Cloth", "Right_Front_Shorts_Cloth", "Right_Outside_Shorts_Cloth"}},
    {"RightUpLegTwist", {"RightButt_Helper"}},
    {"RightUpLegTwist1", {"RightLeg_PSC_Readout", "RightLeg_PSC_Readout1"}},
    {"Hips",
     {"LeftUpLeg", "Spine", "LeftBackShirt_Helper", "RightBackShirt_Helper", "LeftFrontShirt_Helper",
      "RightFrontShirt_Helper", "BackShirt_Helper", "Crotch", "Hips_PSC_Readout", "FrontShirt_Helper"}},
    {"LeftLeg", {"LeftLegTwist"}},
    {"LeftLegTwist", {"Calf_BackLeft_Helper"}},
    {"LeftUpLeg", {"LeftUpLegTwist", "LeftUpLegTwist1"}},
    {"LeftUpLegTwist_Cloth", {"Left_Inside_Shorts_Cloth", "Left_Back_Shorts_Cloth", "Left_Outside_Shorts_Cloth"}},
    {"LeftUpLegTwist", {"LeftButt_Helper"}},
    {"LeftUpLegTwist1", {"LeftLeg_PSC_Readout", "LeftLeg_PSC_Readout1"}},
    {"LeftForeArm", {"LeftForeArmTwist", "LeftForeArmTwist1", "LeftHand"}},
    {"LeftHand", {"LeftInHandIndex", "LeftInHandMiddle", "LeftInHandRing", "LeftInHandPinky"}},
    {"LeftArm", {"LeftArmTwist", "LeftArmTwist1", "LeftArmTwist2"}},
    {"LeftArmTwist1", {"LeftArmBare_Bicep_Helper"}},
    {"LeftShoulder", {"Left_Scapula_Helper", "Left_Delt_Helper", "Left_Lat_Helper"}},
    {"Spine3",
     {"RightShoulder", "Neck", "Left_Pec_Helper", "Right_Pec_Helper", "Elbo_Reader_Left", "Elbo_Reader_Right"}},
    {"RightForeArm", {"RightForeArmTwist", "RightForeArmTwist1", "RightHand"}},
    {"RightHand", {"RightInHandIndex", "RightInHandMiddle", "RightInHandRing", "RightInHandPinky"}},
    {"RightArm", {"RightArmTwist", "RightArmTwist1", "RightArmTwist2"}},
    {"RightArmTwist1", {"RightArmBare_Bicep_Helper"}},
    {"RightShoulder", {"Right_Scapula_Helper", "Right_Delt_Helper", "Right_Lat_Helper"}},
    {"Head",
     {"Sway_Hair", "Offset_Left_Throat_Helper", "Offset_Right_Throat_Helper", "DoubleChin_Helper", "NeckBack_Helper",
      "Face"}},
    {"Sway_Hair",
     {"Front_Hair", "Full_Movement_Hair", "Top_Hair", "Back_Hair", "Right_Side_Hair", "Back_PonyTail_Hair"}},
    {"Jaw", {"Offset_LowerLip", "Offset_RightLowerLip", "Offset_Tongue", "Offset_Chin"}},
    {"Face",
     {"Offset_LeftEye",          "Offset_RightEye",          "Offset_LeftUpCheek",       "Offset_RightUpCheek",
      "Offset_LeftCheek",        "Offset_RightCheek",        "Offset_LeftMouth",         "Offset_LeftUpperLip",
      "Offset_UpperLip",         "Offset_RightUpperLip",     "Offset_RightMouth",        "Offset_LeftUpEyelid",
      "Offset_RightUpEyelid",    "Offset_LeftLowEyelid",     "Offset_RightLowEyelid",    "Offset_LeftInnerEyebrow",
      "Offset_LeftOuterEyebrow", "Offset_RightInnerEyebrow", "Offset_RightOuterEyebrow", "Offset_LeftNose",
      "Offset_RightNose",        "Offset_LeftCrease",        "Offset_RightCrease"}},
    {"Neck1", {"NeckFront_Helper"}},
    {"Neck", {"Left_NeckFlex", "Right_NeckFlex"}},
    {"AITrajectory", {"Trajectory", "LeftAnkleEffectorAux", "RightAnkleEffectorAux"}},
};

std::unordered_map<std::string_view, PlayerBonesData> BuildTable() {
    std::unordered_map<std::string_view, PlayerBonesData> table;
    for (std::int32_t slot = 0; slot < DreyPlayerBones::kBoneCount; ++slot)
        table.emplace(kNames[slot], PlayerBonesData(static_cast<EPlayerBoneName>(slot), slot - 1));
    // RightLegTwist is slot 8 and starts with parent 7, RightFootEnd; its row changes that to 4,
    // RightLeg. A name that is not in the bone list makes table.at throw std::out_of_range, so a
    // misspelt row fails on first use instead of leaving a wrong parent behind.
    for (const auto& [parent, children] : kBranches) {
        const auto parentSlot = static_cast<std::int32_t>(table.at(parent).BoneIndex);
        for (const auto child : children) table.at(child).ParentBoneId = parentSlot;
    }
    return table;
}

}  // namespace

const std::unordered_map<std::string_view, PlayerBonesData>& DreyPlayerBones::ALL_PLAYER_BONES_DATAS() {
    // The language runs this initialiser once even when several threads arrive together, so
    // callers need no lock of their own.
    static const auto table = BuildTable();
    return table;
}

std::optional<PlayerBonesData> DreyPlayerBones::Find(std::string_view name) {
    const auto& table = ALL_PLAYER_BONES_DATAS();
    const auto found = table.find(name);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

std::string_view DreyPlayerBones::NameOf(EPlayerBoneName bone) {
    // A cast can put any 32-bit number into the enum, such as the -1 that stands for the root's
    // parent, so the range is checked before the array is indexed.
    const auto slot = static_cast<std::int32_t>(bone);
    return slot >= 0 && slot < kBoneCount ? kNames[slot] : std::string_view();
}

}  // namespace Game
