#pragma once

#include <cstdint>
#include <vector>

#include "core/network/circular_buffer.h"

namespace Zorn::Core {

/// One body received from the server: serial, message id, result code and payload, all big-endian on the wire.
/// Its bytes are reused for the next frame, so whoever keeps data copies it.
class Packet {
public:
    static constexpr int MinSize = 10;
    static constexpr int MaxSize = 262144;
    static constexpr int MsgSerialIndex = 0;
    static constexpr int MsgIdIndex = 2;
    static constexpr int ResCodeIndex = 6;
    static constexpr int DataIndex = 10;

    explicit Packet(int capacity) : Bytes(std::size_t(capacity)) {}
    explicit Packet(std::vector<std::uint8_t> bytes) : Bytes(std::move(bytes)), Length(int(Bytes.size())) {}

    /// The payload: the body after its header.
    [[nodiscard]] runtime::ByteView Payload() const {
        return runtime::ByteView(Bytes).subspan(DataIndex, std::size_t(std::max(Length - DataIndex, 0)));
    }

    std::vector<std::uint8_t> Bytes;
    std::int32_t Length = 0;
    std::int32_t MsgId = 0;
    std::int32_t ResCode = 0;
    std::int32_t MsgSerial = 0;
};

/// Reads frames from a circular buffer: a 4-byte big-endian body length, then the body. Used by one thread.
class PacketParser {
public:
    enum class ParserState { PacketSize = 0, PacketBody = 1 };
    static constexpr int LenSize = 4;

    explicit PacketParser(CircularBuffer& buffer) : mBuffer(buffer) {}

    /// Whether a complete packet waits. FormatError "packet size error: {0}" for a length outside 10 to 262,144.
    bool Parse();

    /// The packet, which then no longer counts as waiting.
    Packet& GetPacket() {
        mIsOK = false;
        return mPacket;
    }

    [[nodiscard]] bool IsOK() const { return mIsOK; }
    void SetOK(bool ok) { mIsOK = ok; }

    /// Forgets a frame begun; for a new connection.
    void Reset();

private:
    CircularBuffer& mBuffer;
    std::int32_t mPacketSize = 0;
    ParserState mState = ParserState::PacketSize;
    Packet mPacket{Packet::MaxSize};
    bool mIsOK = false;
};

}  // namespace Zorn::Core
