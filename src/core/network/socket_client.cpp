/*
 * Carries framed messages over one TCP connection, with a thread each for connecting, sending and
 * receiving. TryConnect opens a socket and hands it to the connecting thread, which on success
 * runs OnConnected and starts both workers. Outgoing messages move from the queue through SendStep
 * into the send buffer, and FlushSendBuffer passes them to the socket. Incoming bytes go from
 * ReceiveStep through Decode to the parser and the received callback. Teardown keeps one order:
 * raise mClosing, join the connecting thread, stop the workers, then close the socket.
 */
#include "core/network/socket_client.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/utility/log.h"
#include "runtime/bytes.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace Zorn::Core {
namespace {

using Utility::Log::Print;
using Utility::Log::PrintError;

constexpr int kTimeoutMilliseconds = 30'000;
// The length prefix counts the bytes after it, not its own four.
constexpr int kLengthSize = 4;

std::array<std::uint8_t, 4> BigEndian(std::uint32_t value) {
    // 258 becomes 0, 0, 1, 2; each cast keeps the lowest eight bits of the shifted value.
    return {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

/// The errors after which a non-blocking socket is simply tried again.
bool IsTransient(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINPROGRESS || error == ENOBUFS || error == EINTR;
}

std::string ErrorName(int error) {
    // Null for a number the C library does not know; the number itself is then the text.
    const char* name = strerrordesc_np(error);
    return name ? name : std::to_string(error);
}

std::vector<std::string> Resolve(const std::string& host) {
    addrinfo hints{};
    // Without a socket type, getaddrinfo lists the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    // The result is an error code of getaddrinfo's own, hence gai_strerror. On failure there is no
    // list to free.
    if (const int error = getaddrinfo(host.c_str(), nullptr, &hints, &found); error != 0) {
        PrintError(runtime::Value(std::string(gai_strerror(error))));
        return {};
    }
    std::vector<std::string> addresses;
    for (const auto* entry = found; entry; entry = entry->ai_next) {
        std::array<char, INET6_ADDRSTRLEN> text{};
        // The address bytes sit at a different offset in each family's structure, so the family
        // has to choose the cast.
        const void* address =
            entry->ai_family == AF_INET6
                ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(entry->ai_addr)->sin6_addr)
                : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr);
        if (inet_ntop(entry->ai_family, address, text.data(), text.size())) addresses.emplace_back(text.data());
    }
    freeaddrinfo(found);
    return addresses;
}

int MakeSocket(int family) {
    // Non-blocking, so that connect returns at once and Connect can watch mClosing while it waits.
    // Close-on-exec keeps the socket out of programs started by this process.
    const int socket = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (socket < 0)
        throw runtime::IoError(fmt::format("Cannot make a socket: {}", std::generic_category().message(errno)));
    const int receiveSize = SocketClient::DEFAULT_RECEIVE_SIZE;
    const int sendSize = SocketClient::DEFAULT_SEND_SIZE;
    const timeval timeout{.tv_sec = kTimeoutMilliseconds / 1000, .tv_usec = 0};
    // Small frames go out at once instead of being held back to be merged with later ones.
    const int noDelay = 1;
    const linger noLinger{.l_onoff = 0, .l_linger = 0};
    // The receive size is set before connecting because TCP agrees on its window scale during the
    // handshake.
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveSize, sizeof receiveSize);
    setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &sendSize, sizeof sendSize);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
    return socket;
}

