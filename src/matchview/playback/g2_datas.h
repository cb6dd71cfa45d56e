#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "matchview/playback/sim_match_data.h"
#include "runtime/bytes.h"

namespace Game {

/// Which parts of a joint's transform a pose sets.
enum class JointSQTMask : std::int32_t { MASK_NONE = 0, MASK_Q = 1, MASK_TS = 2, MASK_SQT = 3 };

[[nodiscard]] constexpr bool HasRotation(JointSQTMask mask) {
    return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(JointSQTMask::MASK_Q)) != 0;
}
[[nodiscard]] constexpr bool HasPosition(JointSQTMask mask) {
    return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(JointSQTMask::MASK_TS)) != 0;
}

/// One joint of the match stream's skeleton.
struct JointSQTMaskData {
    JointSQTMaskData(std::string name, JointSQTMask mask, std::int32_t parent)
        : Name(std::move(name)), Mask(mask), Parent(parent) {}

    std::string Name;
    JointSQTMask Mask;
    /// The parent joint's number; -1 for the root.
    std::int32_t Parent;
};

/// A record header of the native frame protocol.
struct SimIPCHeader {
    std::uint32_t Identifier = 0;
    std::uint16_t Command = 0;
    std::uint16_t ThirdValue = 0;
    std::uint32_t SizeOfData = 0;

    [[nodiscard]] bool IsValid() const;
};

/// The native frame unpacker and the stream's skeleton. The unpacker works in two blocks that a load holds
/// (ParseAllocHGlobal) and its end gives back (ParseFreeHGlobal). Main thread only.
class DreyG2Datas {
public:
    static constexpr std::uint32_t IPC_HEADER_IDENTIFIER = 0x53494D53;
    static constexpr std::uint16_t CMD_MATCH_SETTINGS = 0x4D53;
    static constexpr std::uint16_t CMD_FRAME_EVENTS = 0x4645;
    static constexpr std::uint16_t CMD_FRAME_DATA = 0x4644;
    static constexpr std::uint16_t CMD_FRAME_DATA_3D_Gen2 = 0x4732;

    /// Of each native block; a larger frame cannot be unpacked.
    static constexpr std::int32_t kBlockSize = 102'400;

    /// What the unpacker writes: the counts, the ball, and 25 slots of an id, a position and 25 joint matrices.
    static constexpr std::int32_t kOutputLayoutSize = 40'440;

    DreyG2Datas() = delete;

    /// Takes both blocks; a load that holds them keeps them.
    static void ParseAllocHGlobal();
    static void ParseFreeHGlobal();
    [[nodiscard]] static bool HoldsBlocks() { return sInput != nullptr; }

    /// Unpacks one frame into `simMatchData`. A frame that the blocks cannot take, that the unpacker refuses, or that
    /// comes while no blocks are held, leaves the time stamp -1 and returns false. A missing library is logged with
    /// "Deal G2 To G3 :" and thrown on.
    static bool OnParseGen2ToGen3(runtime::ByteView buffer, DreyG2ToG3Parse::SimMatchData& simMatchData);

    /// Builds the joint table and the joints' paths in a player model, once.
    static void InitJointNameInfo();

    /// The 25 joints, parents before children; empty before InitJointNameInfo.
    static inline std::vector<JointSQTMaskData> JointSQTMasks;

    /// The joint's parent as posing uses it, worked out with the table: none for the root, for a parent that does not
    /// come before the joint, and for every joint before InitJointNameInfo.
    [[nodiscard]] static std::optional<std::size_t> PosingParent(std::size_t joint) { return sPosingParents[joint]; }

    /// Whether the joint is the posing parent of another.
    [[nodiscard]] static bool HasChildren(std::size_t joint) { return sHasChildren[joint]; }

    /// Joint number -> path of the joint's node below a player model, "Reference/AITrajectory/...".
    static inline std::map<std::int32_t, std::string> JointNameDic;

private:
    static inline std::unique_ptr<std::uint8_t[]> sInput;
    static inline std::unique_ptr<std::uint8_t[]> sOutput;

    static inline std::array<std::optional<std::size_t>, DreyG2ToG3Parse::kJointCount> sPosingParents{};
    static inline std::bitset<DreyG2ToG3Parse::kJointCount> sHasChildren;
};

}  // namespace Game
