#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/net/transfer.h"
#include "engine/net/url.h"

namespace engine {

/// An HTTP exchange for the main thread: it runs on one of a few shared workers, and its callbacks arrive through the
/// main thread's queue, never inside Send. While it is in flight it keeps itself alive. Requests beyond the number of
/// workers wait their turn, and their time-outs wait with them. Its body, whole or in fragments, is for memory: one
/// longer than Network().bodyInMemoryLimit ends the exchange as an error.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
    struct Passkey {};

public:
    [[nodiscard]] static std::shared_ptr<HttpRequest> Get(std::string url);
    [[nodiscard]] static std::shared_ptr<HttpRequest> PostForm(std::string url, const FormFields& fields);

    HttpRequest(Passkey /*key*/, TransferRequest request) : options(std::move(request)) {}

    /// Address, headers and time-outs; read by Send.
    TransferRequest options;

    /// If set, a successful response's body comes here, in pieces of `fragmentSize` bytes and a shorter last one,
    /// instead of into the result.
    std::function<void(const ResponseHead&, runtime::ByteView)> onFragment;
    std::size_t fragmentSize = 64U * 1024;

    /// Once for each Send that was not aborted, after all fragments.
    std::function<void(const TransferResult&)> onFinished;

    /// Starts the exchange, or starts it over. Every failure, a malformed address too, goes to `onFinished`.
    void Send();

    /// Ends a request in flight as Aborted. No callback follows.
    void Abort();

    [[nodiscard]] bool IsInFlight() const { return mInFlight; }

    /// How the last Send ended; null before and while it runs.
    [[nodiscard]] const TransferResult* Result() const { return mResult.get(); }

private:
    class Flight;

    bool mInFlight = false;
    std::stop_source mStop;
    std::shared_ptr<const TransferResult> mResult;
};

}  // namespace engine
