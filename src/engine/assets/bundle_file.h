#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/bytes.h"

namespace engine {

/// A bundle's table of contents and the way to its entries' bytes; docs/formats/bundle.md has the layout.
/// It never changes once made, so any thread may read it. It keeps no file open: thousands may exist at once.
class BundleFile {
public:
    struct Entry {
        std::string path;
        /// From the start of the file or the buffer that holds the bundle.
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
        std::uint32_t checksum = 0;
    };

    /// Reads the table, and only the table, of the bundle that starts at `offset`. Whatever follows the bundle is
    /// ignored. Throws IoError or FormatError.
    explicit BundleFile(std::filesystem::path path, std::uint64_t offset = 0);
    explicit BundleFile(runtime::Bytes bytes, std::uint64_t offset = 0);

    /// In order of their paths.
    [[nodiscard]] std::span<const Entry> Entries() const { return mEntries; }
    [[nodiscard]] const Entry* Find(std::string_view path) const;

    /// Throws IoError, or FormatError if the bytes do not match their checksum.
    [[nodiscard]] runtime::Bytes Read(const Entry& entry) const;

private:
    void ReadTable(std::uint64_t offset);

    std::variant<std::filesystem::path, runtime::Bytes> mSource;
    std::vector<Entry> mEntries;
};

struct BundleInput {
    std::string path;
    runtime::Bytes bytes;
};

/// The bundle that holds these files; their order does not matter. Throws ArgumentError if two share a path.
[[nodiscard]] runtime::Bytes WriteBundle(std::vector<BundleInput> files);

}  // namespace engine
