/*
 * Defines the player skeleton from a single list macro that is expanded twice: here into an enum
 * and in the source file into the array of names. Because both follow the order of the list, a
 * bone's enum value, its name's position and its slot cannot drift apart. The table that joins
 * them maps a name to its slot and its parent's slot. Parents are derived from the order too, so
 * moving or inserting an entry changes the hierarchy as well as the numbers, and the exceptions in
 * the source file have to be checked with it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace Game {

// The player skeleton's bones in slot order; each is spelt as the bone's node in the model.
#define ZORN_PLAYER_BONES(X)       \
    X(Reference)                   \
    X(AITrajectory)                \
    X(Hips)                        \
    X(RightUpLeg)                  \
    X(RightLeg)                    \
    X(RightFoot)                   \
    X(RightToeBase)                \
    X(RightFootEnd)                \
    X(RightLegTwist)               \
    X(Calf_Right_Helper)           \
    X(Calf_BackRight_Helper)       \
    X(RightUpLegTwist)             \
    X(RightUpLegTwist_Cloth)       \
    X(Right_Back_Shorts_Cloth)     \
    X(Right_Back_Shorts_Cloth1)    \
    X(Right_Back_Shorts_Cloth2)    \
    X(Right_Inside_Shorts_Cloth)   \
    X(Right_Inside_Shorts_Cloth1)  \
    X(Right_Inside_Shorts_Cloth2)  \
    X(Right_Front_Shorts_Cloth)    \
    X(Right_Front_Shorts_Cloth1)   \
    X(Right_Front_Shorts_Cloth2)   \
    X(Right_Outside_Shorts_Cloth)  \
    X(Right_Outside_Shorts_Cloth1) \
    X(Right_Outside_Shorts_Cloth2) \
    X(RightButt_Helper)            \
    X(RightUpLegTwist1)            \
    X(RightKnee_Helper)            \
    X(RightLeg_PSC_Readout)        \
    X(RightLeg_PSC_Readout1)       \
    X(LeftUpLeg)                   \
    X(LeftLeg)                     \
    X(LeftFoot)                    \
    X(LeftToeBase)                 \
    X(LeftFootEnd)                 \
    X(LeftLegTwist)                \
    X(Calf_Left_Helper)            \
    X(Calf_BackLeft_Helper)        \
    X(LeftUpLegTwist)              \
    X(LeftUpLegTwist_Cloth)        \
    X(Left_Front_Shorts_Cloth)     \
    X(Left_Front_Shorts_Cloth1)    \
    X(Left_Front_Shorts_Cloth2)    \
    X(Left_Inside_Shorts_Cloth)    \
    X(Left_Inside_Shorts_Cloth1)   \
    X(Left_Inside_Shorts_Cloth2)   \
    X(Left_Back_Shorts_Cloth)      \
    X(Left_Back_Shorts_Cloth1)     \
    X(Left_Back_Shorts_Cloth2)     \
    X(Left_Outside_Shorts_Cloth)   \
    X(Left_Outside_Shorts_Cloth1)  \
    X(Left_Outside_Shorts_Cloth2)  \
    X(LeftButt_Helper)             \
    X(LeftUpLegTwist1)             \
    X(LeftKnee_Helper)             \
    X(LeftLeg_PSC_Readout)         \
    X(LeftLeg_PSC_Readout1)        \
    X(Spine)                       \
    X(Spine1)                      \
    X(Spine2)                      \
    X(Spine3)                      \
    X(LeftShoulder)                \
    X(LeftArm)                     \
    X(LeftForeArm)                 \
    X(LeftArm_PSC_Readout)         \
    X(LeftForeArmTwist)            \
    X(LeftForeArmTwist1)           \
    X(LeftForeArmWrist)            \
    X(LeftHand)                    \
    X(LeftHandThumb1)              \
    X(LeftHandThumb2)              \
    X(LeftHandThumb3)              \
    X(LeftHandThumbEnd)            \
    X(LeftInHandIndex)             \
    X(LeftHandIndex1)              \
    X(LeftHandIndex2)              \
    X(LeftHandIndex3)              \
    X(LeftHandIndexEnd)            \
    X(LeftInHandMiddle)            \
    X(LeftHandMiddle1)             \
    X(LeftHandMiddle2)             \
    X(LeftHandMiddle3)             \
    X(LeftHandMiddleEnd)           \
    X(LeftInHandRing)              \
    X(LeftHandRing1)               \
    X(LeftHandRing2)               \
    X(LeftHandRing3)               \
    X(LeftHandRingEnd)             \
    X(LeftInHandPinky)             \
    X(LeftHandPinky1)              \
    X(LeftHandPinky2)              \
    X(LeftHandPinky3)              \
    X(LeftHandPinkyEnd)            \
    X(LeftArmTwist)                \
    X(LeftSleeve)                  \
    X(LeftBicep)                   \
    X(LeftArmTwist1)               \
    X(LeftElbow_Helper)            \
    X(LeftArmBare_Bicep_Helper)    \
    X(LeftArmTwist2)               \
    X(Left_Scapula_Helper)         \
    X(Left_Delt_Helper)            \
    X(Left_Lat_Helper)             \
    X(RightShoulder)               \
    X(RightArm)                    \
    X(RightForeArm)                \
    X(RightArm_PSC_Readout)        \
    X(RightForeArmTwist)           \
    X(RightForeArmTwist1)          \
    X(RightForeArmWrist)           \
    X(RightHand)                   \
    X(RightHandThumb1)             \
    X(RightHandThumb2)             \
    X(RightHandThumb3)             \
    X(RightHandThumbEnd)           \
    X(RightInHandIndex)            \
    X(RightHandIndex1)             \
    X(RightHandIndex2)             \
    X(RightHandIndex3)             \
    X(RightHandIndexEnd)           \
    X(RightInHandMiddle)           \
    X(RightHandMiddle1)            \
    X(RightHandMiddle2)            \
    X(RightHandMiddle3)            \
    X(RightHandMiddleEnd)          \
    X(RightInHandRing)             \
    X(RightHandRing1)              \
    X(RightHandRing2)              \
    X(RightHandRing3)              \
    X(RightHandRingEnd)            \
    X(RightInHandPinky)            \
    X(RightHandPinky1)             \
    X(RightHandPinky2)             \
    X(RightHandPinky3)             \
    X(RightHandPinkyEnd)           \
    X(RightArmTwist)               \
    X(RightSleeve)                 \
    X(RightBicep)                  \
    X(RightArmTwist1)              \
    X(RightElbow_Helper)           \
    X(RightArmBare_Bicep_Helper)   \
    X(RightArmTwist2)              \
    X(Right_Scapula_Helper)        \
    X(Right_Delt_Helper)           \
    X(Right_Lat_Helper)            \
    X(Neck)                        \
    X(Neck1)                       \
    X(Head)                        \
    X(HeadEnd)                     \
    X(Sway_Hair)                   \
    X(Left_Side_Hair)              \
    X(Front_Hair)                  \
    X(Full_Movement_Hair)          \
    X(Top_Hair)                    \
    X(Back_Hair)                   \
    X(Back_Hair1)                  \
    X(Right_Side_Hair)             \
    X(Back_PonyTail_Hair)          \
    X(Back_PonyTail_Hair1)         \
    X(Offset_Left_Throat_Helper)   \
    X(Left_Throat_Helper)          \
    X(Offset_Right_Throat_Helper)  \
    X(Right_Throat_Helper)         \
    X(DoubleChin_Helper)           \
    X(NeckBack_Helper)             \
    X(Face)                        \
    X(Offset_Jaw)                  \
    X(Jaw)                         \
    X(Offset_LeftLowerLip)         \
    X(LeftLowerLip)                \
    X(Offset_LowerLip)             \
    X(LowerLip)                    \
    X(Offset_RightLowerLip)        \
    X(RightLowerLip)               \
    X(Offset_Tongue)               \
    X(Tongue)                      \
    X(Offset_TongueTip)            \
    X(TongueTip)                   \
    X(Offset_Chin)                 \
    X(Chin)                        \
    X(Offset_LeftEye)              \
    X(LeftEye)                     \
    X(Offset_RightEye)             \
    X(RightEye)                    \
    X(Offset_LeftUpCheek)          \
    X(LeftUpCheek)                 \
    X(Offset_RightUpCheek)         \
    X(RightUpCheek)                \
    X(Offset_LeftCheek)            \
    X(LeftCheek)                   \
    X(Offset_RightCheek)           \
    X(RightCheek)                  \
    X(Offset_LeftMouth)            \
    X(LeftMouth)                   \
    X(Offset_LeftUpperLip)         \
    X(LeftUpperLip)                \
    X(Offset_UpperLip)             \
    X(UpperLip)                    \
    X(Offset_RightUpperLip)        \
    X(RightUpperLip)               \
    X(Offset_RightMouth)           \
    X(RightMouth)                  \
    X(Offset_LeftUpEyelid)         \
    X(LeftUpEyelid)                \
    X(Offset_RightUpEyelid)        \
    X(RightUpEyelid)               \
    X(Offset_LeftLowEyelid)        \
    X(LeftLowEyelid)               \
    X(Offset_RightLowEyelid)       \
    X(RightLowEyelid)              \
    X(Offset_LeftInnerEyebrow)     \
    X(LeftInnerEyebrow)            \
    X(Offset_LeftOuterEyebrow)     \
    X(LeftOuterEyebrow)            \
    X(Offset_RightInnerEyebrow)    \
    X(RightInnerEyebrow)           \
    X(Offset_RightOuterEyebrow)    \
    X(RightOuterEyebrow)           \
    X(Offset_LeftNose)             \
    X(LeftNose)                    \
    X(Offset_RightNose)            \
    X(RightNose)                   \
    X(Offset_LeftCrease)           \
    X(LeftCrease)                  \
    X(Offset_RightCrease)          \
    X(RightCrease)                 \
    X(NeckFront_Helper)            \
    X(NeckFront_Helper1)           \
    X(Left_NeckFlex)               \
    X(Right_NeckFlex)              \
    X(Left_Pec_Helper)             \
    X(Right_Pec_Helper)            \
    X(Elbo_Reader_Left)            \
    X(Elbo_Reader_Right)           \
    X(LeftBackShirt_Helper)        \
    X(LeftBackShirt_Helper1)       \
    X(RightBackShirt_Helper)       \
    X(RightBackShirt_Helper1)      \
    X(LeftFrontShirt_Helper)       \
    X(LeftFrontShirt_Helper1)      \
    X(RightFrontShirt_Helper)      \
    X(RightFrontShirt_Helper1)     \
    X(BackShirt_Helper)            \
    X(BackShirt_Helper1)           \
    X(Crotch)                      \
    X(Hips_PSC_Readout)            \
    X(FrontShirt_Helper)           \
    X(FrontShirt_Helper1)          \
    X(Trajectory)                  \
    X(TrajectoryEnd)               \
    X(LeftAnkleEffectorAux)        \
    X(RightAnkleEffectorAux)

/// A bone by its slot in the skinning bone array, 0 ("Reference", the skeleton's root node) to 251.
enum class EPlayerBoneName : std::int32_t {
// No enumerator is given a value, so the language counts from 0 in list order: Reference is 0,
// AITrajectory 1, Hips 2, RightUpLeg 3, and LeftUpLeg, after the whole right leg, 30. Inserting a
// bone shifts the number of each one behind it, so a slot stored as a plain number elsewhere would
// then mean another bone.
#define ZORN_BONE_ENUMERATOR(name) name,
    // The order also decides parents: a bone hangs from the entry before it unless the branch
    // table in the source file says otherwise. A bone inserted between RightLeg and RightFoot
    // would therefore become the parent of RightFoot. Spine, slot 57, shows the other case: the
    // entry before it is LeftLeg_PSC_Readout1 at 56, and only its place in the Hips row gives it
    // parent 2.
    ZORN_PLAYER_BONES(ZORN_BONE_ENUMERATOR)
#undef ZORN_BONE_ENUMERATOR
};

/// One row of the bone table.
struct PlayerBonesData {
    // Stores both numbers unchecked; the table's builder passes the slot and the slot before it,
    // then overwrites the parent where the skeleton branches. As this is the only way to make a
    // row from values, there is no default row, and operator[] of a map of rows does not compile;
    // use find, at or emplace.
    PlayerBonesData(EPlayerBoneName boneIndex, std::int32_t parentBoneId)
        : BoneIndex(boneIndex), ParentBoneId(parentBoneId) {}

    // The same number as the bone's position in the list, so NameOf of this value gives back the
    // key under which the row is stored. In the finished table a parent's slot is lower than that
    // of its child, for the default parents as for those set by the branch table. A walk from slot
    // 0 upwards thus meets a parent before its children and can combine transforms in one pass.
    EPlayerBoneName BoneIndex;
    /// The parent's slot; -1 for the root.
    std::int32_t ParentBoneId;
};

/// The bone table of the player skeleton, shared by every body part of every player. Built on first use and never
/// changed; any thread may read it.
class DreyPlayerBones {
public:
    // Everything here is static and the table lives inside a function, so there is no state for an
    // object to hold.
    DreyPlayerBones() = delete;

    // Sizes the array of names and bounds the loop that builds the table, so it has to change
    // together with the list. With more entries than this the array does not compile. With fewer
    // it does: at 250 entries, slots 250 and 251 would have empty names, and the table would keep
    // only slot 250 under the empty key, because emplace ignores a key that is already there.
    static constexpr std::int32_t kBoneCount = 252;

    /// Every bone by its exact name.
    [[nodiscard]] static const std::unordered_map<std::string_view, PlayerBonesData>& ALL_PLAYER_BONES_DATAS();

    /// By exact name; none for a name that is no bone.
    [[nodiscard]] static std::optional<PlayerBonesData> Find(std::string_view name);

    // The way back from Find: the name of a slot, or an empty view for a value outside 0 to
    // kBoneCount - 1, which includes the -1 kept as the root's parent. The view points at a string
    // literal and stays valid for the life of the program.
    [[nodiscard]] static std::string_view NameOf(EPlayerBoneName bone);
};

}  // namespace Game
