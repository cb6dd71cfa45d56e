/*
 * Holds what all channels have in common: an id, the connect state, the remote address and two
 * delegates. The address and the delegates sit behind one mutex and are handed out as copies,
 * while the connect state is an atomic that needs no lock.
 */
#include "core/network/channel.h"

#include "core/utility/log.h"

namespace Zorn::Core {
namespace {

// Atomic, so channels made on different threads still get different ids. Sessions count from 1000
// on a counter of their own, so a channel and a session can bear the same number.
std::atomic<std::int64_t> gNextChannelId = 1000;

}  // namespace

std::string_view Name(EClientConnectState state) {
    switch (state) {
        case EClientConnectState::None: return "None";
        case EClientConnectState::Failed: return "Failed";
        case EClientConnectState::TryConnect: return "TryConnect";
        case EClientConnectState::Connected: return "Connected";
        case EClientConnectState::Break: return "Break";
        case EClientConnectState::PacketParseError: return "PacketParseError";
        case EClientConnectState::SocketError: return "SocketError";
    }
    return "Unknown";
}

AChannel::AChannel(AService& service) : Id(gNextChannelId++), mService(&service) {}

void AChannel::SetConnectState(EClientConnectState state) {
    const auto left = mConnectState.exchange(state);
    Utility::Log::Print("[Socket] Connect State: {0}", Name(left));
}

Endpoint AChannel::RemoteAddress() const {
    const std::scoped_lock lock(mMutex);
    return mRemoteAddress;
}

void AChannel::SetRemoteAddress(Endpoint endpoint) {
    const std::scoped_lock lock(mMutex);
    mRemoteAddress = std::move(endpoint);
}

void AChannel::AddReceivedCallback(const ReceivedHandler& handler) {
    const std::scoped_lock lock(mMutex);
    mReceivedCallback += handler;
}

void AChannel::RemoveReceivedCallback(const ReceivedHandler& handler) {
    const std::scoped_lock lock(mMutex);
    mReceivedCallback -= handler;
}

void AChannel::AddMsgSerializer(const MessageSerializer& serializer) {
    const std::scoped_lock lock(mMutex);
    mMsgSerializer += serializer;
}

void AChannel::RemoveMsgSerializer(const MessageSerializer& serializer) {
    const std::scoped_lock lock(mMutex);
    mMsgSerializer -= serializer;
}

// The caller invokes the copy after the lock is released, so a handler may add or remove handlers
// without locking the mutex twice. A handler removed meanwhile can still run from a copy taken
// earlier.
ReceivedHandler AChannel::ReceivedCallback() const {
    const std::scoped_lock lock(mMutex);
    return mReceivedCallback;
}

MessageSerializer AChannel::MsgSerializer() const {
    const std::scoped_lock lock(mMutex);
    return mMsgSerializer;
}

}  // namespace Zorn::Core
