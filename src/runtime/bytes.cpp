/*
 * Holds the checks and the variable-length coding behind ByteReader and ByteWriter. WriteVarUint
 * and ReadVarUint must mirror each other.
 */
#include "runtime/bytes.h"

#include <fmt/format.h>

#include "runtime/errors.h"

namespace runtime {

std::string ToHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

// The end itself is allowed and leaves nothing to read. Beyond it, Remaining would wrap around to
// a huge number.
void ByteReader::Seek(std::uint64_t position) {
    if (position > mBytes.size())
        throw FormatError(fmt::format("Offset {} lies beyond the end of the data.", position));
    mPosition = position;
}

std::uint32_t ByteReader::ReadVarUint() {
    std::uint32_t value = 0;
    for (unsigned shift = 0;; shift += 7) {
        const std::uint32_t byte = Read<std::uint8_t>();
        // The fifth byte has room for only the top 4 bits. The test also refuses a continuation
        // bit there, so the loop ends after five bytes at most.
        if (shift == 28 && byte > 0x0F) throw FormatError("A variable-length integer exceeds 32 bits.");
        value |= (byte & 0x7FU) << shift;
        if (byte < 0x80) return value;
    }
}

void ByteReader::ThrowShort(std::uint64_t count) const {
    // The cast shows a negative count as -1, say, not as 18446744073709551615.
    throw FormatError(fmt::format("The data ends too soon: a count of {} at offset {} of {}.",
                                  static_cast<std::int64_t>(count), mPosition, mBytes.size()));
}

ByteWriter& ByteWriter::WriteBytes(ByteView bytes) {
    mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::WriteVarUint(std::uint32_t value) {
    // For 300 this writes 0xAC, the low seven bits with the top bit set, and then 0x02; reading
    // gives 44 + 256.
    for (; value >= 0x80; value >>= 7U) mBytes.push_back(static_cast<std::uint8_t>(value | 0x80U));
    mBytes.push_back(static_cast<std::uint8_t>(value));
    return *this;
}

ByteWriter& ByteWriter::WritePrefixedText(std::string_view text) {
    return WriteVarUint(static_cast<std::uint32_t>(text.size())).WriteText(text);
}

}  // namespace runtime
