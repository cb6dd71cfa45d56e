/*
 * Reads and writes the header before each file in an archive: three prefixed texts, then the size.
 * Read and ToBytes must keep the same order of fields.
 */
#include "content/versions/archive_entry.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "runtime/errors.h"

namespace zorn::asset {

ArchiveEntry ArchiveEntry::Read(const runtime::File& archive, std::uint64_t& position) {
    // Room for two names as long as a path can be.
    std::array<std::uint8_t, 9000> buffer{};
    // Near the archive's end fewer bytes come back, and the reader sees only those.
    runtime::ByteReader reader({buffer.data(), archive.ReadAt(position, buffer)});
    const auto text = [&reader] { return std::string(reader.ReadPrefixedText()); };
    // Braces evaluate their items from left to right, which the repeated reads depend on.
    ArchiveEntry entry{text(), text(), text(), reader.Read<std::int64_t>()};
    position += reader.Position();

    if (!runtime::IsSafeName(entry.file)) {
        throw runtime::FormatError(fmt::format("\"{}\" is not a safe file name.", entry.file));
    }
    // `position` is already past the header. With 1000 bytes in the archive and the content at
    // 100, a size of 900 passes and 901 does not.
    if (entry.size < 0 || std::cmp_greater(entry.size, archive.Size() - position)) {
        throw runtime::FormatError(
            fmt::format("The archive does not hold the {} bytes of \"{}\".", entry.size, entry.file));
    }
    return entry;
}

runtime::Bytes ArchiveEntry::ToBytes() const {
    return runtime::ByteWriter()
        .WritePrefixedText(bundle)
        .WritePrefixedText(file)
        .WritePrefixedText(hash)
        .Write(size)
        .Take();
}

}  // namespace zorn::asset
