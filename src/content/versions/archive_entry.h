#pragma once

#include <cstdint>
#include <string>

#include "runtime/bytes.h"
#include "runtime/files.h"

namespace zorn::asset {

/// What stands before each file's content in a packed update archive.
struct ArchiveEntry {
    std::string bundle;
    /// Its name in the download folder.
    std::string file;
    /// MD5 of the content.
    std::string hash;
    std::int64_t size = 0;

    /// Reads the entry at `position` and moves that to its content. Throws FormatError if the entry or its content
    /// would pass the archive's end, or if its file name is unsafe.
    [[nodiscard]] static ArchiveEntry Read(const runtime::File& archive, std::uint64_t& position);

    [[nodiscard]] runtime::Bytes ToBytes() const;
};

}  // namespace zorn::asset
