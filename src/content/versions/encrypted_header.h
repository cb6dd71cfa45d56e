#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/bytes.h"
#include "runtime/files.h"

namespace zorn::asset {

/// What stands before the engine's data in an encrypted bundle.
struct EncryptedHeader {
    /// MD5 of what follows the header.
    std::string hash;
    /// Of the whole file.
    std::int64_t length = 0;
    /// The header's own length, which is where the engine's data begins.
    std::uint64_t offset = 0;

    /// None if it is cut short or malformed.
    [[nodiscard]] static std::optional<EncryptedHeader> Read(runtime::ByteView bytes);
    [[nodiscard]] static std::optional<EncryptedHeader> Read(const runtime::File& file);

    /// The header that belongs before `payload`.
    [[nodiscard]] static runtime::Bytes For(runtime::ByteView payload);
};

}  // namespace zorn::asset
