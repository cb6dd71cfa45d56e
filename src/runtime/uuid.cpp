#include "runtime/uuid.h"

#include <array>

#include <openssl/rand.h>

#include "runtime/bytes.h"
#include "runtime/errors.h"

namespace runtime {

std::string NewUuid() {
    std::array<std::uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw InvalidOperationError("The system gives no random bytes.");
    // The version and variant bits that mark it as random.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;

    auto text = ToHex(bytes);
    for (const std::size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
    return text;
}

}  // namespace runtime
