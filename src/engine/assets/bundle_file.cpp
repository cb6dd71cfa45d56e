/*
 * Reads and writes bundles: a header, a table of paths sorted in ascending order, then the
 * entries' bytes back to back. The constructors check the table and work out each entry's offset
 * by adding up sizes, since the table stores none. Find searches the sorted table, and Read opens
 * the source anew and checks the bytes that it returns. WriteBundle must therefore keep the same
 * order in the table and in the data.
 */
#include "engine/assets/bundle_file.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <zlib.h>

#include "runtime/errors.h"
#include "runtime/files.h"

namespace engine {
namespace {

using runtime::Bytes;
using runtime::FormatError;

constexpr std::string_view kMagic = "ZBDL";
constexpr std::uint32_t kVersion = 1;
// Four fields of four bytes: magic, version, table size and table checksum.
constexpr std::size_t kHeaderSize = 16;

std::uint32_t Checksum(runtime::ByteView bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

/// A bundle's file or buffer, open for the length of one operation.
class Source {
public:
    explicit Source(const std::variant<std::filesystem::path, Bytes>& source) {
        if (const auto* path = std::get_if<std::filesystem::path>(&source)) {
            mSize = mFile.emplace(*path, runtime::File::Mode::Read).Size();
        } else {
            // This is only a view, so a Source must not outlive the variant that it was made from.
            mBuffer = std::get<Bytes>(source);
            mSize = mBuffer.size();
        }
    }

    void Require(std::uint64_t offset, std::uint64_t size) const {
        // Adding offset and size could wrap around, so the size is compared with what is left. Of
        // 100 bytes, offset 90 leaves 10, and a size of 20 is refused. The first test keeps the
        // subtraction from wrapping.
        if (offset > mSize || size > mSize - offset) throw FormatError("The bundle is cut short.");
    }

    [[nodiscard]] Bytes Read(std::uint64_t offset, std::uint64_t size) const {
        // Checking before the buffer is allocated keeps a damaged size from asking for more memory
        // than the source has bytes.
        Require(offset, size);
        if (!mFile) return runtime::ToBytes(runtime::AsText(mBuffer.subspan(offset, size)));
        Bytes bytes(size);
        if (mFile->ReadAt(offset, bytes) != size) throw FormatError("The bundle is cut short.");
        return bytes;
    }

private:
    std::optional<runtime::File> mFile;
    runtime::ByteView mBuffer;
    std::uint64_t mSize = 0;
};

}  // namespace

BundleFile::BundleFile(std::filesystem::path path, std::uint64_t offset) : mSource(std::move(path)) {
    ReadTable(offset);
}

BundleFile::BundleFile(Bytes bytes, std::uint64_t offset) : mSource(std::move(bytes)) { ReadTable(offset); }

void BundleFile::ReadTable(std::uint64_t offset) {
    const Source source(mSource);
    const auto headerBytes = source.Read(offset, kHeaderSize);
    runtime::ByteReader header(headerBytes);
    if (header.ReadText(kMagic.size()) != kMagic) throw FormatError("This is not a bundle.");
    if (const auto version = header.Read<std::uint32_t>(); version != kVersion) {
        throw FormatError(fmt::format("The bundle has the unknown version {}.", version));
    }
    // The header is read in sequence: this takes the table's size, and the next line its checksum.
    const auto tableBytes = source.Read(offset + kHeaderSize, header.Read<std::uint32_t>());
    if (Checksum(tableBytes) != header.Read<std::uint32_t>()) throw FormatError("The bundle's table is damaged.");

    // With offset 0 and a table of 40 bytes, the first entry starts at 56. If it has 10 bytes, the
    // second starts at 66.
    std::uint64_t next = offset + kHeaderSize + tableBytes.size();
    for (runtime::ByteReader table(tableBytes); !table.AtEnd();) {
        // Braces evaluate their items from left to right, which makes the reads follow the table's
        // layout. Function arguments would not promise that.
        Entry entry{std::string(table.ReadPrefixedText()), next, table.Read<std::uint64_t>(),
                    table.Read<std::uint32_t>()};
        // Equal paths fail too. Find's binary search depends on this order.
        if (!mEntries.empty() && mEntries.back().path >= entry.path)
            throw FormatError("The bundle's table is out of order.");
        // This also keeps the addition below from overflowing, as the sum stays within the
        // source's size.
        source.Require(next, entry.size);
        next += entry.size;
        mEntries.push_back(std::move(entry));
    }
}

// The pointer leads into mEntries, so it is valid only as long as this BundleFile. Letter case
// counts.
const BundleFile::Entry* BundleFile::Find(std::string_view path) const {
    const auto found = std::ranges::lower_bound(mEntries, path, std::less(), &Entry::path);
    return found != mEntries.end() && found->path == path ? &*found : nullptr;
}

Bytes BundleFile::Read(const Entry& entry) const {
    auto bytes = Source(mSource).Read(entry.offset, entry.size);
    if (Checksum(bytes) != entry.checksum) throw FormatError("The entry does not match its checksum.");
    return bytes;
}

Bytes WriteBundle(std::vector<BundleInput> files) {
    std::ranges::sort(files, {}, &BundleInput::path);
    // Sorting has put equal paths next to each other, so comparing neighbours finds every
    // duplicate.
    if (const auto twice = std::ranges::adjacent_find(files, {}, &BundleInput::path); twice != files.end()) {
        throw runtime::ArgumentError(fmt::format("\"{}\" is in the bundle twice.", twice->path));
    }
    // The table is built first because the header in front of it holds its size and checksum.
    runtime::ByteWriter table;
    for (const auto& [path, bytes] : files) {
        table.WritePrefixedText(path).Write<std::uint64_t>(bytes.size()).Write(Checksum(bytes));
    }
    runtime::ByteWriter bundle;
    bundle.WriteText(kMagic)
        .Write(kVersion)
        .Write(static_cast<std::uint32_t>(table.Size()))
        .Write(Checksum(table.View()));
    bundle.WriteBytes(table.View());
    for (const auto& file : files) bundle.WriteBytes(file.bytes);
    return bundle.Take();
}

}  // namespace engine
