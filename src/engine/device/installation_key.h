#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "runtime/bytes.h"

namespace engine {

/// A random AES-256-GCM key that belongs to this installation, kept in a file that only the user can read.
class InstallationKey {
public:
    /// Reads the key, or makes it if the file holds none. Throws IoError.
    explicit InstallationKey(const std::filesystem::path& path);

    /// A fresh nonce, the encrypted bytes and their tag. They open only under the same `label`.
    [[nodiscard]] runtime::Bytes Seal(runtime::ByteView plain, std::string_view label) const;

    /// Throws FormatError if `sealed` was altered, or made under another key or label.
    [[nodiscard]] runtime::Bytes Open(runtime::ByteView sealed, std::string_view label) const;

private:
    std::array<std::uint8_t, 32> mKey{};
};

}  // namespace engine
