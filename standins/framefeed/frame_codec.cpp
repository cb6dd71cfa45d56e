/*
 * Converts match frames between a fixed block of joint matrices and a compact stream of quantised
 * numbers. Pack turns each joint's model-space matrix into a rotation relative to its parent, and
 * Unpack multiplies those rotations back down the skeleton through WriteJoints, which Unpacked
 * also uses to build a block from a pose. The stream has no field markers: helpers take the cursor
 * by reference and advance it, so reads and writes must follow the same order. Sizes and counts
 * are checked once at the start, and the later steps rely on that.
 */
#include "standins/framefeed/frame_codec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include <glm/gtc/quaternion.hpp>

namespace framefeed {
namespace {

constexpr std::uint8_t kMagic = 'F';
constexpr std::uint8_t kVersion = 1;
// In an int16 this step reaches from -512 to about 511.98 units.
constexpr float kPositionStep = 1.0F / 64;
// Sixteen times finer than a position, but with a range of only -32 to just under 32 units.
constexpr float kRootStep = 1.0F / 1024;
constexpr float kComponentLimit = 0.70710678F;  // no component but the largest exceeds this
constexpr int kComponentSteps = 1022;           // even, so that 0 has a step of its own

/// Stream units are the model's metres divided by this.
constexpr float kMetresPerUnit = 0.3042F;

// Takes metres and returns stream units: 0.98 becomes about 3.22.
constexpr glm::vec3 Metres(float x, float y, float z) {
    return {x / kMetresPerUnit, y / kMetresPerUnit, z / kMetresPerUnit};
}

// Copying bytes allows any alignment, which the stream needs: its time stamp, for one, starts at
// offset 2. T must be trivially copyable, and the bytes are taken in the machine's own order.
template <class T>
T Load(const std::uint8_t* at) {
    T value;
    std::memcpy(static_cast<void*>(&value), at, sizeof value);
    return value;
}

template <class T>
void Store(std::uint8_t* at, const T& value) {
    std::memcpy(at, static_cast<const void*>(&value), sizeof value);
}

bool Quantise(float value, float step, std::int16_t& quantised) {
    const float steps = std::round(value / step);
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // It must precede the cast, which is undefined for a value that does not fit. With a step of
    // 1/64, 1.5 gives 96 and 512 is refused.
    if (!(steps >= -32768.0F && steps <= 32767.0F)) return false;
    quantised = static_cast<std::int16_t>(steps);
    return true;
}

// On failure the axes before the bad one are already written and the cursor has moved, so the
// caller has to give up the whole frame.
bool StoreVector(std::uint8_t*& at, const glm::vec3& value, float step) {
    for (int axis = 0; axis < 3; ++axis) {
        std::int16_t quantised = 0;
        if (!Quantise(value[axis], step, quantised)) return false;
        Store(at, quantised);
        at += 2;
    }
    return true;
}

glm::vec3 LoadVector(const std::uint8_t*& at, float step) {
    glm::vec3 value;
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = static_cast<float>(Load<std::int16_t>(at)) * step;
        at += 2;
    }
    return value;
}

/// The components in the order x, y, z, w.
std::uint32_t PackRotation(const glm::quat& rotation) {
    const glm::quat unit = glm::normalize(rotation);
    std::array<float, 4> parts{unit.x, unit.y, unit.z, unit.w};
    // One NaN or infinity makes the sum non-finite, so a single test covers all four parts; such a
    // rotation is packed as the identity.
    if (!std::isfinite(parts[0] + parts[1] + parts[2] + parts[3])) parts = {0, 0, 0, 1};
    int largest = 0;
    for (int i = 1; i < 4; ++i) {
        // The strict comparison keeps the first of equal components.
        if (std::abs(parts[i]) > std::abs(parts[largest])) largest = i;
    }
    // A quaternion and its negative are the same rotation, so the signs are flipped where needed
    // to make the largest component positive. Its sign then needs no bit, and UnpackRotation can
    // take the positive root.
    const float sign = parts[largest] < 0 ? -1.0F : 1.0F;
    // The index of the largest component fills bits 30 and 31; the others follow in order at bits
    // 20, 10 and 0.
    std::uint32_t packed = static_cast<std::uint32_t>(largest) << 30;
    int shift = 20;
    for (int i = 0; i < 4; ++i) {
        if (i == largest) continue;
        // Maps -kComponentLimit to step 0, zero to 511 and +kComponentLimit to 1022. A component
        // of 0.5 gives 872.3, is stored as 872 and reads back as about 0.4995. The clamp catches
        // rounding just past the limit, which could otherwise spill into the neighbouring bits.
        const float fraction = std::clamp(sign * parts[i] / kComponentLimit * 0.5F + 0.5F, 0.0F, 1.0F);
        packed |= static_cast<std::uint32_t>(std::lround(fraction * kComponentSteps)) << shift;
        shift -= 10;
    }
    return packed;
}

/// The value of a packed component at each of its 1,024 steps, worked out once rather than for every component of
/// every joint of every frame.
constexpr std::array<float, 1024> kValueOfStep = [] {
    // PackRotation produces no step above 1022, but ten bits can hold 1023, so the table has an
    // entry for it and a masked index always stays inside.
    std::array<float, 1024> values{};
    for (std::size_t step = 0; step < values.size(); ++step)
        values[step] = (static_cast<float>(step) / kComponentSteps - 0.5F) * 2 * kComponentLimit;
    return values;
}();

glm::quat UnpackRotation(std::uint32_t packed) {
    const float a = kValueOfStep[(packed >> 20) & 0x3FFU];
    const float b = kValueOfStep[(packed >> 10) & 0x3FFU];
    const float c = kValueOfStep[packed & 0x3FFU];
    // The four squares of a unit quaternion add up to 1, which gives back the omitted component.
    // Arbitrary bits can make the three squares exceed 1, and the maximum then keeps the root from
    // becoming NaN.
    const float largest = std::sqrt(std::max(0.0F, 1 - (a * a + b * b + c * c)));
    // The three smaller components keep the order x, y, z, w. Each case builds the quaternion (w first) from values at
    // hand: one filled component by component in an array and then read back whole stalls the processor.
    switch (packed >> 30) {
        // With x omitted, a, b and c are y, z and w, so c goes first. Normalising takes out the
        // length error left by the rounded steps.
        case 0: return glm::normalize(glm::quat(c, largest, a, b));
        case 1: return glm::normalize(glm::quat(c, a, largest, b));
        case 2: return glm::normalize(glm::quat(c, a, b, largest));
        default: return glm::normalize(glm::quat(largest, a, b, c));
    }
}

glm::mat4 Rigid(const glm::quat& rotation, const glm::vec3& translation) {
    glm::mat4 matrix = glm::mat4_cast(rotation);
    // Matrices are stored by column, so column 3 is the translation.
    matrix[3] = glm::vec4(translation, 1);
    return matrix;
}

/// The inverse of a rotation and translation, without the cost or the risk of a general inverse.
glm::mat4 InverseRigid(const glm::mat4& matrix) {
    // The transpose of a pure rotation is its inverse; with any scale in the matrix the result
    // would be wrong. The translation is then turned back and negated.
    const glm::mat3 turn = glm::transpose(glm::mat3(matrix));
    glm::mat4 inverse(turn);
    inverse[3] = glm::vec4(-(turn * glm::vec3(matrix[3])), 1);
    return inverse;
}

glm::mat4 LoadMatrix(const std::uint8_t* at) { return Load<glm::mat4>(at); }

void WriteJoints(const glm::vec3& root, std::span<const glm::quat, kJointCount> rotations, std::uint8_t* slot) {
    std::array<glm::mat4, kJointCount> global;
    for (int joint = 0; joint < kJointCount; ++joint) {
        const int parent = JointParents()[joint];
        const auto& rotation = rotations[static_cast<std::size_t>(joint)];
        // The parent's matrix is already filled in because parents have lower indices than their
        // children. The root takes its translation from the frame instead of from JointOffsets.
        global[joint] = parent < 0 ? Rigid(rotation, root) : global[parent] * Rigid(rotation, JointOffsets()[joint]);
        // The joints start after 4 bytes of id and 12 of position; 16 + 25 * 64 makes the 1616
        // bytes of a slot.
        Store(slot + 16 + joint * 64, global[joint]);
    }
}

// Keeps a translation for the root alone. Those of the other joints are dropped, and unpacking
// replaces them with JointOffsets, so a block built on other bone lengths comes back with these.
bool PackSlot(const std::uint8_t* slot, std::uint8_t*& at) {
    Store(at, Load<std::int32_t>(slot));
    at += 4;
    if (!StoreVector(at, Load<glm::vec3>(slot + 4), kPositionStep)) return false;
    const std::uint8_t* joints = slot + 16;
    std::array<glm::mat4, kJointCount> global;
    for (int joint = 0; joint < kJointCount; ++joint) global[joint] = LoadMatrix(joints + joint * 64);
    if (!StoreVector(at, glm::vec3(global[0][3]), kRootStep)) return false;
    for (int joint = 0; joint < kJointCount; ++joint) {
        const int parent = JointParents()[joint];
        // Undoing the parent's matrix leaves the joint's own rotation, the factor that WriteJoints
        // multiplies in again.
        const glm::mat4 local = parent < 0 ? global[joint] : InverseRigid(global[parent]) * global[joint];
        Store(at, PackRotation(glm::quat_cast(glm::mat3(local))));
        at += 4;
    }
    return true;
}

/// Flattened, so that each joint's matrices stay in registers from its rotation to its store, rather than going
/// through memory at every call of the matrix maths; a slot unpacks in less than half the time.
[[gnu::flatten]] void UnpackSlot(const std::uint8_t*& at, std::uint8_t* slot) {
    Store(slot, Load<std::int32_t>(at));
    at += 4;
    Store(slot + 4, LoadVector(at, kPositionStep));
    // The root translation precedes the rotations in the stream, so it must be read before the
    // loop moves the cursor on.
    const glm::vec3 root = LoadVector(at, kRootStep);
    std::array<glm::quat, kJointCount> rotations;
    for (auto& rotation : rotations) {
        rotation = UnpackRotation(Load<std::uint32_t>(at));
        at += 4;
    }
    WriteJoints(root, rotations, slot);
}

void IdentitySlot(std::uint8_t* slot) {
    std::memset(slot, 0, 16);
    // An empty slot holds usable transforms rather than all-zero matrices, which would collapse
    // whatever they are applied to.
    const glm::mat4 identity(1);
    for (int joint = 0; joint < kJointCount; ++joint) Store(slot + 16 + joint * 64, identity);
}

}  // namespace

