#pragma once

#include <filesystem>
#include <optional>

#include "core/utility/string_table.h"

namespace Zorn::Core {

/// Gzip files, and compressed string tables: the gzip of a string table (see string_table.h), which is how the
/// language files travel. No shared state; any thread.
class GZipTools {
public:
    /// Writes the gzip of `source` to `target`, replacing it whole. IoError for an unreadable source.
    static void Compress(const std::filesystem::path& source, const std::filesystem::path& target);

    /// Writes what the gzip file `source` holds, all its members, to `target`, replacing it whole, and then "解压成功"
    /// to the standard output. IoError for an unreadable source, FormatError for damaged gzip data; `target` is then
    /// left as it was.
    static void DeCompress(const std::filesystem::path& source, const std::filesystem::path& target);

    /// Writes the table compressed to `fileName`, replacing it. Logs a failure instead of raising it.
    static void CreateCompressFile(const StringTable& obj, const std::filesystem::path& fileName);

    /// The table in the file or the bytes; none, after logging one error, for anything else.
    [[nodiscard]] static std::optional<StringTable> DeCompressFile(const std::filesystem::path& fileName);
    [[nodiscard]] static std::optional<StringTable> DeCompress(runtime::ByteView originBytes);

    /// The gzip of the bytes, and back. Inflating more than `limit` bytes is a FormatError, so that a small stream
    /// cannot claim all memory.
    [[nodiscard]] static runtime::Bytes Gzip(runtime::ByteView bytes);
    [[nodiscard]] static runtime::Bytes Gunzip(runtime::ByteView bytes, std::size_t limit = kInflateLimit);

    static constexpr std::size_t kInflateLimit = std::size_t(256) << 20;
};

}  // namespace Zorn::Core
