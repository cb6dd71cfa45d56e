#include "core/network/packet.h"

#include <array>

#include "runtime/format.h"

namespace Zorn::Core {
namespace {

template <class T>
T BigEndian(const std::uint8_t* bytes) {
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value = static_cast<decltype(value)>(value << 8 | bytes[i]);
    return static_cast<T>(value);
}

}  // namespace

bool PacketParser::Parse() {
    if (mIsOK) return true;
    if (mState == ParserState::PacketSize) {
        if (mBuffer.Length() < LenSize) return false;
        std::array<std::uint8_t, LenSize> prefix{};
        mBuffer.Read(prefix, 0, LenSize);
        mPacketSize = BigEndian<std::int32_t>(prefix.data());
        if (mPacketSize < Packet::MinSize || mPacketSize > Packet::MaxSize) {
            throw runtime::FormatError(runtime::Format("packet size error: {0}", mPacketSize));
        }
        mState = ParserState::PacketBody;
    }
    if (mBuffer.Length() < mPacketSize) return false;
    mBuffer.Read(mPacket.Bytes, 0, mPacketSize);
    mPacket.Length = mPacketSize;
    mPacket.MsgSerial = BigEndian<std::int16_t>(&mPacket.Bytes[Packet::MsgSerialIndex]);
    mPacket.MsgId = BigEndian<std::int32_t>(&mPacket.Bytes[Packet::MsgIdIndex]);
    mPacket.ResCode = BigEndian<std::int32_t>(&mPacket.Bytes[Packet::ResCodeIndex]);
    mIsOK = true;
    mState = ParserState::PacketSize;
    return true;
}

void PacketParser::Reset() {
    mPacketSize = 0;
    mState = ParserState::PacketSize;
    mIsOK = false;
}

}  // namespace Zorn::Core
