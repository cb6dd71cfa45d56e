#pragma once

#include <array>
#include <cstdint>
#include <optional>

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
};

}  // namespace Game
