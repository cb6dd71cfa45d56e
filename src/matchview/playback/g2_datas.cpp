#include "matchview/playback/g2_datas.h"

#include <cstring>

#include "core/utility/log.h"
#include "engine/native/entry_point.h"

namespace Game {
namespace {

using namespace DreyG2ToG3Parse;

constinit const engine::EntryPoint<std::int32_t(const std::uint8_t*, std::int32_t, std::uint8_t*)> UnpackSimData(
    "framefeed", "UnpackSimData");

/// In one piece rather than number by number: a frame holds 25 matrices for each of its 25 slots.
template <std::size_t N>
void ReadFloats(runtime::ByteReader& reader, std::array<float, N>& floats) {
    std::memcpy(floats.data(), reader.ReadBytes(sizeof floats).data(), sizeof floats);
}

void ReadPlayer(runtime::ByteReader& reader, SimPlayerData& player) {
    player.id = reader.Read<std::int32_t>();
    ReadFloats(reader, player.position.f);
    for (auto& joint : player.mJointMatrix) ReadFloats(reader, joint.f);
}

}  // namespace

bool SimIPCHeader::IsValid() const { return Identifier == DreyG2Datas::IPC_HEADER_IDENTIFIER; }

void DreyG2Datas::ParseAllocHGlobal() {
    if (HoldsBlocks()) return;
    sOutput = std::make_unique<std::uint8_t[]>(kBlockSize);
    sInput = std::make_unique<std::uint8_t[]>(kBlockSize);
}

void DreyG2Datas::ParseFreeHGlobal() {
    sInput.reset();
    sOutput.reset();
}

bool DreyG2Datas::OnParseGen2ToGen3(runtime::ByteView buffer, SimMatchData& simMatchData) {
    simMatchData.mTimeStamp = -1;
    if (!HoldsBlocks() || buffer.empty() || buffer.size() > static_cast<std::size_t>(kBlockSize)) return false;
    try {
        const auto unpack = UnpackSimData.Resolve();
        std::memcpy(sInput.get(), buffer.data(), buffer.size());
        if (unpack(sInput.get(), static_cast<std::int32_t>(buffer.size()), sOutput.get()) < 0) return false;
        ReadOutput(simMatchData);
    } catch (const std::exception& error) {
        simMatchData.mTimeStamp = -1;
        Zorn::Core::Utility::Log::PrintError("Deal G2 To G3 :{0}", error.what());
        throw;
    }
    return simMatchData.mTimeStamp != -1;
}

void DreyG2Datas::ReadOutput(SimMatchData& simMatchData) {
    runtime::ByteReader reader(runtime::ByteView(sOutput.get(), kOutputLayoutSize));
    simMatchData.mTimeStamp = reader.Read<std::int32_t>();
    simMatchData.mHomePlayerCnt = reader.Read<std::int32_t>();
    simMatchData.mAwayPlayerCnt = reader.Read<std::int32_t>();
    ReadFloats(reader, simMatchData.mBallInfo.position.f);
    ReadFloats(reader, simMatchData.mBallInfo.rotation.f);
    for (auto& player : simMatchData.mHomePlayers) ReadPlayer(reader, player);
    for (auto& player : simMatchData.mAwayPlayers) ReadPlayer(reader, player);
    for (auto& referee : simMatchData.mRefs) ReadPlayer(reader, referee);
}

void DreyG2Datas::InitJointNameInfo() {
    if (!JointNameDic.empty()) return;
    if (JointSQTMasks.empty()) {
        constexpr auto kAll = JointSQTMask::MASK_SQT;
        JointSQTMasks = {
            {"AITrajectory", kAll, -1}, {"Hips", kAll, 0},         {"RightUpLeg", kAll, 1},     {"RightLeg", kAll, 2},
            {"RightFoot", kAll, 3},     {"RightToeBase", kAll, 4}, {"LeftUpLeg", kAll, 1},      {"LeftLeg", kAll, 6},
            {"LeftFoot", kAll, 7},      {"LeftToeBase", kAll, 8},  {"Spine", kAll, 1},          {"Spine1", kAll, 10},
            {"Spine2", kAll, 11},       {"Spine3", kAll, 12},      {"LeftShoulder", kAll, 13},  {"LeftArm", kAll, 14},
            {"LeftForeArm", kAll, 15},  {"LeftHand", kAll, 16},    {"RightShoulder", kAll, 13}, {"RightArm", kAll, 18},
            {"RightForeArm", kAll, 19}, {"RightHand", kAll, 20},   {"Neck", kAll, 13},          {"Neck1", kAll, 22},
            {"Head", kAll, 23}};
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
            path = above.Name + "/" + path;
            parent = above.Parent;
        }
        JointNameDic[index] = "Reference/" + path;
    }
}

}  // namespace Game
