/*
 * Runs the process-wide NetworkClient over real loopback sockets, with the test body playing the
 * server. A Peer listens on a port the kernel picks, the fixture connects a session to it, and the
 * test then handles raw bytes on the server's side while it looks at session states and the Inbox
 * on the client's. A connection has to be accepted first and its state awaited afterwards. The
 * last part needs no network: it checks how a hand-written packer turns bytes into registered
 * types.
 */
#include <condition_variable>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <google/protobuf/wrappers.pb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/network/network_client.h"
#include "core/network/socket_client.h"
#include "runtime/type_builder.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Zorn::Core {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The server's side of one connection at a time, on loopback. It reads and writes with time-outs, so that a test
/// that goes wrong fails instead of hanging.
class Peer {
public:
    // Port 0 lets the kernel choose a free port, which getsockname then reads back into `address`,
    // so that tests can run side by side without a fixed number.
    Peer() {
        mListener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (mListener < 0 || bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(mListener, 4) != 0 || getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            // The destructor does not run for an object whose constructor throws, so the listener
            // has to be closed here.
            if (mListener >= 0) close(mListener);
            throw runtime::IoError("The peer cannot listen on loopback.");
        }
        mPort = ntohs(address.sin_port);
    }

    ~Peer() {
        Drop();
        close(mListener);
    }

    [[nodiscard]] int Port() const { return mPort; }

