/*
 * Cuts the byte stream into packets in two steps, length and then body. The state lasts between
 * calls, so a frame that arrives in pieces resumes where it stopped.
 */
#include "core/network/packet.h"

#include <array>

#include "runtime/bytes.h"
#include "runtime/format.h"

namespace Zorn::Core {

static_assert(Packet::MsgSerialIndex == 0 && Packet::MsgIdIndex == 2 && Packet::ResCodeIndex == 6,
              "The header is read field after field.");

bool PacketParser::Parse() {
    // A packet not yet fetched with GetPacket must not be overwritten by the next frame.
    if (mIsOK) return true;
    if (mState == ParserState::PacketSize) {
        if (mBuffer.Length() < LenSize) return false;
        std::array<std::uint8_t, LenSize> prefix{};
        mBuffer.Read(prefix, 0, LenSize);
        mPacketSize = runtime::ByteReader(prefix).ReadBigEndian<std::int32_t>();
        // Checked before the body is read: mPacket has room for MaxSize bytes, and the header
        // alone needs 10. A length of 12 leaves 2 bytes of payload.
        if (mPacketSize < Packet::MinSize || mPacketSize > Packet::MaxSize) {
            throw runtime::FormatError(runtime::Format("packet size error: {0}", mPacketSize));
        }
        mState = ParserState::PacketBody;
    }
    if (mBuffer.Length() < mPacketSize) return false;
    mBuffer.Read(mPacket.Bytes, 0, mPacketSize);
    mPacket.Length = mPacketSize;
    runtime::ByteReader header(mPacket.Bytes);
    mPacket.MsgSerial = header.ReadBigEndian<std::int16_t>();
    mPacket.MsgId = header.ReadBigEndian<std::int32_t>();
    mPacket.ResCode = header.ReadBigEndian<std::int32_t>();
    mIsOK = true;
    mState = ParserState::PacketSize;
    return true;
}

// The buffer's bytes are left alone.
void PacketParser::Reset() {
    mPacketSize = 0;
    mState = ParserState::PacketSize;
    mIsOK = false;
}

}  // namespace Zorn::Core
