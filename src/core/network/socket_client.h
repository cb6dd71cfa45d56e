#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/network/channel.h"

namespace Zorn::Core {

/// One TCP connection to a server that offers itself on several ports, tried in turn.
///
/// The main thread resets, connects, sends and closes. Once connected, a send thread ("ClientSocketPost") frames and
/// writes the queued messages and a receive thread ("ClientSocketReceive") reads frames and hands each packet to the
/// channel's handlers. One lock, shared by all channels, guards the send queues and send buffers; nobody sleeps
/// holding it, and no send waits for the network: what a full socket does not take is sent by a later step. Each
/// connection starts with a fresh socket and an empty receive state; a frame only partly written to a lost connection
/// is not continued on the next. A received length outside 10 to 262,144 ends the connection's reading with
/// PacketParseError.
class SocketClient final : public AChannel, public std::enable_shared_from_this<SocketClient> {
public:
    static constexpr int DEFAULT_RECEIVE_SIZE = 262144;
    static constexpr int DEFAULT_SEND_SIZE = 32768;

    /// `ports` is a comma-separated list. The address is resolved here; one that does not resolve leaves the channel
    /// without endpoints. ArgumentError for a port that is no number.
    SocketClient(std::string_view netAddress, std::string_view ports, AService& service);
    SocketClient(const Endpoint& endpoint, AService& service);
    ~SocketClient() override;

    /// Closes any connection and prepares the endpoints anew, all untried. False if the address has no address.
    bool Reset(std::string_view serverIp, std::string_view serverPorts, bool cleanDNS,
               std::function<void()> startReceiveMsgCallback);

    /// Starts connecting to the next untried endpoint; with none left the state becomes Failed.
    void TryConnect();

    [[nodiscard]] bool IsConnected() const;

    void Send(std::int32_t msgId, Message extension) override;
    /// Frames the arrays at once; the frame goes out as soon as the channel is connected.
    void Send(const std::vector<runtime::Bytes>& buffers) override;
    /// Writes bytes as they are, after what is already buffered; nothing while not connected. A `len` of -1 means to
    /// the end.
    void SendMessage(const runtime::Bytes& bytes, int offset, int len);

    /// Stops both threads and drops the socket; queued messages stay.
    void Close();
    void Dispose() override;

protected:
    void Send(const std::uint8_t* rBuffer, int nIndex, int nLength) override;

private:
    /// A thread that runs a step until told to stop or until the step answers false.
    class Worker {
    public:
        Worker(const char* name, std::function<bool()> step);
        Worker(const Worker&) = delete;
        Worker& operator=(const Worker&) = delete;
        /// Waits for the thread, unless called from it: then the thread ends after its step.
        ~Worker();

    private:
        std::shared_ptr<std::atomic<bool>> mWorked = std::make_shared<std::atomic<bool>>(true);
        std::thread mThread;
    };

    struct Candidate {
        Endpoint ipPoint;
        bool isTried = false;
    };

    void Construct(std::string_view address, std::string_view ports);
    void Connect(int socket, Endpoint endpoint);
    void OnConnected();
    void StopWorkers();
    void CloseSocket();
    void StartWorkers();

    bool SendStep();
    /// Writes as much of the send buffer as the socket takes now, without waiting; the rest stays for the next step.
    /// False if some is left, or the connection is gone. Under the send lock.
    bool FlushSendBuffer(int socket);
    void AppendFrame(runtime::ByteView id, runtime::ByteView payload);
    void DropPartlySentFrame();

    bool ReceiveStep();
    bool ReceiveError(int error);
    void Decode(int size);
    void ResetReceiving();

    static inline std::mutex sSendAsyncLock;

    std::atomic<int> mSocket = -1;
    std::atomic<bool> mClosing = false;
    std::thread mConnecting;
    std::unique_ptr<Worker> mReceiveWorker;
    std::unique_ptr<Worker> mSendWorker;
    std::function<void()> mStartReceiveMsgHandler;

    // The receive thread's own.
    int mReadSize = 0;
    int mPackageLen = -1;
    int mPrefixRead = 0;
    std::vector<std::uint8_t> mReceiveBytes;
    CircularBuffer mRecvBuffer;
    PacketParser mParser{mRecvBuffer};

    // Under sSendAsyncLock.
    CircularBuffer mSendBuffer;
    std::deque<std::pair<std::int32_t, Message>> mSendMsgQueue;
    std::deque<std::int64_t> mFrameSizes;
    std::int64_t mFrontFrameSent = 0;
    runtime::Bytes mSerialized;

    // The main thread's own.
    std::string mLastConnectAddress;
    std::vector<Candidate> mIpAddressArray;
    std::map<std::string, std::vector<std::string>, std::less<>> mDnsCacheMap;
    int mFamily = 0;
};

}  // namespace Zorn::Core
