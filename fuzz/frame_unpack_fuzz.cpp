#include <vector>

#include "runtime/errors.h"
#include "standins/framefeed/frame_codec.h"
#include "support/target.h"

/// Unpacks the bytes as one packed frame, and packs again what came out.
void Fuzz(runtime::ByteView input) {
    static std::vector<std::uint8_t> block(framefeed::kOutputBytes);
    static std::vector<std::uint8_t> packed(framefeed::PackedSize(11, 11));
    // The library answers in codes, as its callers across the C boundary take them.
    if (framefeed::Unpack(input.data(), static_cast<int>(input.size()), block.data()) != 0)
        throw runtime::FormatError("The bytes are no packed frame.");
    (void)framefeed::Pack(block.data(), packed.data(), static_cast<int>(packed.size()));
}
