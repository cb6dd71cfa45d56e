#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/packet.h"
#include "runtime/bytes.h"
#include "runtime/delegate.h"

namespace google::protobuf {
class MessageLite;
}

namespace Zorn::Core {

enum class NetworkProtocol : std::int32_t { TCP = 0 };

enum class EClientConnectState : std::int32_t {
    None = 0,
    Failed = 1,
    TryConnect = 2,
    Connected = 3,
    Break = 4,
    PacketParseError = 5,
    SocketError = 6,
};

[[nodiscard]] std::string_view Name(EClientConnectState state);

/// Declared for the scripts; nothing here reads them.
enum class PacketFlags : std::int32_t { None = 0, Reliable = 1, Unsequenced = 2, NoAllocate = 4 };

struct Endpoint {
    std::string address;
    int port = 0;

    friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

using Message = std::shared_ptr<const google::protobuf::MessageLite>;
using ReceivedHandler = runtime::Delegate<void(Packet& rPacket)>;
/// Appends the serialised message to the bytes.
using MessageSerializer = runtime::Delegate<void(runtime::Bytes& stream, const google::protobuf::MessageLite& message)>;

class AService;

/// One connection to a server. Its handlers may be changed on any thread and run on the channel's receive or send
/// thread.
class AChannel {
public:
    AChannel(const AChannel&) = delete;
    AChannel& operator=(const AChannel&) = delete;
    virtual ~AChannel() = default;

    /// Frames given as byte arrays: the 4-byte big-endian message id and the payload.
    virtual void Send(const std::vector<runtime::Bytes>& buffers) = 0;
    /// A message, serialised and framed on the send thread; a null one sends the id alone.
    virtual void Send(std::int32_t msgId, Message extension) = 0;
    virtual void Dispose() = 0;

    [[nodiscard]] EClientConnectState ConnectState() const { return mConnectState.load(); }
    /// Logs the state that is left.
    void SetConnectState(EClientConnectState state);

    [[nodiscard]] Endpoint RemoteAddress() const;
    [[nodiscard]] bool IsDisposed() const { return mIsDisposed.load(); }

    void AddReceivedCallback(const ReceivedHandler& handler);
    void RemoveReceivedCallback(const ReceivedHandler& handler);
    void AddMsgSerializer(const MessageSerializer& serializer);
    void RemoveMsgSerializer(const MessageSerializer& serializer);

    const std::int64_t Id;

protected:
    explicit AChannel(AService& service);

    virtual void Send(const std::uint8_t* rBuffer, int nIndex, int nLength) = 0;

    void SetRemoteAddress(Endpoint endpoint);
    [[nodiscard]] ReceivedHandler ReceivedCallback() const;
    [[nodiscard]] MessageSerializer MsgSerializer() const;

    AService* mService;
    std::atomic<bool> mIsDisposed = false;

private:
    mutable std::mutex mMutex;
    Endpoint mRemoteAddress;
    ReceivedHandler mReceivedCallback;
    MessageSerializer mMsgSerializer;
    std::atomic<EClientConnectState> mConnectState = EClientConnectState::None;
};

/// Makes and keeps the channels of one protocol. Main thread.
class AService {
public:
    virtual ~AService() = default;

    [[nodiscard]] virtual std::shared_ptr<AChannel> GetChannel(std::int64_t id) = 0;
    virtual std::shared_ptr<AChannel> ConnectChannel(std::string_view address, std::string_view port) = 0;
    virtual void Remove(std::int64_t channelId) = 0;
    virtual void Update() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Zorn::Core
