#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Ostra::Foundation::Utilities {

/// The primitive types that cross the bridge inline, in the order in which the converter tests them.
template <class T>
concept BridgePrimitive =
    std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::uint64_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, bool> ||
    std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t>;

/// Little-endian bytes of primitives, at any alignment. The set of types is closed at compile time, so there is no
/// unsupported type to report at run time.
class ByteConverter {
public:
    static_assert(std::endian::native == std::endian::little, "Bridge values are copied as they lie in memory.");

    /// Writes sizeof(T) bytes at `bytes`; a boolean is the one byte 1 or 0.
    template <BridgePrimitive T>
    static void ConvertObjectToBytes(T value, void* bytes) noexcept {
        if constexpr (std::is_same_v<T, bool>) {
            *static_cast<std::uint8_t*>(bytes) = value ? 1 : 0;
        } else {
            std::memcpy(bytes, &value, sizeof(T));
        }
    }

    /// Reads sizeof(T) bytes at `bytes`; any byte but 0 is true.
    template <BridgePrimitive T>
    [[nodiscard]] static T ConvertBytesToPrimitiveObject(const void* bytes) noexcept {
        if constexpr (std::is_same_v<T, bool>) {
            return *static_cast<const std::uint8_t*>(bytes) != 0;
        } else {
            T value;
            std::memcpy(&value, bytes, sizeof(T));
            return value;
        }
    }
};

}  // namespace Ostra::Foundation::Utilities