const std::array<int, kJointCount>& JointParents() {
    // The index is the joint. Joint 1 branches to 2, 6 and 10, and joint 13 to 14, 18 and 22. An
    // entry must be lower than its own index, or WriteJoints would read a matrix it has not yet
    // made.
    static constexpr std::array<int, kJointCount> kParents{-1, 0,  1,  2,  3,  4,  1,  6,  7,  8,  1,  10, 11,
                                                           12, 13, 14, 15, 16, 13, 18, 19, 20, 13, 22, 23};
    return kParents;
}

const std::array<glm::vec3, kJointCount>& JointOffsets() {
    // A grown man in his rest pose, facing +z with his arms hanging; his right is +x.
    static constexpr std::array<glm::vec3, kJointCount> kOffsets{Metres(0, 0, 0),
                                                                 Metres(0, 0.98F, 0),
                                                                 Metres(0.095F, -0.05F, 0),
                                                                 Metres(0.01F, -0.41F, 0.01F),
                                                                 Metres(0.005F, -0.43F, -0.04F),
                                                                 Metres(0, -0.06F, 0.13F),
                                                                 Metres(-0.095F, -0.05F, 0),
                                                                 Metres(-0.01F, -0.41F, 0.01F),
                                                                 Metres(-0.005F, -0.43F, -0.04F),
                                                                 Metres(0, -0.06F, 0.13F),
                                                                 Metres(0, 0.08F, 0),
                                                                 Metres(0, 0.1F, 0),
                                                                 Metres(0, 0.1F, 0),
                                                                 Metres(0, 0.1F, 0),
                                                                 Metres(-0.07F, 0.08F, 0),
                                                                 Metres(-0.12F, -0.01F, -0.01F),
                                                                 Metres(-0.08F, -0.26F, -0.01F),
                                                                 Metres(-0.05F, -0.23F, 0.02F),
                                                                 Metres(0.07F, 0.08F, 0),
                                                                 Metres(0.12F, -0.01F, -0.01F),
                                                                 Metres(0.08F, -0.26F, -0.01F),
                                                                 Metres(0.05F, -0.23F, 0.02F),
                                                                 Metres(0, 0.13F, 0),
                                                                 Metres(0, 0.04F, 0),
                                                                 Metres(0, 0.05F, 0.01F)};
    // Offsets add up along the chain: with no rotation, joint 13 is 0.98 + 0.08 + 0.1 + 0.1 + 0.1
    // = 1.36 metres above the root.
    return kOffsets;
}

