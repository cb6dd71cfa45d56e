#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// What a server does with a request for the bytes from some offset on.
enum class Range {
    Honoured,
    Ignored,  ///< 200 and the whole body.
    Refused,  ///< 416.
    Shifted,  ///< 206, but from one byte later than was asked.
};

/// An answer, and the ways in which it goes wrong.
struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    Range range = Range::Honoured;
    /// States no length.
    bool chunked = false;
    /// Closes the connection after this many bytes of the body.
    std::optional<std::size_t> cutAfter;
    /// Falls silent after this many bytes of the body, until the server's Release.
    std::optional<std::size_t> holdAfter;
    /// Sends not even the status until the server's Release.
    bool held = false;
    /// Repeats the body, in chunks, until the client hangs up.
    bool endless = false;
    /// Sends the body this many bytes at a time, with `pause` after each.
    std::optional<std::size_t> trickle;
    std::chrono::milliseconds pause{0};
};

struct ReceivedRequest {
    std::string method;
    /// Decoded, without the query.
    std::string path;
    /// As sent, with the query.
    std::string target;
    /// "HTTP/1.1"
    std::string version;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
    /// The same for requests that came over one connection.
    int clientPort = 0;
};

struct ServerOptions {
    /// HTTPS with a fresh self-signed certificate for 127.0.0.1.
    bool tls = false;
    /// Keeps connections open, which makes stopping the server take a second.
    bool keepAlive = false;
};

/// An HTTP server on a free loopback port that can misbehave. Paths start with "/"; unknown ones get a 404 with a
/// body. Any thread may call it, and handlers run on the server's threads.
class LoopbackServer {
public:
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    explicit LoopbackServer(ServerOptions options = {});
    ~LoopbackServer();

    /// "http://127.0.0.1:port" and `path`.
    [[nodiscard]] std::string Url(std::string_view path = "/") const;

    /// The server's certificate, for engine::NetworkSettings::trustedCertificates.
    [[nodiscard]] std::string CertificatePem() const;

    /// Answers GET and POST of `path` from now on.
    void Serve(const std::string& path, Reply reply);
    void Serve(const std::string& path, Handler handler);

    /// Answers the next request for `path` only, ahead of everything else; several are used in order.
    void ServeOnce(const std::string& path, Reply reply);

    /// Answers the paths under `prefix`, which ends in "/", with the files of a folder.
    void ServeFolder(const std::string& prefix, const std::filesystem::path& folder);

    /// Answers every path that begins with `prefix` that no Serve names, ahead of the folders.
    void ServeBelow(const std::string& prefix, Handler handler);

    /// Stops taking connections, as a server that has gone away; those already open are answered to their end. Any
    /// thread may call it, a handler too.
    void StopListening();

    /// Takes connections again, on the same port, once those of before have ended. Not from a handler.
    void ListenAgain();

    /// Lets every held reply go on, now and in future.
    void Release();

    /// In order of arrival; of one path, or all.
    [[nodiscard]] std::vector<ReceivedRequest> Requests(std::string_view path = {}) const;

    /// Forgets the requests so far, so that a long test that measures its own memory does not count their record.
    void ForgetRequests();

private:
    class Core;
    std::unique_ptr<Core> mCore;
};

/// An address on loopback that refuses connections.
[[nodiscard]] inline std::string RefusingUrl() { return "http://127.0.0.1:1/"; }

}  // namespace support