/// Fills `storage` with the address and port; false for an address that is no address.
bool ToSocketAddress(const Endpoint& endpoint, sockaddr_storage& storage, socklen_t& size) {
    storage = {};
    auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
    // inet_pton answers 1 only for text of the family asked for, so an IPv6 address falls through
    // to the second attempt and a host name fails both.
    if (inet_pton(AF_INET, endpoint.address.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(std::uint16_t(endpoint.port));
        size = sizeof v4;
        return true;
    }
    if (inet_pton(AF_INET6, endpoint.address.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(std::uint16_t(endpoint.port));
        size = sizeof v6;
        return true;
    }
    return false;
}

// Zero milliseconds asks without waiting. poll also reports errors and hang-ups that were not
// requested, so true means that the next call on the socket will tell, not that it will succeed. A
// failing poll counts as not ready.
bool WaitFor(int socket, short events, int milliseconds) {
    pollfd entry{.fd = socket, .events = events, .revents = 0};
    return poll(&entry, 1, milliseconds) > 0;
}

}  // namespace

SocketClient::Worker::Worker(const char* name, std::function<bool()> step) {
    // The thread shares ownership of the flag, since after a detach it outlives the Worker. An
    // exception from a step is logged and the loop goes on; a false answer or the destructor ends
    // it.
    mThread = std::thread([worked = mWorked, name, step = std::move(step)] {
        // The system keeps 15 characters of a thread's name.
        pthread_setname_np(pthread_self(), std::string(name).substr(0, 15).c_str());
        while (worked->load()) {
            try {
                if (!step()) worked->store(false);
            } catch (const std::exception& error) {
                PrintError(runtime::Value(std::string(error.what())));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

SocketClient::Worker::~Worker() {
    mWorked->store(false);
    // A step may hold the last reference to the channel and so destroy this Worker on its own
    // thread. A thread cannot join itself, and destroying a joinable std::thread would terminate
    // the program.
    if (mThread.get_id() == std::this_thread::get_id()) {
        mThread.detach();
    } else {
        mThread.join();
    }
}

SocketClient::SocketClient(std::string_view netAddress, std::string_view ports, AService& service) : AChannel(service) {
    Construct(netAddress, ports);
}

SocketClient::SocketClient(const Endpoint& endpoint, AService& service) : AChannel(service) {
    Construct(endpoint.address, std::to_string(endpoint.port));
}

void SocketClient::Construct(std::string_view address, std::string_view ports) {
    // Room for the prefix and the largest payload. ReceiveStep checks the length before reading a
    // payload, so the buffer need not grow later.
    mReceiveBytes.resize(kLengthSize + Packet::MaxSize);
    Reset(address, ports, true, nullptr);
}

SocketClient::~SocketClient() { Close(); }

bool SocketClient::Reset(std::string_view serverIp, std::string_view serverPorts, bool cleanDNS,
                         std::function<void()> startReceiveMsgCallback) {
    // The workers must not read a socket whose number the next connection may reuse.
    mClosing = true;
    // With mClosing set, the connecting thread leaves its wait within about 50 milliseconds
    // instead of up to 30 seconds. The start callback runs on that thread and so must not call
    // Reset or TryConnect, which join it.
    if (mConnecting.joinable()) mConnecting.join();
    StopWorkers();
    CloseSocket();
    mClosing = false;

    if (cleanDNS) mDnsCacheMap.clear();
    auto cached = mDnsCacheMap.find(serverIp);
    if (cached == mDnsCacheMap.end()) {
        auto addresses = Resolve(std::string(serverIp));
        if (addresses.empty()) return false;
        cached = mDnsCacheMap.emplace(std::string(serverIp), std::move(addresses)).first;
    }
    // An empty result is not put in the cache, so there is a first address. Every port is paired
    // with that one.
    const auto& address = cached->second.front();
    mFamily = address.find(':') == std::string::npos ? AF_INET : AF_INET6;

    // Built aside, so that a bad port throws before the old list is touched. "7001,7002" gives two
    // untried candidates with the same address.
    std::vector<Candidate> candidates;
    for (const auto& part : runtime::Split(serverPorts, ',')) {
        const auto port = runtime::TryParse<std::int32_t>(part);
        if (!port) throw runtime::ArgumentError(fmt::format("The port '{}' is no number.", part));
        candidates.push_back({{address, *port}, false});
    }
    mIpAddressArray = std::move(candidates);

    SetConnectState(EClientConnectState::None);
    mStartReceiveMsgHandler = std::move(startReceiveMsgCallback);
    return true;
}

void SocketClient::TryConnect() {
    try {
        const auto next = std::ranges::find(mIpAddressArray, false, &Candidate::isTried);
        if (next == mIpAddressArray.end()) {
            SetConnectState(EClientConnectState::Failed);
            PrintError(runtime::Value("Connect timeout : no valid server ip or port"));
            return;
        }
        // Marked before the attempt, so that a failure of any kind makes the next call move on to
        // the following candidate.
        next->isTried = true;

        mClosing = true;
        if (mConnecting.joinable()) mConnecting.join();
        StopWorkers();
        CloseSocket();
        mClosing = false;

        SetConnectState(EClientConnectState::TryConnect);
        SetRemoteAddress(next->ipPoint);
        // Set before the thread starts, because that thread reads it for its messages.
        mLastConnectAddress = fmt::format("{}:{}", next->ipPoint.address, next->ipPoint.port);
        const int socket = MakeSocket(mFamily);
        mSocket = socket;
        Print("Connect server : {0}", mLastConnectAddress);
        // The thread holds a weak reference and takes a strong one only to run Connect. The
        // channel must be owned by a shared_ptr; otherwise the lock fails and nothing connects.
        mConnecting = std::thread([self = weak_from_this(), socket, endpoint = next->ipPoint] {
            if (const auto channel = self.lock()) channel->Connect(socket, endpoint);
        });
    } catch (const std::exception& error) {
        SetConnectState(EClientConnectState::Failed);
        PrintError(runtime::Value(std::string(error.what())));
    }
}

void SocketClient::Connect(int socket, Endpoint endpoint) {
    try {
        sockaddr_storage address{};
        socklen_t size = 0;
        if (!ToSocketAddress(endpoint, address, size)) throw runtime::IoError("The address is no address.");
        bool connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), size) == 0;
        if (!connected && errno == EINPROGRESS) {
            // 600 slices of 50 milliseconds make up the 30 seconds, and mClosing is looked at
            // between them.
            for (int waited = 0; !mClosing && waited < kTimeoutMilliseconds; waited += 50) {
                if (!WaitFor(socket, POLLOUT, 50)) continue;
                int error = 0;
                socklen_t length = sizeof error;
                // Writable only means that the attempt has ended; SO_ERROR tells whether it
                // succeeded.
                getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length);
                connected = error == 0;
                break;
            }
        }
        if (!connected || mClosing) {
            SetConnectState(EClientConnectState::Failed);
            PrintError(runtime::Value(mLastConnectAddress + " connect failed!, try connect again"));
            return;
        }
        OnConnected();
    } catch (const std::exception& error) {
        SetConnectState(EClientConnectState::Failed);
        PrintError(runtime::Value(std::string(error.what())));
    }
}

void SocketClient::OnConnected() {
    // The receive state is reset without a lock, so no receive thread may be running.
    StopWorkers();
    ResetReceiving();
    {
        const std::scoped_lock lock(sSendAsyncLock);
        // The tail of a broken frame would reach the new connection first, and the server would
        // take its bytes for a length.
        DropPartlySentFrame();
    }
    StartWorkers();
    // Runs on the connecting thread before the state is Connected, so messages it queues wait
    // until the next line has run.
    if (mStartReceiveMsgHandler) mStartReceiveMsgHandler();
    SetConnectState(EClientConnectState::Connected);
    Print(mLastConnectAddress + " connect successful!");
}

void SocketClient::StartWorkers() {
    // A strong reference would close a circle, channel to worker to thread to channel, and the
    // channel would not be destroyed. Once it is gone, the lock fails, the step answers false and
    // the thread ends.
    const auto self = weak_from_this();
    mSendWorker = std::make_unique<Worker>("ClientSocketPost", [self] {
        const auto channel = self.lock();
        return channel && channel->SendStep();
    });
    mReceiveWorker = std::make_unique<Worker>("ClientSocketReceive", [self] {
        const auto channel = self.lock();
        return channel && channel->ReceiveStep();
    });
}

// Resetting a worker waits for its current step, including a packet handler. Do not call this
// while holding sSendAsyncLock: SendStep takes it, and the two would wait for each other.
void SocketClient::StopWorkers() {
    mReceiveWorker.reset();
    mSendWorker.reset();
}

void SocketClient::CloseSocket() {
    // The exchange lets one caller obtain the number, so a second call finds -1 and does not close
    // a number that may since belong to something else.
    const int socket = mSocket.exchange(-1);
    if (socket >= 0 && ::close(socket) != 0) PrintError(runtime::Value(std::generic_category().message(errno)));
}

bool SocketClient::IsConnected() const {
    return mSocket.load() >= 0 && ConnectState() == EClientConnectState::Connected;
}

void SocketClient::Send(std::int32_t msgId, Message extension) {
    const std::scoped_lock lock(sSendAsyncLock);
    // Accepted in any state. SendStep serializes the message later, on the send thread.
    mSendMsgQueue.emplace_back(msgId, std::move(extension));
}

void SocketClient::Send(const std::vector<runtime::Bytes>& buffers) {
    const std::scoped_lock lock(sSendAsyncLock);
    const runtime::ByteView id = buffers.empty() ? runtime::ByteView() : runtime::ByteView(buffers[0]);
    const runtime::ByteView payload = buffers.size() < 2 ? runtime::ByteView() : runtime::ByteView(buffers[1]);
    AppendFrame(id, payload);
    for (std::size_t i = 2; i < buffers.size(); ++i) {
        mSendBuffer.Write(buffers[i]);
        mFrameSizes.back() += std::int64_t(buffers[i].size());
    }
    // While not connected, the frame stays in the send buffer and SendStep writes it after
    // connecting.
    if (IsConnected()) FlushSendBuffer(mSocket.load());
}

void SocketClient::SendMessage(const runtime::Bytes& bytes, int offset, int len) {
    // For 10 bytes, offset 4 gives a length of 6, while offset 12 gives -2 and is refused below.
    if (len == -1) len = static_cast<int>(bytes.size()) - offset;
    if (offset < 0 || len < 0 || std::size_t(offset) + std::size_t(len) > bytes.size()) {
        throw runtime::RangeError("The bytes to send lie outside the array.");
    }
    Send(bytes.data(), offset, len);
}

void SocketClient::Send(const std::uint8_t* rBuffer, int nIndex, int nLength) {
    // Through the send buffer, so that these bytes never land inside a frame that the send thread is writing.
    const std::scoped_lock lock(sSendAsyncLock);
    if (!IsConnected() || nLength <= 0) return;
    mSendBuffer.Write(std::span(rBuffer + nIndex, std::size_t(nLength)));
    // Raw bytes count as a frame too. The sizes in mFrameSizes, less mFrontFrameSent, must add up
    // to what the send buffer holds, or DropPartlySentFrame would cut in the wrong place.
    mFrameSizes.push_back(nLength);
    FlushSendBuffer(mSocket.load());
}

// The caller holds sSendAsyncLock. An id of 4 bytes and a payload of 10 give a prefix of 14 and a
// recorded size of 18.
void SocketClient::AppendFrame(runtime::ByteView id, runtime::ByteView payload) {
    const auto length = BigEndian(std::uint32_t(id.size() + payload.size()));
    mSendBuffer.Write(length);
    mSendBuffer.Write(id);
    mSendBuffer.Write(payload);
    mFrameSizes.push_back(std::int64_t(kLengthSize + id.size() + payload.size()));
}

bool SocketClient::FlushSendBuffer(int socket) {
    while (mSendBuffer.Length() > 0) {
        // Bytes handed to a connection that is gone would be lost rather than sent on the next.
        if (!IsConnected() || mSocket.load() != socket) return false;
        const int sent = mSendBuffer.WriteSome([&](runtime::ByteView segment) {
            // MSG_NOSIGNAL turns a write to a broken connection into an error code; the signal
            // sent otherwise would end the process by default.
            const auto count = ::send(socket, segment.data(), segment.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count > 0) return static_cast<int>(count);
            if (count == 0) {
                PrintError(runtime::Value("send msg failed!"));
            } else if (const int error = errno; !IsTransient(error)) {
                PrintError("send msg failed : {0}", std::generic_category().message(error));
                PrintError("Socket EndSend Exception, ErrorCode = {0}, SocketErrorCode = {1}", error, ErrorName(error));
                SetConnectState(EClientConnectState::SocketError);
            }
            // A full socket takes the rest on a later step.
            return 0;
        });
        // With frames of 18 and 30 bytes, sending 25 removes the first and leaves mFrontFrameSent
        // at 7, inside the second.
        mFrontFrameSent += sent;
        while (!mFrameSizes.empty() && mFrontFrameSent >= mFrameSizes.front()) {
            mFrontFrameSent -= mFrameSizes.front();
            mFrameSizes.pop_front();
        }
        // Nothing was taken, because the socket is full or has failed; going round again would
        // spin with the lock held.
        if (sent == 0) return false;
    }
    return true;
}

void SocketClient::DropPartlySentFrame() {
    // On a frame boundary there is nothing to drop, and whole frames remain for the next
    // connection.
    if (mFrontFrameSent == 0 || mFrameSizes.empty()) return;
    std::array<std::uint8_t, CircularBuffer::kChunkSize> discarded{};
    // With 7 of 30 bytes sent, the remaining 23 are read out and thrown away, a chunk at most at a
    // time.
    for (auto rest = mFrameSizes.front() - mFrontFrameSent; rest > 0;) {
        rest -= mSendBuffer.Read(discarded, 0, int(std::min<std::int64_t>(rest, discarded.size())));
    }
    mFrameSizes.pop_front();
    mFrontFrameSent = 0;
}

bool SocketClient::SendStep() {
    bool idle = true;
    int waitFor = -1;
    {
        const std::scoped_lock lock(sSendAsyncLock);
        if (IsConnected() && !mSendMsgQueue.empty()) {
            // Taken off the queue before serializing, so a message that throws is lost but does
            // not block those behind it.
            auto [id, message] = std::move(mSendMsgQueue.front());
            mSendMsgQueue.pop_front();
            mSerialized.clear();
            // A null message is sent as its id alone: a prefix of 4 and 8 bytes in all.
            if (message) MsgSerializer()(mSerialized, *message);
            if (IsDisposed()) throw runtime::InvalidOperationError("TChannel已经被Dispose, 不能发送消息");
            AppendFrame(BigEndian(std::uint32_t(id)), mSerialized);
            idle = false;
        }
        if (IsConnected() && mSendBuffer.Length() > 0) {
            const int socket = mSocket.load();
            // FlushSendBuffer also answers false for a lost connection; only a full socket is
            // worth waiting for.
            if (!FlushSendBuffer(socket) && IsConnected()) waitFor = socket;
            idle = false;
        }
    }
    // Waiting is done without the lock, which every channel's sends share.
    if (waitFor >= 0) {
        WaitFor(waitFor, POLLOUT, 5);
    } else if (idle) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Also true while not connected, so the send thread stays until StopWorkers ends it.
    return true;
}

void SocketClient::ResetReceiving() {
    mReadSize = 0;
    // -1 means that a length prefix is expected next.
    mPackageLen = -1;
    mPrefixRead = 0;
    while (mRecvBuffer.Length() > 0) mRecvBuffer.Write([](runtime::ByteView) {});
    mParser.Reset();
}

bool SocketClient::ReceiveStep() {
    const int socket = mSocket.load();
    if (socket < 0) return false;
    // Does not block, so that the worker's stop flag is looked at soon. A closed connection counts
    // as readable and shows up in recv.
    if (!WaitFor(socket, POLLIN, 0)) return true;

    if (mPackageLen == -1) {
        // The prefix may come in pieces like anything else.
        const auto count =
            ::recv(socket, mReceiveBytes.data() + mPrefixRead, std::size_t(kLengthSize - mPrefixRead), 0);
        if (count <= 0) return ReceiveError(count == 0 ? 0 : errno);
        mPrefixRead += static_cast<int>(count);
        if (mPrefixRead < kLengthSize) return true;
        mPrefixRead = 0;
        // The prefix stays in the first four bytes, since Decode passes it on together with the
        // payload.
        mPackageLen = runtime::ByteReader(mReceiveBytes).ReadBigEndian<std::int32_t>();
        mReadSize = 0;
        // This check also keeps the payload reads within mReceiveBytes.
        if (mPackageLen < Packet::MinSize || mPackageLen > Packet::MaxSize) {
            PrintError("packet size error: {0}", mPackageLen);
            SetConnectState(EClientConnectState::PacketParseError);
            return false;
        }
        return true;
    }

    // Asks for no more than this frame still lacks, leaving the next one in the socket. With a
    // length of 100 and 60 bytes read, it writes at 64 and asks for 40.
    const auto count =
        ::recv(socket, mReceiveBytes.data() + kLengthSize + mReadSize, std::size_t(mPackageLen - mReadSize), 0);
    if (count <= 0) return ReceiveError(count == 0 ? 0 : errno);
    mReadSize += static_cast<int>(count);
    if (mReadSize < mPackageLen) return true;
    Decode(kLengthSize + mReadSize);
    mReadSize = 0;
    mPackageLen = -1;
    return true;
}

// The answer becomes ReceiveStep's: false ends the receive thread. The socket stays open until a
// teardown, since the send thread may still be using its number.
bool SocketClient::ReceiveError(int error) {
    if (error == 0) {
        SetConnectState(EClientConnectState::SocketError);
        PrintError(
            runtime::Value("Socket EndReceive failed, the size is 0. The remote socket is closed. Disconnect..."));
        return false;
    }
    if (IsTransient(error)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    }
    SetConnectState(EClientConnectState::SocketError);
    PrintError("receive msg failed : {0}", std::generic_category().message(error));
    PrintError("Socket EndReceive Exception, ErrorCode = {0}, SocketErrorCode = {1}", error, ErrorName(error));
    PrintError(runtime::Value("Socket fatal exception, disconnect..."));
    return false;
}

// Runs on the receive thread, as do the packet handlers. An exception from a handler is caught
// here too and sets PacketParseError.
void SocketClient::Decode(int size) {
    try {
        mRecvBuffer.Write(mReceiveBytes, 0, size);
        while (mParser.Parse()) ReceivedCallback()(mParser.GetPacket());
    } catch (const std::exception& error) {
        PrintError(runtime::Value(std::string(error.what())));
        SetConnectState(EClientConnectState::PacketParseError);
    }
}

void SocketClient::Close() {
    mClosing = true;
    if (mConnecting.joinable()) {
        // True when the connecting thread closes the channel itself, for instance by releasing the
        // last reference to it.
        if (mConnecting.get_id() == std::this_thread::get_id()) {
            mConnecting.detach();
        } else {
            mConnecting.join();
        }
    }
    // Read before the socket is dropped, so that closing a channel without one does not report
    // Break.
    const bool hadSocket = mSocket.load() >= 0;
    StopWorkers();
    CloseSocket();
    mClosing = false;
    if (hadSocket) SetConnectState(EClientConnectState::Break);
}

void SocketClient::Dispose() {
    // The exchange lets one call through, even when two threads dispose at once.
    if (mIsDisposed.exchange(true)) return;
    // Removing the channel from the service may release its last owner while this method is still
    // running.
    const auto keep = shared_from_this();
    Close();
    mService->Remove(Id);
}

}  // namespace Zorn::Core
