/*
 * Unpacks match frames through a native function and builds the skeleton table with its joint
 * paths. ParseAllocHGlobal has to come before OnParseGen2ToGen3, which copies the packed frame
 * into one block, lets the function fill the other and copies the result into the caller's value.
 * InitJointNameInfo does not need the blocks, and what it builds stays when they are given back.
 */
#include "matchview/playback/g2_datas.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "core/utility/log.h"
#include "engine/native/entry_point.h"

namespace Game {
namespace {

using namespace DreyG2ToG3Parse;

constinit const engine::EntryPoint<std::int32_t(const std::uint8_t*, std::int32_t, std::uint8_t*)> UnpackSimData(
    "framefeed", "UnpackSimData");

// The frame value lies in memory as the block does, so that a frame is read out in one copy.
static_assert(std::endian::native == std::endian::little, "The block is little-endian.");
static_assert(std::is_standard_layout_v<SimMatchData> && std::is_trivially_copyable_v<SimMatchData>);
// A slot is 16 bytes of head and 25 matrices of 64 bytes: 16 + 1600 = 1616.
static_assert(sizeof(SimPlayerData) == 1616 && offsetof(SimPlayerData, position) == 4 &&
              offsetof(SimPlayerData, mJointMatrix) == 16);
// Eleven slots lie between the offsets: 40 + 11 * 1616 = 17,816, and 11 more end at 35,592, which
// leaves 4,848 bytes, or three slots, up to 40,440.
static_assert(offsetof(SimMatchData, mBallInfo) == 12 && offsetof(SimMatchData, mHomePlayers) == 40 &&
              offsetof(SimMatchData, mAwayPlayers) == 17'816 && offsetof(SimMatchData, mRefs) == 35'592);
static_assert(sizeof(SimMatchData) == DreyG2Datas::kOutputLayoutSize);

}  // namespace

bool SimIPCHeader::IsValid() const { return Identifier == DreyG2Datas::IPC_HEADER_IDENTIFIER; }

void DreyG2Datas::ParseAllocHGlobal() {
    if (HoldsBlocks()) return;
    // sInput is taken last because HoldsBlocks looks at it alone: if either allocation throws, the
    // blocks count as not held and the next call takes them again.
    sOutput = std::make_unique<std::uint8_t[]>(kBlockSize);
    sInput = std::make_unique<std::uint8_t[]>(kBlockSize);
}

void DreyG2Datas::ParseFreeHGlobal() {
    sInput.reset();
    sOutput.reset();
}

bool DreyG2Datas::OnParseGen2ToGen3(runtime::ByteView buffer, SimMatchData& simMatchData) {
    // Set before the first exit, so a caller that reuses the value does not take the former
    // frame's time for this one; the other fields keep their old content on failure.
    simMatchData.mTimeStamp = -1;
    if (!HoldsBlocks() || buffer.empty() || buffer.size() > static_cast<std::size_t>(kBlockSize)) return false;
    try {
        const auto unpack = UnpackSimData.Resolve();
        std::memcpy(sInput.get(), buffer.data(), buffer.size());
        if (unpack(sInput.get(), static_cast<std::int32_t>(buffer.size()), sOutput.get()) < 0) return false;
        std::memcpy(static_cast<void*>(&simMatchData), sOutput.get(), sizeof simMatchData);
    } catch (const std::exception& error) {
        simMatchData.mTimeStamp = -1;
        Zorn::Core::Utility::Log::PrintError("Deal G2 To G3 :{0}", error.what());
        throw;
    }
    // The unpacker may itself write -1, and that counts as a failure too.
    return simMatchData.mTimeStamp != -1;
}

void DreyG2Datas::InitJointNameInfo() {
    if (!JointNameDic.empty()) return;
    if (JointSQTMasks.empty()) {
        constexpr auto kAll = JointSQTMask::MASK_SQT;
        // A row's place in the table is the joint number that the parents refer to, so a row moved
        // or inserted changes the numbers after it.
        JointSQTMasks = {
            {"AITrajectory", kAll, -1}, {"Hips", kAll, 0},         {"RightUpLeg", kAll, 1},     {"RightLeg", kAll, 2},
            {"RightFoot", kAll, 3},     {"RightToeBase", kAll, 4}, {"LeftUpLeg", kAll, 1},      {"LeftLeg", kAll, 6},
            {"LeftFoot", kAll, 7},      {"LeftToeBase", kAll, 8},  {"Spine", kAll, 1},          {"Spine1", kAll, 10},
            {"Spine2", kAll, 11},       {"Spine3", kAll, 12},      {"LeftShoulder", kAll, 13},  {"LeftArm", kAll, 14},
            {"LeftForeArm", kAll, 15},  {"LeftHand", kAll, 16},    {"RightShoulder", kAll, 13}, {"RightArm", kAll, 18},
            {"RightForeArm", kAll, 19}, {"RightHand", kAll, 20},   {"Neck", kAll, 13},          {"Neck1", kAll, 22},
            {"Head", kAll, 23}};
        // A child is posed from its parent's global matrix, which must have been worked out before it.
        for (std::size_t joint = 0; joint < std::min(JointSQTMasks.size(), sPosingParents.size()); ++joint) {
            const auto parent = JointSQTMasks[joint].Parent;
            if (parent < 0 || static_cast<std::size_t>(parent) >= joint) continue;
            sPosingParents[joint] = static_cast<std::size_t>(parent);
            sHasChildren.set(static_cast<std::size_t>(parent));
        }
    }
    const auto count = static_cast<std::int32_t>(JointSQTMasks.size());
    for (std::int32_t index = 0; index < count; ++index) {
        const auto& joint = JointSQTMasks[static_cast<std::size_t>(index)];
        if (joint.Name.empty()) continue;
        std::string path = joint.Name;
        // Bounded, so that a table with a cycle still ends.
        auto parent = joint.Parent;
        for (std::int32_t steps = 0; steps < count && parent >= 0 && parent < count; ++steps) {
            const auto& above = JointSQTMasks[static_cast<std::size_t>(parent)];
            if (above.Name.empty()) break;
            // Grows from the joint up to the root: joint 3 goes from RightLeg to
            // RightUpLeg/RightLeg and ends as Reference/AITrajectory/Hips/RightUpLeg/RightLeg.
            path = above.Name + "/" + path;
            parent = above.Parent;
        }
        JointNameDic[index] = "Reference/" + path;
    }
}

}  // namespace Game
