#include "core/network/packet.h"
#include "support/target.h"

/// Feeds the bytes through the circular buffer in uneven pieces, as a socket would, and reads every frame.
void Fuzz(runtime::ByteView input) {
    Zorn::Core::CircularBuffer buffer;
    Zorn::Core::PacketParser parser(buffer);
    std::size_t piece = 1;
    while (!input.empty()) {
        const auto taken = std::min(piece, input.size());
        buffer.Write(input.first(taken));
        input = input.subspan(taken);
        piece = piece * 3 % 9001 + 1;
        while (parser.Parse()) (void)parser.GetPacket().Payload();
    }
}