    // A client may connect before this is called: the kernel completes the handshake and keeps the
    // connection in the listener's backlog until it is accepted. An earlier connection is dropped
    // first, so a second Accept cuts off the first client.
    void Accept() {
        Drop();
        pollfd entry{.fd = mListener, .events = POLLIN, .revents = 0};
        if (poll(&entry, 1, 10'000) != 1) throw runtime::IoError("Nobody connected.");
        mConnection = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
    }

    /// Ends the connection as a crashed server would.
    void Drop() {
        // The member becomes -1 before the descriptor is closed, so a second Drop, or the
        // destructor after a Drop, does nothing. The listener stays open and can accept again.
        if (mConnection >= 0) close(std::exchange(mConnection, -1));
    }

    void Write(const runtime::Bytes& bytes) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error that the assertion
        // reports; without it SIGPIPE would end the whole test process.
        ASSERT_EQ(send(mConnection, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }

    /// One byte at a time, each given the time to arrive on its own.
    void Trickle(const runtime::Bytes& bytes) {
        for (const auto byte : bytes) {
            Write({byte});
            // With no descriptors to watch, poll is simply a sleep of 2 ms.
            poll(nullptr, 0, 2);
        }
    }

    // Gathers exactly `count` bytes, however the stream is cut. The ten seconds apply to each wait
    // and start anew after each piece, so a slow but steady sender does not run into them.
    runtime::Bytes Read(std::size_t count) {
        runtime::Bytes bytes(count);
        for (std::size_t done = 0; done < count;) {
            pollfd entry{.fd = mConnection, .events = POLLIN, .revents = 0};
            if (poll(&entry, 1, 10'000) != 1) throw runtime::IoError("The client sent nothing.");
            const auto got = recv(mConnection, bytes.data() + done, count - done, 0);
            // Zero means that the client closed its end in good order, a negative number that the
            // read failed; neither can complete the bytes asked for.
            if (got <= 0) throw runtime::IoError("The client closed the connection.");
            done += std::size_t(got);
        }
        return bytes;
    }

private:
    int mListener = -1;
    int mConnection = -1;
    int mPort = 0;
};

/// Collects what the receive thread hands over.
class Inbox final : public IMessageDispatcher {
public:
    struct Received {
        std::int32_t serial, id, code;
        runtime::Bytes payload;
    };

    // Runs on another thread than the test, so the list is touched only under the mutex. The
    // fields and the payload are copied, which lets the test read them after the packet is gone.
    void Dispatch(NetworkSession&, Packet& rPacket) override {
        const std::scoped_lock lock(mMutex);
        mReceived.push_back({rPacket.MsgSerial, rPacket.MsgId, rPacket.ResCode,
                             runtime::Bytes(rPacket.Payload().begin(), rPacket.Payload().end())});
        mChanged.notify_all();
    }

    /// The first `count` packets, once they are there.
    std::vector<Received> Await(std::size_t count) {
        std::unique_lock lock(mMutex);
        // The condition is tested under the lock before the first wait, so packets that came
        // before the call count too and no notification can be missed.
        if (!mChanged.wait_for(lock, std::chrono::seconds(10), [&] { return mReceived.size() >= count; })) {
            throw runtime::IoError("Too few packets arrived.");
        }
        // The copy holds whatever has arrived by now, which can be more than `count`; a test that
        // expects an exact number has to compare the size itself.
        return mReceived;
    }

    std::size_t Count() {
        const std::scoped_lock lock(mMutex);
        return mReceived.size();
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<Received> mReceived;
};

// Builds a frame as the server sends it, numbers in big-endian order. The length does not count
// its own four bytes, only the 10 of serial, id and code plus the payload: Frame(-2, 7, 0, {1, 2,
// 3}) starts with 0, 0, 0, 13, then 0xFF, 0xFE for the serial, and is 17 bytes long.
runtime::Bytes Frame(std::int16_t serial, std::int32_t id, std::int32_t code, const runtime::Bytes& payload) {
    const auto length = std::uint32_t(10 + payload.size());
    runtime::Bytes bytes;
    for (const auto& [value, size] : {std::pair<std::uint32_t, int>{length, 4},
                                      {std::uint16_t(serial), 2},
                                      {std::uint32_t(id), 4},
                                      {std::uint32_t(code), 4}}) {
        // The highest byte goes first: a size of 4 shifts by 24, 16, 8 and 0, a size of 2 by 8 and
        // 0.
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) bytes.push_back(std::uint8_t(value >> shift));
    }
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

// A StringValue has one field, so its encoding is easy to write by hand: the tag 0x0A, the length,
// then the text. "hi" becomes 0x0A, 0x02, 'h', 'i'.
std::shared_ptr<google::protobuf::StringValue> Text(const std::string& text) {
    auto message = std::make_shared<google::protobuf::StringValue>();
    message->set_value(text);
    return message;
}

class TcpClient : public testing::Test {
protected:
    // The client outlives each test, so sessions left in it would leak into the next. This body
    // runs before the members are destroyed, so the peer and the fixture's own reference to the
    // inbox still exist while the sessions are closed.
    ~TcpClient() override { NetworkClient::Instance().Dispose(); }

    std::shared_ptr<NetworkSession> Connect(const std::string& ports) {
        auto session = NetworkClient::Instance().Create(NetworkProtocol::TCP, "127.0.0.1", ports, inbox);
        peer.Accept();
        AwaitState(*session, EClientConnectState::Connected);
        return session;
    }

    // A fatal assertion only leaves this function, not the test that called it, so the lines after
    // a failed wait still run. The message names the state that was reached instead.
    static void AwaitState(const NetworkSession& session, EClientConnectState state) {
        ASSERT_TRUE(support::RunUntil([&] { return session.ConnectState() == state; }, std::chrono::seconds(10)))
            << Name(session.ConnectState());
    }

    // The cast to a reference throws std::bad_cast if the session runs over another kind of
    // channel.
    static SocketClient& Channel(const NetworkSession& session) {
        return dynamic_cast<SocketClient&>(*session.Channel());
    }

    Peer peer;
    // Connect hands over whatever this points to at that moment, so a test can put a fresh inbox
    // here before it connects again.
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
};

TEST_F(TcpClient, SendsMessagesAsFramesOfProtocolBuffers) {
    const auto session = Connect(std::to_string(peer.Port()));
    session->Send(1, Text("hi"));
    session->Send(2, nullptr);

    const runtime::Bytes body = {0x0A, 0x02, 'h', 'i'};
    // Frames to the server carry no serial and no code: the length counts only the four bytes of
    // the id and the body, here 4 + 4 = 8.
    EXPECT_EQ(peer.Read(12), (runtime::Bytes{0, 0, 0, 8, 0, 0, 0, 1, 0x0A, 0x02, 'h', 'i'}));
    // A null message is sent as an id without a body, so the length is 4.
    EXPECT_EQ(peer.Read(8), (runtime::Bytes{0, 0, 0, 4, 0, 0, 0, 2}));

    // The parts go out joined behind one length, 4 + 3 = 7; the caller supplies the id as the
    // first part.
    Channel(*session).Send(std::vector<runtime::Bytes>{{0, 0, 0, 1}, {0xAA, 0xBB, 0xCC}});
    EXPECT_EQ(peer.Read(11), (runtime::Bytes{0, 0, 0, 7, 0, 0, 0, 1, 0xAA, 0xBB, 0xCC}));
}

TEST_F(TcpClient, AServerThatStopsReadingHoldsUpNoOtherChannel) {
    const auto stalled = Connect(std::to_string(peer.Port()));
    runtime::Bytes expected;
    // Sixteen messages of 1 MiB are sent while the peer reads nothing, more than socket buffers
    // usually take, so the rest has to wait on the client's side.
    for (std::int32_t id = 0; id < 16; ++id) {
        const auto message = Text(std::string(std::size_t(1) << 20, char('a' + id)));
        stalled->Send(id, message);
        const auto body = message->SerializeAsString();
        // The length is that of the id and the encoded body. For 1,048,576 letters the body adds a
        // tag and a three-byte length, which makes 1,048,580, and the frame announces 1,048,584.
        for (const auto value : {std::uint32_t(4 + body.size()), std::uint32_t(id)}) {
            for (int shift = 24; shift >= 0; shift -= 8) expected.push_back(std::uint8_t(value >> shift));
        }
        expected.insert(expected.end(), body.begin(), body.end());
    }

    Peer other;
    const auto session =
        NetworkClient::Instance().Create(NetworkProtocol::TCP, "127.0.0.1", std::to_string(other.Port()), inbox);
    other.Accept();
    AwaitState(*session, EClientConnectState::Connected);
    // SendMessage is given a finished frame, and its eight bytes arrive as they are, with no
    // further length put in front.
    Channel(*session).SendMessage({0, 0, 0, 4, 0, 0, 0, 9}, 0, -1);
    session->Send(3, nullptr);
    EXPECT_EQ(other.Read(16), (runtime::Bytes{0, 0, 0, 4, 0, 0, 0, 9, 0, 0, 0, 4, 0, 0, 0, 3}));
    // The first peer is read only now, after the other channel was served. What had piled up must
    // still arrive whole and in order.
    EXPECT_EQ(peer.Read(expected.size()), expected);
}

TEST_F(TcpClient, ReceivesFramesWhicheverWayTheyAreCut) {
    const auto session = Connect(std::to_string(peer.Port()));
    // A frame without payload: length 10, serial 5, id 0x64 = 100 and code -1. Sent byte by byte,
    // even its length arrives in pieces.
    peer.Trickle({0, 0, 0, 0x0A, 0, 5, 0, 0, 0, 0x64, 0xFF, 0xFF, 0xFF, 0xFF});
    auto merged = Frame(-2, 7, 0, {1, 2, 3});
    const auto second = Frame(3, 8, 1, runtime::Bytes(20'000, 9));
    // The opposite case: two frames in one write, 17 + 20,014 bytes, so one read can end inside
    // the second frame.
    merged.insert(merged.end(), second.begin(), second.end());
    peer.Write(merged);

    const auto received = inbox->Await(3);
    ASSERT_EQ(received.size(), 3);
    EXPECT_EQ(received[0].serial, 5);
    EXPECT_EQ(received[0].id, 100);
    EXPECT_EQ(received[0].code, -1);
    EXPECT_TRUE(received[0].payload.empty());
    EXPECT_EQ(received[1].serial, -2);
    EXPECT_EQ(received[1].payload, (runtime::Bytes{1, 2, 3}));
    EXPECT_EQ(received[2].payload, runtime::Bytes(20'000, 9));
}

TEST_F(TcpClient, AGarbledLengthEndsWhatTheConnectionDelivers) {
    const support::CapturedLog log;
    // The byte is the highest of the big-endian length: 9 announces 0x09000000 = 150,994,944
    // bytes, and 0xFF gives 0xFF000000, which is negative as a signed 32-bit number.
    for (const std::uint8_t length : {9, 0xFF}) {
        SCOPED_TRACE(length);
        // Each round counts from zero in an inbox of its own.
        inbox = std::make_shared<Inbox>();
        const auto session = Connect(std::to_string(peer.Port()));
        auto garbled = runtime::Bytes{length, 0, 0, 0};
        const auto after = Frame(1, 2, 3, {});
        garbled.insert(garbled.end(), after.begin(), after.end());
        peer.Write(garbled);
        AwaitState(*session, EClientConnectState::PacketParseError);
        peer.Write(Frame(1, 2, 3, {}));
        session->Dispose();
        // Neither the intact frame right behind the bad length nor the one written after the error
        // may be delivered, since nothing tells any more where a frame begins.
        EXPECT_EQ(inbox->Count(), 0);
    }
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("packet size error")));
}

TEST_F(TcpClient, StartsEachConnectionAfreshAndKeepsWhatWasQueued) {
    const auto session = Connect(std::to_string(peer.Port()));
    auto& channel = Channel(*session);

    // Half a frame, then the server goes away.
    peer.Write(runtime::Bytes{0, 0, 0, 20, 0, 1, 0});
    peer.Drop();
    // The loss has to be noticed before anything is sent, or the messages could still go into the
    // dying connection instead of the queue.
    AwaitState(*session, EClientConnectState::SocketError);

    session->Send(5, Text("queued"));
    channel.Send(std::vector<runtime::Bytes>{{0, 0, 0, 6}, {0x11}});
    // Only the connection was dropped, so the peer's listener still answers on the same port.
    ASSERT_TRUE(channel.Reset("127.0.0.1", std::to_string(peer.Port()), false, nullptr));
    channel.TryConnect();
    peer.Accept();
    AwaitState(*session, EClientConnectState::Connected);

    // The bytes given straight to the channel arrive ahead of the session's message, although that
    // was sent first.
    EXPECT_EQ(peer.Read(9), (runtime::Bytes{0, 0, 0, 5, 0, 0, 0, 6, 0x11}));
    EXPECT_EQ(peer.Read(16), (runtime::Bytes{0, 0, 0, 12, 0, 0, 0, 5, 0x0A, 6, 'q', 'u', 'e', 'u', 'e', 'd'}));
    peer.Write(Frame(4, 44, 0, {}));
    // Seven bytes of a 24-byte frame came before the break. Had the client kept them, this 14-byte
    // frame would only bring them to 21, nothing would be delivered and Await would throw.
    const auto received = inbox->Await(1);
    EXPECT_EQ(received[0].id, 44);
}

TEST_F(TcpClient, TriesEachPortOnceAndThenGivesUp) {
    const support::CapturedLog log;
    int closed[2] = {};
    for (auto& port : closed) {
        // The peer is destroyed at the end of each turn, which leaves a port number that nobody
        // listens on, so a connection to it is refused.
        const Peer gone;
        port = gone.Port();
    }
    // The port list is separated by commas, and blanks around a number are allowed.
    const auto session = NetworkClient::Instance().Create(NetworkProtocol::TCP, "127.0.0.1",
                                                          fmt::format(" {} , {} ", closed[0], closed[1]), inbox);
    auto& channel = Channel(*session);
    AwaitState(*session, EClientConnectState::Failed);
    EXPECT_EQ(session->RemoteAddress().port, closed[0]);

    // The attempt leaves Failed before TryConnect returns, so the Failed awaited next is its own.
    channel.TryConnect();
    AwaitState(*session, EClientConnectState::Failed);
    EXPECT_EQ(session->RemoteAddress().port, closed[1]);

    // Both ports are used up, so this third call logs an error instead of starting over with the
    // first.
    channel.TryConnect();
    EXPECT_THAT(log.Errors(), Contains("Connect timeout : no valid server ip or port"));
    // Ports that are not numbers yield no session at all.
    EXPECT_EQ(NetworkClient::Instance().Create(NetworkProtocol::TCP, "127.0.0.1", "70x1", inbox), nullptr);
}

struct Note {
    std::string text;
};

/// A packer of the scripts' own, which knows one type.
class NotePacker final : public IMessagePacker {
public:
    runtime::Bytes SerializeToByteArray(const runtime::Value&) override { return {}; }
    std::string SerializeToText(const runtime::Value&) override { return {}; }
    runtime::Value DeserializeFrom(const runtime::Type& rType, runtime::ByteView rBytes) override {
        return DeserializeFrom(rType, runtime::AsText(rBytes));
    }
    // Cuts out the slice and goes on through the overload for whole views, which ends in the one
    // for text. Index 1 and count 2 of "abcd" give "bc". The slice has to lie within the bytes, as
    // subspan does not check it.
    runtime::Value DeserializeFrom(const runtime::Type& rType, runtime::ByteView rBytes, std::int32_t nIndex,
                                   std::int32_t nCount) override {
        return DeserializeFrom(rType, rBytes.subspan(std::size_t(nIndex), std::size_t(nCount)));
    }
    // Ignores the type asked for and gives a Note in any case, held by a shared pointer.
    runtime::Value DeserializeFrom(const runtime::Type&, std::string_view rStr) override {
        return std::make_shared<Note>(Note{std::string(rStr)});
    }
    using IMessagePacker::DeserializeFrom;
};

TEST(MessagePacker, GivesTypedObjectsOfRegisteredTypes) {
    runtime::OpenModule("Game").Add<Note>("Net.Note");
    NotePacker packer;
    EXPECT_EQ(packer.DeserializeFrom<Note>(runtime::ToBytes("abcd"), 1, 2)->text, "bc");
    EXPECT_EQ(packer.DeserializeFrom<Note>(std::string_view("hi"))->text, "hi");
    // Inbox was never registered, so there is no runtime type to ask the packer for.
    EXPECT_THROW((void)packer.DeserializeFrom<Inbox>(std::string_view("hi")), runtime::KeyError);
}

TEST_F(TcpClient, DisposesOnceAndEverySessionWithTheClient) {
    std::vector<std::shared_ptr<NetworkSession>> sessions;
    // Each Accept drops the connection before it, so the first two sessions may already have lost
    // their server when they are disposed.
    for (int i = 0; i < 3; ++i) sessions.push_back(Connect(std::to_string(peer.Port())));
    sessions[0]->Dispose();
    sessions[0]->Dispose();
    EXPECT_EQ(NetworkClient::Instance().Get(sessions[0]->Id), nullptr);
    EXPECT_THROW(sessions[0]->Send(1, nullptr), runtime::InvalidOperationError);

    NetworkClient::Instance().Dispose();
    // The vector keeps the sessions alive after the client has let go of them, so their last state
    // can still be read. The fixture disposes the client once more afterwards, which therefore has
    // to be harmless.
    for (const auto& session : sessions) {
        EXPECT_TRUE(session->IsDisposed());
        EXPECT_EQ(session->ConnectState(), EClientConnectState::Break);
    }
}

}  // namespace
}  // namespace Zorn::Core
