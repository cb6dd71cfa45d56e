#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/certificates.h"
#include "engine/net/network_settings.h"
#include "runtime/bytes.h"

/// One request and its response, on the calling thread: for workers. The main thread uses WebRequest or HttpRequest.
/// Certificates are always validated, bodies are never decoded, and nothing is cached.
namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct TransferRequest {
    /// An http or https address. Redirects lead to no other scheme, and one that began over https stays on it: a
    /// redirect to http ends the transfer with an error.
    std::string url;
    /// Makes the request a POST, of type "application/x-www-form-urlencoded" unless a header says otherwise.
    std::optional<std::string> body;
    HttpHeaders headers;
    /// Asks for the bytes from here on. The response's `rangeStart` tells whether the server obliged.
    std::uint64_t offset = 0;

    bool followRedirects = true;
    bool keepAlive = true;
    /// Speaks HTTP/1.0 instead of 1.1.
    bool http10 = false;

    /// Also takes ftp addresses. The credentials go to FTP servers only; without a user the login is anonymous.
    bool allowFtp = false;
    std::string ftpUser;
    std::string ftpPassword;

    std::chrono::milliseconds connectTimeout = Network().connectTimeout;
    std::chrono::milliseconds stallTimeout = Network().stallTimeout;
    /// For the whole transfer; zero for no limit.
    std::chrono::milliseconds totalTimeout{0};

    /// A body longer than this ends the transfer as an error, at its head already if the server states a longer one.
    std::optional<std::uint64_t> bodyLimit;
    /// The body counts, while the transfer runs, against Network().bodyInMemoryLimit for all such transfers together.
    bool inMemory = false;

    std::shared_ptr<const CertificateHandler> certificateHandler;
};

/// What comes before the body. FTP answers in the same terms: 200, 206 from an offset, 416 for one beyond the end.
struct ResponseHead {
    static constexpr int kOk = 200;
    static constexpr int kPartialContent = 206;
    static constexpr int kRangeNotSatisfiable = 416;

    int status = 0;
    /// The words after the status, such as "Not Found".
    std::string message;
    HttpHeaders headers;
    /// Of this body; none when the server does not tell.
    std::optional<std::uint64_t> contentLength;
    /// Where in the file a partial body begins.
    std::optional<std::uint64_t> rangeStart;

    [[nodiscard]] bool IsSuccess() const { return status >= 200 && status < 300; }

    /// The first header of that name, in any letter case.
    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;

    /// "HTTP 404 Not Found"
    [[nodiscard]] std::string StatusText() const;
};

enum class TransferEnd {
    Finished,  ///< A whole response arrived, with whatever status.
    Error,
    Aborted,  ///< By the stop token or by the receiver.
    ConnectionTimedOut,
    TimedOut,
};

/// The enumerator's own name, for logs.
[[nodiscard]] std::string_view Name(TransferEnd end);

struct TransferResult {
    TransferEnd end = TransferEnd::Error;
    /// Why it did not finish; empty if it did.
    std::string error;
    /// None if no response came.
    std::optional<ResponseHead> head;
    /// The error is that the connection ended in the middle of the body.
    bool cutShort = false;
    /// Only from Fetch and HttpRequest.
    runtime::Bytes body;

    /// Finished, with a status of 2xx.
    [[nodiscard]] bool IsSuccess() const { return end == TransferEnd::Finished && head && head->IsSuccess(); }

    /// The error, or the status that is no success; empty on success.
    [[nodiscard]] std::string Failure() const;

    /// The body as UTF-8.
    [[nodiscard]] std::string Text() const;
};

/// Takes a response as it arrives. Either function may be absent. Returning false aborts the transfer; throwing ends
/// it as an error with the exception's message.
struct TransferReceiver {
    /// Once, for the response at the end of all redirects.
    std::function<bool(const ResponseHead&)> onHead;
    std::function<bool(runtime::ByteView)> onBody;
};

/// Blocks until the transfer ends; `stop` ends it at once. Failures are in the result, not thrown.
TransferResult Transfer(const TransferRequest& request, const TransferReceiver& receiver,
                        const std::stop_token& stop = {});

/// `request` with its body limit lowered to what is kept in memory, Network().bodyInMemoryLimit, and counted with the
/// bodies of the other transfers in memory.
[[nodiscard]] TransferRequest HeldInMemory(TransferRequest request);

/// Appends to a body that is collected in memory. Throws IoError beyond Network().bodyInMemoryLimit.
void CollectBody(runtime::Bytes& body, runtime::ByteView piece);

/// A Transfer that collects the body, whatever the status, up to Network().bodyInMemoryLimit.
[[nodiscard]] TransferResult Fetch(const TransferRequest& request, const std::stop_token& stop = {});

/// Sets the network libraries up; transfers do so themselves. Whoever joins its workers while the process exits calls
/// this before creating them, so that the libraries are torn down after the workers.
void StartNetwork();

}  // namespace engine
