#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/base/singleton.h"
#include "core/containers/dict.h"
#include "core/containers/indexed_dict.h"
#include "core/network/channel.h"
#include "core/reflection/reflection_assist.h"
#include "runtime/types.h"
#include "runtime/value.h"

namespace Zorn::Core {

class NetworkClient;
class NetworkSession;

/// The scripts' receiver of packets. Runs on the channel's receive thread; the packet's bytes are reused afterwards.
class IMessageDispatcher {
public:
    virtual ~IMessageDispatcher() = default;
    virtual void Dispatch(NetworkSession& rSession, Packet& rPacket) = 0;
};

/// A serialiser of message objects that the scripts may bring; nothing here implements it.
class IMessagePacker {
public:
    virtual ~IMessagePacker() = default;
    virtual runtime::Bytes SerializeToByteArray(const runtime::Value& rObj) = 0;
    virtual std::string SerializeToText(const runtime::Value& rObj) = 0;
    virtual runtime::Value DeserializeFrom(const runtime::Type& rType, runtime::ByteView rBytes) = 0;
    virtual runtime::Value DeserializeFrom(const runtime::Type& rType, runtime::ByteView rBytes, std::int32_t nIndex,
                                           std::int32_t nCount) = 0;
    virtual runtime::Value DeserializeFrom(const runtime::Type& rType, std::string_view rStr) = 0;

    /// The same for a type known here: KeyError if the type registry does not describe `T`, CastError for a result
    /// that is no `T`.
    template <class T>
    std::shared_ptr<T> DeserializeFrom(runtime::ByteView rBytes) {
        return DeserializeFrom(RequireType<T>(), rBytes).template As<std::shared_ptr<T>>();
    }
    template <class T>
    std::shared_ptr<T> DeserializeFrom(runtime::ByteView rBytes, std::int32_t nIndex, std::int32_t nCount) {
        return DeserializeFrom(RequireType<T>(), rBytes, nIndex, nCount).template As<std::shared_ptr<T>>();
    }
    template <class T>
    std::shared_ptr<T> DeserializeFrom(std::string_view rStr) {
        return DeserializeFrom(RequireType<T>(), rStr).template As<std::shared_ptr<T>>();
    }
};

/// Binds a message class to its id.
struct MessageAttribute : runtime::Attribute {
    explicit MessageAttribute(std::int32_t msgId) : MsgId(msgId) {}
    std::int32_t MsgId;
};

/// Binds a handler method to a message id.
struct MessageHandlerAttribute : runtime::Attribute {
    explicit MessageHandlerAttribute(std::int32_t msgId) : MsgId(msgId) {}
    std::int32_t MsgId;
};

struct MessageConfig {
    static constexpr int RESERVE_LENGTH = 4;
};

/// Makes and keeps the TCP channels.
class TService final : public AService {
public:
    [[nodiscard]] std::shared_ptr<AChannel> GetChannel(std::int64_t id) override;
    /// Starts the channel's first attempt. ArgumentError for a port list with a part that is no number.
    std::shared_ptr<AChannel> ConnectChannel(std::string_view address, std::string_view port) override;
    void Remove(std::int64_t channelId) override;
    void Update() override {}
    void Dispose() override;

private:
    std::unordered_map<std::int64_t, std::shared_ptr<AChannel>> mIdChannels;
};

/// One logical connection of the scripts: sends messages under ids and hands every packet to their dispatcher.
/// Made by NetworkClient; sends from the main thread, receives on the channel's receive thread.
class NetworkSession : public std::enable_shared_from_this<NetworkSession> {
public:
    NetworkSession(std::shared_ptr<AChannel> channel, std::shared_ptr<IMessageDispatcher> dispatcher);
    NetworkSession(const NetworkSession&) = delete;
    NetworkSession& operator=(const NetworkSession&) = delete;

    /// InvalidOperationError "session已经被Dispose了" once disposed.
    void Send(std::int32_t msgId, Message extension);

    /// The protocol-buffers bytes of the message.
    void Serialize(runtime::Bytes& stream, const google::protobuf::MessageLite& extension);

    /// Puts `serializeCallback` in place of Serialize.
    void SetSerializeCallback(const MessageSerializer& serializeCallback);

    [[nodiscard]] EClientConnectState ConnectState() const;
    [[nodiscard]] Endpoint RemoteAddress() const;
    [[nodiscard]] const std::shared_ptr<AChannel>& Channel() const { return mChannel; }

    void RecvPacketNetThread(Packet& rPacket);

    /// Once: disposes the channel and leaves the parent.
    void Dispose();

    [[nodiscard]] bool IsDisposed() const { return mIsDisposed.load(); }
    [[nodiscard]] NetworkClient* Parent() const { return mParent; }
    void SetParent(NetworkClient* parent) { mParent = parent; }

    const std::int64_t Id;
    std::shared_ptr<IMessageDispatcher> MessageDispatcher;

private:
    friend NetworkClient;

    /// Subscribes to the channel; needs the session to be owned already.
    void Attach();

    std::shared_ptr<AChannel> mChannel;
    NetworkClient* mParent = nullptr;
    std::atomic<bool> mIsDisposed = false;
};

/// Makes and keeps the scripts' sessions. Main thread.
class NetworkClient final : public TSingleton<NetworkClient> {
public:
    /// A session connecting to `address` on the first of `ports` (comma-separated). Null, after logging, for a
    /// protocol without a service or a channel that cannot be made.
    std::shared_ptr<NetworkSession> Create(NetworkProtocol proto, std::string_view address, std::string_view ports,
                                           std::shared_ptr<IMessageDispatcher> dispatcher);
    [[nodiscard]] std::shared_ptr<NetworkSession> Get(std::int64_t nSessionID) const;
    void Remove(std::int64_t nSessionID);

    /// Disposes every session, then every service.
    void Dispose();

private:
    friend TSingleton<NetworkClient>;
    NetworkClient();

    Dict<NetworkProtocol, std::shared_ptr<AService>> mServices;
    IndexedDict<std::int64_t, std::shared_ptr<NetworkSession>> mSessions;
};

}  // namespace Zorn::Core
