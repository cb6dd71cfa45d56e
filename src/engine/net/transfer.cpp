/*
 * Carries one HTTP, HTTPS or FTP request through libcurl on the calling thread and turns its
 * course into a TransferResult. Transfer checks the scheme and builds an Exchange, whose Run sets
 * the options, drives the multi handle and has Conclude translate libcurl's verdict. Meanwhile
 * libcurl calls back through Step: OnConnected, then OnHeaderLine, then OnBody, which delivers the
 * final head before the first piece. Whatever ends the transfer first fixes its outcome. Exchanges
 * on different threads share gHeldInMemory, an atomic count of bytes.
 */
#include "engine/net/transfer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "engine/net/connection_pool.h"
#include "engine/net/url.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 10;
constexpr long kReceiveBufferSize = 128L * 1024;
constexpr std::size_t kMaxHeadSize = 256U * 1024;

// Stops at the first character that is no digit: "100-199/200" gives 100. Text that is empty,
// begins otherwise or overflows 64 bits gives nothing.
std::optional<std::uint64_t> LeadingNumber(std::string_view text) {
    std::uint64_t number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
    return number;
}

/// What follows the first `separator`, trimmed.
std::string_view After(std::string_view text, char separator) {
    const auto at = text.find(separator);
    return at == std::string_view::npos ? "" : runtime::Trim(text.substr(at + 1));
}

/// libcurl follows the location of any 3xx.
bool IsRedirect(long status) { return status >= 300 && status < 400; }

/// The bytes that the transfers in memory have received so far, all together.
std::atomic<std::uint64_t> gHeldInMemory = 0;

runtime::IoError TooLong(std::uint64_t limit) {
    return runtime::IoError(fmt::format("The response is longer than the {} bytes that it may have.", limit));
}

std::string HostOf(const char* url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url, 0);
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return "";
    const std::unique_ptr<char, decltype(&curl_free)> owned(host, curl_free);
    return std::string(runtime::Trim(host, "[]"));
}

/// The state of one Transfer call.
class Exchange {
public:
    Exchange(const TransferRequest& request, const TransferReceiver& receiver)
        : mRequest(request),
          mReceiver(receiver),
          mIsFtp(UrlScheme(request.url) == "ftp"),
          mIsSecure(UrlScheme(request.url) == "https") {}

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    // Gives back what Hold counted, also when Run throws.
    ~Exchange() { gHeldInMemory -= mHeld; }

    TransferResult Run(const std::stop_token& stop) {
        SetConnectionOptions();
        mIsFtp ? SetFtpOptions() : SetHttpOptions();
        SetCallbacks();
        // If a callback has already ended the transfer, libcurl's code merely reports that
        // refusal, so the earlier reason stands.
        if (const auto code = Drive(stop); code && !mEnded) Conclude(*code);
        return std::move(mResult);
    }

private:
    // curl_easy_setopt is variadic and converts nothing: the type of `value` has to be exactly
    // what the option reads, hence the L suffixes and the casts to long and curl_off_t.
    template <class T>
    void Set(CURLoption option, T value) {
        if (const auto code = curl_easy_setopt(mHandle.Easy(), option, value); code != CURLE_OK) {
            throw runtime::IoError(curl_easy_strerror(code));
        }
    }

    template <class T>
    T Get(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(mHandle.Easy(), info, &value);
        return value;
    }

