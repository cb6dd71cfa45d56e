#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/bytes.h"
#include "runtime/files.h"
#include "runtime/log.h"

/// The file and text functions that the content system shares.
namespace zorn::asset::Utility {

/// The bundle folder's name, in the package and on the device.
constexpr std::string_view buildPath = "Bundles";
constexpr std::string_view nonsupport = "Nonsupport";

/// The platform's folder on the content server.
[[nodiscard]] std::string GetPlatformName();

/// Whether the application runs in a web browser, where bundles are fetched into memory and nothing is stored.
[[nodiscard]] bool IsWebPlayer();

/// "1.5 KB": at most two decimals, and "0 B" for anything that is not positive.
[[nodiscard]] std::string FormatBytes(std::int64_t bytes);

/// Two lower-case digits for each byte.
[[nodiscard]] std::string ToHash(runtime::ByteView data);

/// MD5, as ToHash writes it.
[[nodiscard]] std::string ComputeHash(runtime::ByteView bytes);
[[nodiscard]] std::string ComputeHash(const runtime::File& stream, std::uint64_t position = 0);

/// Empty if there is no such file.
[[nodiscard]] std::string ComputeHash(const std::filesystem::path& filename);

/// Whether the file is there and has that MD5.
[[nodiscard]] bool HasHash(const std::filesystem::path& filename, std::string_view hash);

/// None if there is no such file.
[[nodiscard]] std::optional<std::int64_t> FileLength(const std::filesystem::path& path);

/// Deletes a file if it is there and can be deleted.
void DiscardFile(const std::filesystem::path& path);

/// Makes the folder that `path` lies in. If that fails, whoever writes the file finds out why.
void CreateDirectoryIfNecessary(const std::filesystem::path& path);

/// Reads a record with `T::FromJson`. None for a missing file, and for a malformed one, which is logged and deleted.
template <class T>
[[nodiscard]] std::optional<T> TryLoadDataObjectWithJson(const std::filesystem::path& filename) {
    std::optional<T> record;
    if (!runtime::FileExists(filename)) return record;
    if (!runtime::Guarded([&] { record = T::FromJson(runtime::ReadTextFile(filename)); })) DiscardFile(filename);
    return record;
}

/// The same, with a fresh record in place of none.
template <class T>
[[nodiscard]] T LoadDataObjectWithJson(const std::filesystem::path& filename) {
    auto record = TryLoadDataObjectWithJson<T>(filename);
    return record ? std::move(*record) : T();
}

}  // namespace zorn::asset::Utility
