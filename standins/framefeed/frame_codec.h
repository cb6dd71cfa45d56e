#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// A stand-in for the native match-frame unpacker, the library "framefeed". A match frame unpacks to a fixed block:
///
///     0      int32 time stamp, int32 home count, int32 away count
///     12     ball: position (3 float32), rotation (x, y, z, w float32)
///     40     25 slots of 1616 bytes: 11 home players, 11 away players, 3 referees; each an int32 id, a position
///            (3 float32) and 25 joint matrices of 16 float32, column by column, in model space
///
/// and packs to a small fraction of that, little-endian:
///
///     0      'F', version 1
///     2      int32 time stamp; uint8 home count, uint8 away count (each at most 11)
///     8      ball position, 3 int16 in 1/64 units; ball rotation, 32 bits (below)
///     18     home slots, then away slots, then 3 referee slots, each: int32 id, position (3 int16 in 1/64 units),
///            root joint translation (3 int16 in 1/1024 units), 25 joint rotations relative to the parent joint
///
/// A rotation keeps its three smallest components in 10 bits each, behind 2 bits that name the largest. The joints
/// below the root are rigid: their translations are the bone offsets of one skeleton (JointOffsets), so a packed frame
/// holds only their rotations. Both directions are stateless and allocate nothing; any thread may call them.
namespace framefeed {

inline constexpr int kJointCount = 25;
inline constexpr int kSlotCount = 25;
inline constexpr int kPlayersPerSide = 11;
inline constexpr int kRefereeSlots = 3;
inline constexpr int kSlotBytes = 1616;
inline constexpr int kSlotsOffset = 40;
inline constexpr int kUnpackedBytes = kSlotsOffset + kSlotCount * kSlotBytes;
inline constexpr int kOutputBytes = 102'400;

inline constexpr int kPackedHeaderBytes = 18;
inline constexpr int kPackedSlotBytes = 4 + 6 + 6 + 4 * kJointCount;

/// The packed size of a frame with these counts of players in use.
[[nodiscard]] constexpr int PackedSize(int home, int away) {
    return kPackedHeaderBytes + (home + away + kRefereeSlots) * kPackedSlotBytes;
}

/// The parent of each joint, -1 for the root; parents come before their children.
[[nodiscard]] const std::array<int, kJointCount>& JointParents();

/// Where each joint sits in its parent's space, in stream units; none for the root, which moves freely.
[[nodiscard]] const std::array<glm::vec3, kJointCount>& JointOffsets();

/// One player or referee of a frame as its joints' rotations relative to their parents.
struct SlotPose {
    std::int32_t id = 0;
    glm::vec3 position{0};
    glm::vec3 root{0};
    std::array<glm::quat, kJointCount> rotations{};
};

struct FramePose {
    std::int32_t timeStamp = 1;
    std::int32_t home = kPlayersPerSide;
    std::int32_t away = kPlayersPerSide;
    glm::vec3 ball{0};
    glm::quat ballRotation{};
    /// Home 0 to 10, away 11 to 21, referees 22 to 24.
    std::array<SlotPose, kSlotCount> slots{};
};

/// Writes the pose as an unpacked block of kUnpackedBytes, each joint's matrix made from its parent's, its bone offset
/// and its rotation.
void Unpacked(const FramePose& pose, std::uint8_t* block);

/// Packs an unpacked block of kUnpackedBytes into `out`. Returns the packed size, or -1 when a count is outside 0 to
/// 11, a position does not fit, or `capacity` is too small.
int Pack(const std::uint8_t* unpacked, std::uint8_t* out, int capacity);

/// Unpacks into the kOutputBytes of `out`. Returns 0, or -1 for bytes that are no packed frame, which leave the time
/// stamp -1 and the rest of the block zero.
int Unpack(const std::uint8_t* packed, int size, std::uint8_t* out);

}  // namespace framefeed

extern "C" {
/// The library's entry points, as above.
[[gnu::visibility("default")]] std::int32_t UnpackSimData(const std::uint8_t* buffer, std::int32_t dataSize,
                                                          std::uint8_t* dataOut);
[[gnu::visibility("default")]] std::int32_t PackSimData(const std::uint8_t* unpacked, std::uint8_t* out,
                                                        std::int32_t capacity);
}
