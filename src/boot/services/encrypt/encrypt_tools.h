#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "runtime/bytes.h"

namespace Game {

/// Scrambles and unscrambles the player models' section files with a repeating 16-byte key (see
/// ServiceSettings::sectionKey). Any thread may call it: each thread has its own output buffer.
class EncryptTools {
public:
    EncryptTools() = delete;

    static constexpr std::size_t kKeyLength = 16;
    using Key = std::array<std::uint8_t, kKeyLength>;

    /// The key's text bytes; none, with an error in the log, unless the setting is 16 lower-case hexadecimal
    /// characters.
    [[nodiscard]] static std::optional<Key> ReadKey();

    /// Every byte exclusive-or'd with the key at its index modulo 16. The result is this thread's buffer: read it
    /// before this thread's next call. Null in, null out; an empty input comes back itself. Null, with an error in the
    /// log, when there is no key or no memory for the buffer.
    [[nodiscard]] static const runtime::Bytes* Xor(const runtime::Bytes* bytes);

    /// As Xor, for a piece of a file that begins `offset` bytes into it, written to `output`, which is as long as
    /// `input`. False, with an error in the log, when there is no key.
    [[nodiscard]] static bool XorAt(runtime::ByteView input, std::size_t offset, std::span<std::uint8_t> output);
};

}  // namespace Game
