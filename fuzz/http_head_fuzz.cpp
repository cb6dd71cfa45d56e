#include <condition_variable>
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/transfer.h"
#include "runtime/errors.h"
#include "support/target.h"

namespace {

/// Answers every connection on a loopback port with the bytes of the present input, whatever was asked, and closes
/// it: the response reaches the client as a server would send it, heads, lengths and ranges included.
class ReplayServer {
public:
    ReplayServer() {
        mSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (mSocket < 0 || bind(mSocket, any, length) != 0 || listen(mSocket, 4) != 0 ||
            getsockname(mSocket, any, &length) != 0) {
            throw runtime::IoError("The replay server cannot listen.");
        }
        mPort = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }

    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/file"; }

    void SetReply(runtime::ByteView reply) {
        const std::scoped_lock lock(mMutex);
        mReply.assign(reply.begin(), reply.end());
    }

private:
    void Serve() {
        while (true) {
            const int connection = accept(mSocket, nullptr, nullptr);
            if (connection < 0) continue;
            SkipRequest(connection);
            runtime::Bytes reply;
            {
                const std::scoped_lock lock(mMutex);
                reply = mReply;
            }
            for (std::size_t sent = 0; sent < reply.size();) {
                const auto count = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (count <= 0) break;
                sent += static_cast<std::size_t>(count);
            }
            shutdown(connection, SHUT_RDWR);
            close(connection);
        }
    }

    /// Reads the request's head, so that closing does not reset what the client has yet to read.
    static void SkipRequest(int connection) {
        std::string head;
        char block[1024];
        while (head.find("\r\n\r\n") == std::string::npos) {
            const auto count = recv(connection, block, sizeof(block), 0);
            if (count <= 0) return;
            head.append(block, static_cast<std::size_t>(count));
        }
    }

    int mSocket = -1;
    int mPort = 0;
    std::mutex mMutex;
    runtime::Bytes mReply;
};

}  // namespace

// A response as a server sends it: the status line, the headers (the stated length, the range of a partial body, a
// redirect's location) and the body, read by the client that fetches the content, from an offset and with a limit.
// A redirect is not followed: every address of this server gives the same response.
void Fuzz(runtime::ByteView input) {
    // Never destroyed: its thread waits in accept for the life of the process.
    static auto& server = *new ReplayServer();
    server.SetReply(input);
    constexpr std::uint64_t kOffset = 7;
    constexpr std::uint64_t kLimit = 1U << 16U;
    std::uint64_t received = 0;
    std::optional<engine::ResponseHead> seen;
    const auto onHead = [&seen](const engine::ResponseHead& head) {
        seen = head;
        return true;
    };
    const auto onBody = [&received](runtime::ByteView piece) {
        received += piece.size();
        return true;
    };
    const auto result = engine::Transfer({.url = server.Url(),
                                          .offset = kOffset,
                                          .followRedirects = false,
                                          .keepAlive = false,
                                          .connectTimeout = std::chrono::seconds(2),
                                          .stallTimeout = std::chrono::milliseconds(500),
                                          .bodyLimit = kLimit},
                                         {onHead, onBody});
    if (received > kLimit) throw std::logic_error("More than the limit reached the receiver.");
    if (result.head && seen && result.head->rangeStart != seen->rangeStart)
        throw std::logic_error("The head told the receiver differs from the result's.");
    if (result.head && result.head->rangeStart && result.head->status != engine::ResponseHead::kPartialContent)
        throw std::logic_error("A range start without a partial response.");
    // Any status is an answer that the client reads; a response that it cannot read ends the transfer otherwise.
    if (result.end != engine::TransferEnd::Finished) throw runtime::IoError(result.Failure());
}