    void SetConnectionOptions() {
        Set(CURLOPT_URL, EscapeUrl(mRequest.url).c_str());
        Set(CURLOPT_PROTOCOLS_STR, mIsFtp ? "ftp" : "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ERRORBUFFER, mErrorText.data());
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        Set(CURLOPT_FORBID_REUSE, mRequest.keepAlive ? 0L : 1L);
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(mRequest.connectTimeout.count()));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(mRequest.totalTimeout.count()));
        Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        if (const auto& file = Network().trustedCertificates; !file.empty()) {
            Set(CURLOPT_CAINFO, file.c_str());
            Set(CURLOPT_CAPATH, nullptr);
        }
    }

    void SetFtpOptions() {
        Set(CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(mRequest.offset));
        if (mRequest.ftpUser.empty()) return;
        Set(CURLOPT_USERNAME, mRequest.ftpUser.c_str());
        Set(CURLOPT_PASSWORD, mRequest.ftpPassword.c_str());
    }

    void SetHttpOptions() {
        Set(CURLOPT_HTTP_VERSION, static_cast<long>(mRequest.http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1));
        Set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
        Set(CURLOPT_FOLLOWLOCATION, mRequest.followRedirects ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // OnHeaderLine names a step down from TLS; this refuses any that it did not see.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, mIsSecure ? "https" : "http,https");
        // An offset of 500 asks for "500-", from there to the end. At 0 no range is asked for.
        if (mRequest.offset > 0) Set(CURLOPT_RANGE, fmt::format("{}-", mRequest.offset).c_str());
        if (mRequest.body) {
            // With the size given, a zero byte inside the body does not end it.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(mRequest.body->size()));
            // libcurl keeps this pointer without copying, so the request has to outlive the
            // transfer.
            Set(CURLOPT_POSTFIELDS, mRequest.body->c_str());
        }
        for (const auto& [name, value] : mRequest.headers) AddHeader(name, value);
        if (!mRequest.keepAlive) AddHeader("Connection", "close");
        Set(CURLOPT_HTTPHEADER, mHeaders.get());
    }

    void AddHeader(std::string_view name, std::string_view value) {
        const auto line = fmt::format("{}: {}", name, value);
        if (line.find_first_of("\r\n") != std::string::npos) throw runtime::ArgumentError("A header spans lines.");
        // The list leaves the pointer before the append, because the append returns the same head:
        // resetting to a list that is still owned would free it.
        mHeaders.reset(curl_slist_append(mHeaders.release(), line.c_str()));
    }

    void SetCallbacks() {
        Set(CURLOPT_PREREQDATA, this);
        Set(CURLOPT_PREREQFUNCTION, &Connected);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Received<&Exchange::OnHeaderLine>);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Received<&Exchange::OnBody>);
    }

    static int Connected(void* self, char* /*remote*/, char* /*local*/, int /*remotePort*/, int /*localPort*/) {
        auto& exchange = *static_cast<Exchange*>(self);
        return exchange.Step([&] { return exchange.OnConnected(); }) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    // The handler is a template argument, so each one yields a plain function with libcurl's C
    // signature. Refusal needs CURL_WRITEFUNC_ERROR, since 0 would count as success for an empty
    // piece.
    template <bool (Exchange::*handler)(std::string_view)>
    static std::size_t Received(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        return exchange.Step([&] { return (exchange.*handler)({data, size}); }) ? size : CURL_WRITEFUNC_ERROR;
    }

    /// Runs a callback, keeping its exceptions out of libcurl. Returns whether the transfer goes on.
    template <class Action>
    bool Step(Action action) {
        try {
            if (!action()) Abort();
        } catch (const std::exception& error) {
            End(TransferEnd::Error, error.what());
        }
        // Taken afterwards, so that the time which a receiver spends pacing itself is not the peer's silence.
        mLastActivity = Clock::now();
        return !mEnded;
    }

    // libcurl calls this when a connection is ready and before it sends the request, so a refused
    // certificate keeps the request from going out. Step then starts the silence clock that
    // Patience reads.
    bool OnConnected() {
        mConnected = true;
        if (!mRequest.certificateHandler) return true;
        const auto* session = Get<const curl_tlssessioninfo*>(CURLINFO_TLS_SSL_PTR);
        if (session == nullptr || session->internals == nullptr) return true;
        // The cast holds where libcurl's TLS library is OpenSSL. The effective URL is used because
        // a redirect may have changed the host.
        const auto chain = CertificateChain::OfPeer(static_cast<const ssl_st*>(session->internals),
                                                    HostOf(Get<const char*>(CURLINFO_EFFECTIVE_URL)));
        if (!mRequest.certificateHandler->ValidateCertificate(chain)) {
            throw runtime::IoError("The server's certificate was refused.");
        }
        return true;
    }

    bool OnHeaderLine(std::string_view line) {
        mHeadSize += line.size();
        if (mHeadSize > kMaxHeadSize) throw runtime::IoError("The response's headers are too long.");
        if (mIsFtp) return true;
        if (line.starts_with("HTTP/")) {
            // A new status line drops the headers of the response before it, such as a redirect.
            // From "HTTP/1.1 404 Not Found" the first After leaves "404 Not Found" and the second
            // "Not Found"; without words the message is empty.
            mHead = {.message = std::string(After(After(line, ' '), ' '))};
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            mHead.headers.emplace_back(line.substr(0, colon), After(line, ':'));
            if (runtime::EqualsIgnoreCase(line.substr(0, colon), "Location")) RefuseStepDown(After(line, ':'));
        }
        return true;
    }

    /// A transfer that began over TLS goes on over TLS, or ends; a relative location keeps the scheme.
    void RefuseStepDown(std::string_view location) const {
        // The status as libcurl read it, which decides whether it follows: it takes status lines that no reading of
        // ours would agree with in every case, such as "HTTP/2 +302" or "HTTP/2 4294967598" over HTTP/1.1.
        if (!mIsSecure || !mRequest.followRedirects || !IsRedirect(Get<long>(CURLINFO_RESPONSE_CODE))) return;
        if (const auto scheme = UrlScheme(location); !scheme.empty() && scheme != "https") {
            throw runtime::IoError(fmt::format(
                "The server redirected a transfer over https to {}, which would go on without TLS.", location));
        }
    }

    bool OnBody(std::string_view piece) {
        // libcurl discards the bodies of redirects it follows, so the first piece belongs to the
        // final response, whose head is complete by now.
        if (!mResult.head && !DeliverHead()) return false;
        mBodySize += piece.size();
        if (mRequest.bodyLimit && mBodySize > *mRequest.bodyLimit) throw TooLong(*mRequest.bodyLimit);
        if (mRequest.inMemory) Hold(piece.size());
        return !mReceiver.onBody || mReceiver.onBody(runtime::AsBytes(piece));
    }

    /// Counts `size` more bytes against what all transfers together may keep in memory.
    void Hold(std::uint64_t size) {
        const auto limit = Network().bodyInMemoryLimit;
        // Adding first and testing the sum keeps two threads from both taking the last room. With
        // a limit of 100 and 90 held, a piece of 20 makes 110 and is taken off again; it never
        // enters mHeld, so the destructor does not subtract it twice.
        if (gHeldInMemory.fetch_add(size) + size > limit) {
            gHeldInMemory -= size;
            throw runtime::IoError(
                fmt::format("The transfers under way would keep more than the {} bytes that memory may hold.", limit));
        }
        mHeld += size;
    }

    bool DeliverHead() {
        // From here on mResult.head marks the head as delivered. Trailers that follow a chunked
        // body go to mHead and do not reach the result.
        auto& head = mResult.head.emplace(std::move(mHead));
        if (!mIsFtp) {
            head.status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE));
        } else if (head.status == 0) {
            // Conclude has set 416 beforehand if the FTP server refused the offset, and that
            // status is kept.
            head.status = mRequest.offset > 0 ? ResponseHead::kPartialContent : ResponseHead::kOk;
        }
        if (const auto length = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); length >= 0) {
            head.contentLength = length;
        }
        // An empty optional compares less than any value, so a response of unknown length passes
        // here and is left to the count in OnBody.
        if (mRequest.bodyLimit && head.contentLength > mRequest.bodyLimit) throw TooLong(*mRequest.bodyLimit);
        if (head.status == ResponseHead::kPartialContent) {
            // "bytes 500-999/1000" gives 500. A missing or unreadable Content-Range leaves
            // rangeStart empty.
            head.rangeStart =
                mIsFtp ? mRequest.offset : LeadingNumber(After(head.Header("Content-Range").value_or(""), ' '));
        }
        return !mReceiver.onHead || mReceiver.onHead(head);
    }

    /// libcurl's verdict; none if the transfer was ended before it had one.
    std::optional<CURLcode> Drive(const std::stop_token& stop) {
        CURLM* multi = mHandle.Multi();
        // curl_multi_wakeup may be called from another thread, and it cuts the poll below short.
        // If the stop came earlier, the loop is not entered at all.
        const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
        curl_multi_add_handle(multi, mHandle.Easy());
        while (!stop.stop_requested()) {
            int count = 0;
            if (const auto code = curl_multi_perform(multi, &count); code != CURLM_OK) {
                throw runtime::IoError(curl_multi_strerror(code));
            }
            if (const auto* done = curl_multi_info_read(multi, &count)) return done->data.result;

            const auto patience = Patience();
            if (patience.count() <= 0) {
                End(TransferEnd::TimedOut, "The server stopped answering.");
                return std::nullopt;
            }
            curl_multi_poll(multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
        }
        Abort();
        return std::nullopt;
    }

    /// How long to wait for the peer before looking again; nothing once it has been silent too long.
    std::chrono::milliseconds Patience() {
        constexpr std::chrono::milliseconds kLongestWait(1000);
        // Until the connection stands, libcurl's own connect timeout applies. A stall timeout of
        // zero or less switches the check off.
        if (!mConnected || mRequest.stallTimeout.count() <= 0) return kLongestWait;
        // Sending makes no callback here, so progress in the upload has to be noticed by its
        // count. Without this, a long POST would pass for silence.
        if (const auto sent = Get<curl_off_t>(CURLINFO_SIZE_UPLOAD_T); std::exchange(mSent, sent) != sent) {
            mLastActivity = Clock::now();
        }
        const auto left = mLastActivity + mRequest.stallTimeout - Clock::now();
        // Rounding up keeps a remaining 0.4 ms from becoming 0, which Drive takes for a timeout.
        // With 12 s left the wait is 1 s, with 300 ms left it is 300 ms.
        return std::min(kLongestWait, std::chrono::ceil<std::chrono::milliseconds>(left));
    }

    void Conclude(CURLcode code) {
        // Decided on libcurl's original code: the FTP case below turns a failure into CURLE_OK,
        // and that does not mark the handle.
        if (code == CURLE_OK) mHandle.MarkReusable();
        if (mIsFtp && code == CURLE_BAD_DOWNLOAD_RESUME) {
            mHead.status = ResponseHead::kRangeNotSatisfiable;
            code = CURLE_OK;
        }
        if (code == CURLE_OK) {
            // A response without a body never reached OnBody, so its head is delivered here. Step
            // turns a throwing or refusing receiver into an end, and Finished is then not set.
            if (mResult.head || Step([this] { return DeliverHead(); })) End(TransferEnd::Finished, "");
            return;
        }
        const auto timedOut = mConnected ? TransferEnd::TimedOut : TransferEnd::ConnectionTimedOut;
        End(code == CURLE_OPERATION_TIMEDOUT ? timedOut : TransferEnd::Error,
            mErrorText.front() != '\0' ? mErrorText.data() : curl_easy_strerror(code));
        mResult.cutShort = code == CURLE_PARTIAL_FILE || (code == CURLE_RECV_ERROR && mResult.head);
    }

    void Abort() { End(TransferEnd::Aborted, "The request was aborted."); }

    void End(TransferEnd end, std::string error) {
        if (std::exchange(mEnded, true)) return;
        mResult.end = end;
        mResult.error = std::move(error);
    }

    const TransferRequest& mRequest;
    const TransferReceiver& mReceiver;
    const bool mIsFtp;
    const bool mIsSecure;

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mHeaders{nullptr, curl_slist_free_all};
    std::array<char, CURL_ERROR_SIZE> mErrorText{};
    ResponseHead mHead;
    std::size_t mHeadSize = 0;
    std::uint64_t mBodySize = 0;
    /// Of gHeldInMemory.
    std::uint64_t mHeld = 0;
    bool mConnected = false;
    curl_off_t mSent = 0;
    // Set by Step after each callback and by Patience when the count of sent bytes changes; it has
    // no meaning before mConnected.
    Clock::time_point mLastActivity;
    bool mEnded = false;
    TransferResult mResult;
    /// Last, so that libcurl lets go of the other members before they are destroyed.
    PooledHandle mHandle;
};

}  // namespace

