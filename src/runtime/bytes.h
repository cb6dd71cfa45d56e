#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace runtime {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

[[nodiscard]] inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

[[nodiscard]] inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

[[nodiscard]] inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

/// Two lower-case digits for each byte.
[[nodiscard]] std::string ToHex(ByteView bytes);

static_assert(std::endian::native == std::endian::little, "Readers and writers copy little-endian values as they are.");

template <class T>
concept Plain = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::is_same_v<T, bool>;

template <Plain T>
[[nodiscard]] T ReverseBytes(T value) {
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

/// Reads bytes from outside, little-endian unless said otherwise, at any alignment. It does not own them.
/// Whatever would pass their end throws FormatError, before anything is allocated.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : mBytes(bytes) {}

    [[nodiscard]] std::size_t Position() const { return mPosition; }
    [[nodiscard]] std::size_t Remaining() const { return mBytes.size() - mPosition; }
    [[nodiscard]] bool AtEnd() const { return Remaining() == 0; }

    void Seek(std::uint64_t position);
    void Skip(std::uint64_t count) { ReadBytes(count); }

    /// A negative count converts to one that no data can hold, so signed counts need no check of their own.
    ByteView ReadBytes(std::uint64_t count) {
        if (count > Remaining()) ThrowShort(count);
        const auto bytes = mBytes.subspan(mPosition, count);
        mPosition += count;
        return bytes;
    }

    std::string_view ReadText(std::uint64_t length) { return AsText(ReadBytes(length)); }

    template <Plain T>
    T Read() {
        T value;
        std::memcpy(static_cast<void*>(&value), ReadBytes(sizeof(T)).data(), sizeof(T));
        return value;
    }

    template <Plain T>
    T ReadBigEndian() {
        return ReverseBytes(Read<T>());
    }

    template <Plain T>
    std::vector<T> ReadArray(std::uint64_t count) {
        std::vector<T> items(CheckCount(count, sizeof(T)));
        const auto bytes = ReadBytes(count * sizeof(T));
        if (count > 0) std::memcpy(static_cast<void*>(items.data()), bytes.data(), bytes.size());
        return items;
    }

    /// Seven bits to a byte, lowest first; the top bit says that more follow.
    std::uint32_t ReadVarUint();

    /// A text behind its length in bytes, as ReadVarUint reads it.
    std::string_view ReadPrefixedText() { return ReadText(ReadVarUint()); }

    /// Returns `count` if that many items of at least `itemSize` bytes can still follow.
    [[nodiscard]] std::size_t CheckCount(std::uint64_t count, std::size_t itemSize) const {
        if (count > Remaining() / itemSize) ThrowShort(count);
        return count;
    }

private:
    [[noreturn]] void ThrowShort(std::uint64_t count) const;

    ByteView mBytes;
    std::size_t mPosition = 0;
};

/// Builds what ByteReader reads.
class ByteWriter {
public:
    template <Plain T>
    ByteWriter& Write(const T& value) {
        return WriteArray(std::span<const T>(&value, 1));
    }

    template <Plain T>
    ByteWriter& WriteBigEndian(T value) {
        return Write(ReverseBytes(value));
    }

    template <Plain T>
    ByteWriter& WriteArray(std::span<const T> items) {
        return WriteBytes({reinterpret_cast<const std::uint8_t*>(items.data()), items.size_bytes()});
    }

    ByteWriter& WriteBytes(ByteView bytes);
    ByteWriter& WriteText(std::string_view text) { return WriteBytes(AsBytes(text)); }
    ByteWriter& WriteVarUint(std::uint32_t value);
    ByteWriter& WritePrefixedText(std::string_view text);

    [[nodiscard]] std::size_t Size() const { return mBytes.size(); }
    [[nodiscard]] ByteView View() const { return mBytes; }
    [[nodiscard]] Bytes Take() { return std::move(mBytes); }

private:
    Bytes mBytes;
};

}  // namespace runtime
