/*
 * Reads and builds the header of an encrypted bundle: a prefixed hash, then the length of the
 * whole file.
 */
#include "content/versions/encrypted_header.h"

#include <array>

#include "content/utility.h"
#include "runtime/errors.h"

namespace zorn::asset {

std::optional<EncryptedHeader> EncryptedHeader::Read(runtime::ByteView bytes) {
    try {
        runtime::ByteReader reader(bytes);
        // Braces evaluate from left to right, so Position() is taken after both reads and gives
        // the header's length.
        return EncryptedHeader{std::string(reader.ReadPrefixedText()), reader.Read<std::int64_t>(), reader.Position()};
    } catch (const runtime::FormatError&) {
        return std::nullopt;
    }
}

std::optional<EncryptedHeader> EncryptedHeader::Read(const runtime::File& file) {
    // A real header takes 41 bytes.
    std::array<std::uint8_t, 256> start{};
    return Read(std::span(start).first(file.ReadAt(0, start)));
}

runtime::Bytes EncryptedHeader::For(runtime::ByteView payload) {
    runtime::ByteWriter header;
    header.WritePrefixedText(Utility::ComputeHash(payload));
    // Size() is taken before the length is written, hence the added 8 bytes: a payload of 100
    // bytes gives 33 + 8 + 100 = 141.
    return header.Write(static_cast<std::int64_t>(header.Size() + sizeof(std::int64_t) + payload.size())).Take();
}

}  // namespace zorn::asset
