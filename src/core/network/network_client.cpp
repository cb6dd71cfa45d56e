/*
 * Joins sessions to channels. NetworkClient::Create has a service make and start a channel, wraps
 * it in a session and attaches the session's serialiser and receiver; packets then pass from the
 * channel through RecvPacketNetThread to the dispatcher. Teardown may begin at the session or at
 * the client, and each calls the other. It ends because the client drops its entry before
 * disposing and the session's flag lets Dispose run once.
 */
#include "core/network/network_client.h"

#include <google/protobuf/message_lite.h>

#include "core/network/socket_client.h"
#include "core/utility/log.h"

namespace Zorn::Core {
namespace {

std::atomic<std::int64_t> gNextSessionId = 1000;

}  // namespace

std::shared_ptr<AChannel> TService::GetChannel(std::int64_t id) {
    const auto found = mIdChannels.find(id);
    return found == mIdChannels.end() ? nullptr : found->second;
}

std::shared_ptr<AChannel> TService::ConnectChannel(std::string_view address, std::string_view port) {
    auto channel = std::make_shared<SocketClient>(address, port, *this);
    channel->TryConnect();
    // Stored last, so an exception from the constructor or from TryConnect leaves no entry behind.
    mIdChannels[channel->Id] = channel;
    return channel;
}

void TService::Remove(std::int64_t channelId) {
    const auto found = mIdChannels.find(channelId);
    if (found == mIdChannels.end()) return;
    // This copy keeps the channel alive once its entry is gone. Erasing before Dispose means that
    // a nested Remove for the same id finds nothing and returns.
    const auto channel = found->second;
    mIdChannels.erase(found);
    channel->Dispose();
}

void TService::Dispose() {
    // The ids are gathered first because Remove erases from the map, which would invalidate the
    // iterator of a loop over it.
    std::vector<std::int64_t> ids;
    for (const auto& [id, channel] : mIdChannels) ids.push_back(id);
    for (const auto id : ids) Remove(id);
}

NetworkSession::NetworkSession(std::shared_ptr<AChannel> channel, std::shared_ptr<IMessageDispatcher> dispatcher)
    : Id(gNextSessionId++), MessageDispatcher(std::move(dispatcher)), mChannel(std::move(channel)) {}

// Kept out of the constructor because shared_from_this throws until a shared_ptr owns the session.
void NetworkSession::Attach() {
    mChannel->AddMsgSerializer({shared_from_this(), &NetworkSession::Serialize});
    mChannel->AddReceivedCallback({shared_from_this(), &NetworkSession::RecvPacketNetThread});
}

void NetworkSession::Send(std::int32_t msgId, Message extension) {
    if (IsDisposed()) throw runtime::InvalidOperationError("session已经被Dispose了");
    mChannel->Send(msgId, std::move(extension));
}

void NetworkSession::Serialize(runtime::Bytes& stream, const google::protobuf::MessageLite& extension) {
    // The message goes behind what the stream already holds: with 4 bytes present and a message of
    // 20, the stream grows to 24 and writing starts at index 4.
    const auto start = stream.size();
    stream.resize(start + extension.ByteSizeLong());
    if (!extension.SerializeToArray(stream.data() + start, static_cast<int>(stream.size() - start))) {
        throw runtime::FormatError("The message does not serialise.");
    }
}

void NetworkSession::SetSerializeCallback(const MessageSerializer& serializeCallback) {
    // Built from the same object and method as in Attach, which identifies the handler to take
    // off.
    mChannel->RemoveMsgSerializer({shared_from_this(), &NetworkSession::Serialize});
    mChannel->AddMsgSerializer(serializeCallback);
}

EClientConnectState NetworkSession::ConnectState() const {
    return mChannel ? mChannel->ConnectState() : EClientConnectState::None;
}

Endpoint NetworkSession::RemoteAddress() const { return mChannel ? mChannel->RemoteAddress() : Endpoint(); }

void NetworkSession::RecvPacketNetThread(Packet& rPacket) {
    if (IsDisposed()) return;
    // A standard exception from the dispatcher is logged here and goes no further, so one bad
    // packet does not unwind into the channel's receive code.
    try {
        if (rPacket.Length < Packet::MinSize) {
            const auto remote = RemoteAddress();
            Utility::Log::PrintError("message error length < {0}, ip: {1}", Packet::MinSize,
                                     fmt::format("{}:{}", remote.address, remote.port));
            if (mParent) mParent->Remove(Id);
            return;
        }
        if (MessageDispatcher) MessageDispatcher->Dispatch(*this, rPacket);
    } catch (const std::exception& error) {
        Utility::Log::PrintError(runtime::Value(std::string(error.what())));
    }
}

void NetworkSession::Dispose() {
    // The exchange lets one caller through, even if two threads arrive together, and turns away
    // the nested call that comes back through NetworkClient::Remove.
    if (mIsDisposed.exchange(true)) return;
    // Leaving the parent may release the last other owner, and the session must outlive this call.
    const auto keep = shared_from_this();
    if (mChannel) mChannel->Dispose();
    if (mParent) mParent->Remove(Id);
}

NetworkClient::NetworkClient() { mServices.Add(NetworkProtocol::TCP, std::make_shared<TService>()); }

std::shared_ptr<NetworkSession> NetworkClient::Create(NetworkProtocol proto, std::string_view address,
                                                      std::string_view ports,
                                                      std::shared_ptr<IMessageDispatcher> dispatcher) {
    try {
        const auto service = mServices[proto];
        // Thrown to reach the handler below, so a missing service ends like a failed channel.
        if (!service) throw runtime::KeyError("The protocol has no service.");
        auto session = std::make_shared<NetworkSession>(service->ConnectChannel(address, ports), std::move(dispatcher));
        session->Attach();
        session->SetParent(this);
        mSessions.Set(session->Id, session);
        return session;
    } catch (const std::exception& error) {
        Utility::Log::PrintError(runtime::Value(std::string(error.what())));
        return nullptr;
    }
}

std::shared_ptr<NetworkSession> NetworkClient::Get(std::int64_t nSessionID) const { return mSessions[nSessionID]; }

void NetworkClient::Remove(std::int64_t nSessionID) {
    const auto session = mSessions[nSessionID];
    if (!session) return;
    // The entry goes first, so when the session's Dispose calls Remove again there is no session
    // to find.
    IndexedDictExpand::Remove(mSessions, nSessionID);
    session->Dispose();
}

void NetworkClient::Dispose() {
    // Copied because each session removes itself from mSessions while it is being disposed. The
    // services follow and take down the channels they still hold.
    std::vector<std::shared_ptr<NetworkSession>> sessions;
    for (const auto& [id, session] : mSessions.Dict()) sessions.push_back(session);
    for (const auto& session : sessions) session->Dispose();
    for (const auto& [protocol, service] : mServices) service->Dispose();
}

}  // namespace Zorn::Core