void Unpacked(const FramePose& pose, std::uint8_t* block) {
    std::memset(block, 0, kUnpackedBytes);
    Store(block, pose.timeStamp);
    // The counts are written unchecked and all 25 slots are filled whatever they say; Pack is what
    // refuses counts out of range and skips slots beyond them.
    Store(block + 4, pose.home);
    Store(block + 8, pose.away);
    Store(block + 12, pose.ball);
    const auto& ball = pose.ballRotation;
    // Naming the components fixes the order x, y, z, w, whatever order glm uses in memory.
    Store(block + 24, std::array<float, 4>{ball.x, ball.y, ball.z, ball.w});
    for (int index = 0; index < kSlotCount; ++index) {
        const auto& slot = pose.slots[static_cast<std::size_t>(index)];
        std::uint8_t* target = block + kSlotsOffset + index * kSlotBytes;
        Store(target, slot.id);
        Store(target + 4, slot.position);
        WriteJoints(slot.root, slot.rotations, target);
    }
}

int Pack(const std::uint8_t* unpacked, std::uint8_t* out, int capacity) {
    if (!unpacked || !out) return -1;
    const auto home = Load<std::int32_t>(unpacked + 4);
    const auto away = Load<std::int32_t>(unpacked + 8);
    if (home < 0 || home > kPlayersPerSide || away < 0 || away > kPlayersPerSide) return -1;
    const int size = PackedSize(home, away);
    // Tested before the first write, so nothing after it needs a bounds check. A full frame takes
    // 18 + 25 * 116 = 2918 bytes, one without players 366.
    if (capacity < size) return -1;

    std::uint8_t* at = out;
    *at++ = kMagic;
    *at++ = kVersion;
    Store(at, Load<std::int32_t>(unpacked));
    at += 4;
    *at++ = static_cast<std::uint8_t>(home);
    *at++ = static_cast<std::uint8_t>(away);
    if (!StoreVector(at, Load<glm::vec3>(unpacked + 12), kPositionStep)) return -1;
    const auto ball = Load<std::array<float, 4>>(unpacked + 24);
    // The constructor takes w first, while the block stores it last.
    Store(at, PackRotation(glm::quat(ball[3], ball[0], ball[1], ball[2])));
    at += 4;

    const auto packSlots = [&](int first, int count) {
        for (int slot = first; slot < first + count; ++slot) {
            if (!PackSlot(unpacked + kSlotsOffset + slot * kSlotBytes, at)) return false;
        }
        return true;
    };
    // The three ranges share one cursor, so this order is the stream's order. With 2 home and 1
    // away player, slots 0, 1, 11, 22, 23 and 24 are packed. A failure here leaves part of a frame
    // in the output.
    if (!packSlots(0, home) || !packSlots(kPlayersPerSide, away) || !packSlots(2 * kPlayersPerSide, kRefereeSlots)) {
        return -1;
    }
    return static_cast<int>(at - out);
}