std::optional<std::string> ResponseHead::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (runtime::EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

std::string ResponseHead::StatusText() const {
    // The trim removes the blank that an empty message leaves: "HTTP 404 " becomes "HTTP 404".
    return std::string(runtime::TrimEnd(fmt::format("HTTP {} {}", status, message)));
}

std::string_view Name(TransferEnd end) {
    // In the order of TransferEnd, which has to be kept when an enumerator is added; `at` throws
    // for a value beyond the list.
    constexpr std::array kNames{"Finished", "Error", "Aborted", "ConnectionTimedOut", "TimedOut"};
    return kNames.at(static_cast<std::size_t>(end));
}

std::string TransferResult::Failure() const {
    if (IsSuccess()) return "";
    // A refused status says more than the error: for a 404 that onHead turned down, the text is
    // "HTTP 404 Not Found" and not "The request was aborted."
    const bool refused = head && !head->IsSuccess();
    return refused ? head->StatusText() : error;
}

std::string TransferResult::Text() const { return runtime::DecodeText(body); }

TransferResult Transfer(const TransferRequest& request, const TransferReceiver& receiver, const std::stop_token& stop) {
    const auto scheme = UrlScheme(request.url);
    if (scheme != "http" && scheme != "https" && !(scheme == "ftp" && request.allowFtp)) {
        return {.error = fmt::format("\"{}\" is no address that can be fetched.", request.url)};
    }
    try {
        return Exchange(request, receiver).Run(stop);
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

TransferRequest HeldInMemory(TransferRequest request) {
    request.bodyLimit =
        std::min(request.bodyLimit.value_or(std::numeric_limits<std::uint64_t>::max()), Network().bodyInMemoryLimit);
    request.inMemory = true;
    return request;
}

void CollectBody(runtime::Bytes& body, runtime::ByteView piece) {
    // Tested before the insertion, so a refused piece leaves the body as it was. This looks at one
    // body alone; Exchange::Hold counts across transfers, for requests with inMemory set.
    if (const auto limit = Network().bodyInMemoryLimit; body.size() + piece.size() > limit) throw TooLong(limit);
    body.insert(body.end(), piece.begin(), piece.end());
}

TransferResult Fetch(const TransferRequest& request, const std::stop_token& stop) {
    runtime::Bytes body;
    const auto collect = [&body](runtime::ByteView piece) {
        CollectBody(body, piece);
        return true;
    };
    auto result = Transfer(HeldInMemory(request), {.onBody = collect}, stop);
    result.body = std::move(body);
    return result;
}

}  // namespace engine
