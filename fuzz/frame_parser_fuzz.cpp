#include "core/network/packet.h"
#include "runtime/errors.h"
#include "support/target.h"

/// Feeds the bytes through the circular buffer in uneven pieces, as a socket would, and reads every frame. Bytes that
/// hold no whole frame are refused.
void Fuzz(runtime::ByteView input) {
    Zorn::Core::CircularBuffer buffer;
    Zorn::Core::PacketParser parser(buffer);
    std::size_t piece = 1;
    int frames = 0;
    while (!input.empty()) {
        const auto taken = std::min(piece, input.size());
        buffer.Write(input.first(taken));
        input = input.subspan(taken);
        piece = piece * 3 % 9001 + 1;
        for (; parser.Parse(); ++frames) (void)parser.GetPacket().Payload();
    }
    if (frames == 0) throw runtime::FormatError("The bytes hold no whole frame.");
}