// Writes only the first 40 + 25 * 1616 = 40,440 bytes of the output.
int Unpack(const std::uint8_t* packed, int size, std::uint8_t* out) {
    if (!out) return -1;
    // A frame that unpacks writes every byte of the block; only a refused one is cleared.
    const auto refuse = [out] {
        std::memset(out, 0, kUnpackedBytes);
        Store(out, std::int32_t{-1});
        return -1;
    };
    // The null and size tests come first so that the header bytes are read only if they exist.
    if (!packed || size < kPackedHeaderBytes || packed[0] != kMagic || packed[1] != kVersion) return refuse();
    const int home = packed[6];
    const int away = packed[7];
    // The size must match exactly, which keeps all later reads inside the buffer. The counts come
    // from unsigned bytes and cannot be negative.
    if (home > kPlayersPerSide || away > kPlayersPerSide || size != PackedSize(home, away)) return refuse();

    const std::uint8_t* at = packed + 2;
    Store(out, Load<std::int32_t>(at));
    Store(out + 4, std::int32_t{home});
    Store(out + 8, std::int32_t{away});
    // Steps over the two count bytes at 6 and 7, which were read above.
    at = packed + 8;
    Store(out + 12, LoadVector(at, kPositionStep));
    const glm::quat ball = UnpackRotation(Load<std::uint32_t>(at));
    Store(out + 24, std::array<float, 4>{ball.x, ball.y, ball.z, ball.w});
    at += 4;

    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Only a used slot has bytes in the stream; for the others the cursor stays where it is.
        const bool used =
            slot < home || (slot >= kPlayersPerSide && slot < kPlayersPerSide + away) || slot >= 2 * kPlayersPerSide;
        std::uint8_t* target = out + kSlotsOffset + slot * kSlotBytes;
        if (used) {
            UnpackSlot(at, target);
        } else {
            IdentitySlot(target);
        }
    }
    return 0;
}

}  // namespace framefeed

std::int32_t UnpackSimData(const std::uint8_t* buffer, std::int32_t dataSize, std::uint8_t* dataOut) {
    return framefeed::Unpack(buffer, dataSize, dataOut);
}

std::int32_t PackSimData(const std::uint8_t* unpacked, std::uint8_t* out, std::int32_t capacity) {
    return framefeed::Pack(unpacked, out, capacity);
}
