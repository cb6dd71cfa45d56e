/*
 * Offers the shared helpers for platform names, sizes, hashes and files. The hash functions build
 * on one another: the one for a path opens the file, and each of them ends in ToHash. The file
 * helpers use the error-code forms of the filesystem calls, so a file system error shows as an
 * empty result or is dropped instead of being thrown.
 */
#include "content/utility.h"

#include <array>

#include "engine/device/application.h"
#include "runtime/digest.h"
#include "runtime/format.h"

namespace zorn::asset::Utility {
namespace fs = std::filesystem;

std::string GetPlatformName() {
    // An authoring tool has no folder of its own on the server, whichever system it runs on.
    if (engine::Application().isEditor) return std::string(nonsupport);
    switch (engine::Application().platform) {
        case engine::Platform::IPhone: return "iOS";
        case engine::Platform::Android: return "Android";
        case engine::Platform::Web: return "WebGL";
        case engine::Platform::Windows: return "Windows";
        default: return std::string(nonsupport);
    }
}

bool IsWebPlayer() { return engine::Application().platform == engine::Platform::Web; }

std::string FormatBytes(std::int64_t bytes) {
    // Largest first, so the first unit that fits is the one to use: 1536 is below 1 << 20 but not
    // below 1 << 10, which gives 1536 / 1024 = 1.5 KB. Zero and negative sizes fit none and fall
    // through.
    constexpr std::array<double, 4> byteUnits{1 << 30, 1 << 20, 1 << 10, 1};
    constexpr std::array byteUnitsNames{"GB", "MB", "KB", "B"};
    const auto size = static_cast<double>(bytes);
    for (std::size_t i = 0; i < byteUnits.size(); ++i) {
        if (size >= byteUnits[i]) return runtime::Format("{0:##.##} {1}", size / byteUnits[i], byteUnitsNames[i]);
    }
    return "0 B";
}

std::string ToHash(runtime::ByteView data) { return runtime::ToHex(data); }

std::string ComputeHash(runtime::ByteView bytes) { return ToHash(runtime::Md5::Of(bytes)); }

std::string ComputeHash(const runtime::File& stream, std::uint64_t position) {
    return ToHash(runtime::Md5::Of(stream, position));
}

std::string ComputeHash(const fs::path& filename) {
    return runtime::FileExists(filename) ? ComputeHash(runtime::File(filename, runtime::File::Mode::Read)) : "";
}

// An empty hash must be refused first: a missing file also hashes to an empty text, and the two
// would match.
bool HasHash(const fs::path& filename, std::string_view hash) { return !hash.empty() && ComputeHash(filename) == hash; }

std::optional<std::int64_t> FileLength(const fs::path& path) {
    std::error_code absent;
    // Any error counts as absent, not only a missing file.
    const auto length = fs::file_size(path, absent);
    return absent ? std::nullopt : std::optional(static_cast<std::int64_t>(length));
}

void DiscardFile(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

void CreateDirectoryIfNecessary(const fs::path& path) {
    std::error_code ignored;
    // A bare file name has no parent, and then there is nothing to make.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ignored);
}

}  // namespace zorn::asset::Utility
