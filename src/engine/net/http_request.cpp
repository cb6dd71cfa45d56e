#include "engine/net/http_request.h"

#include <algorithm>
#include <utility>

#include "runtime/main_thread.h"
#include "runtime/worker_pool.h"

namespace engine {
namespace {

constexpr std::size_t kWorkerCount = 16;

runtime::WorkerPool& Workers() {
    StartNetwork();
    static runtime::WorkerPool workers(kWorkerCount);
    return workers;
}

}  // namespace

/// One Send, as its worker sees it. The request itself is touched only by what this posts to the main thread.
class HttpRequest::Flight {
public:
    explicit Flight(HttpRequest& request)
        : mRequest(request.shared_from_this()),
          mOptions(HeldInMemory(request.options)),
          mFragmentSize(request.onFragment ? std::max<std::size_t>(request.fragmentSize, 1) : 0),
          mStop(request.mStop) {}

    void operator()(const std::stop_token& shutDown) {
        const std::stop_callback link(shutDown, [this] { mStop.request_stop(); });
        const auto onHead = [this](const ResponseHead& head) {
            if (mFragmentSize > 0 && head.IsSuccess()) mStreamedHead = std::make_shared<const ResponseHead>(head);
            return true;
        };
        const auto onBody = [this](runtime::ByteView piece) {
            mStreamedHead ? Stream(piece) : CollectBody(mBody, piece);
            return true;
        };
        auto result = Transfer(mOptions, {onHead, onBody}, mStop.get_token());
        if (mStreamedHead && !mBody.empty()) PostFragment();
        result.body = std::move(mBody);
        PostEnd(std::make_shared<const TransferResult>(std::move(result)));
    }

private:
    void Stream(runtime::ByteView piece) {
        while (!piece.empty()) {
            const auto part = piece.first(std::min(piece.size(), mFragmentSize - mBody.size()));
            CollectBody(mBody, part);
            piece = piece.subspan(part.size());
            if (mBody.size() == mFragmentSize) PostFragment();
        }
    }

    void PostFragment() {
        runtime::PostToMainThread(
            [request = mRequest, stop = mStop, head = mStreamedHead, bytes = std::exchange(mBody, {})] {
                if (const auto callback = request->onFragment; callback && !stop.stop_requested())
                    callback(*head, bytes);
            });
    }

    void PostEnd(std::shared_ptr<const TransferResult> result) {
        // The worker's share goes along, so that the request and its callbacks are destroyed on the main thread.
        runtime::PostToMainThread([request = std::move(mRequest), stop = mStop, result = std::move(result)] {
            if (stop.stop_requested()) return;
            request->mInFlight = false;
            request->mResult = result;
            if (const auto callback = request->onFinished) callback(*result);
        });
    }

    std::shared_ptr<HttpRequest> mRequest;
    TransferRequest mOptions;
    std::size_t mFragmentSize;
    std::stop_source mStop;
    std::shared_ptr<const ResponseHead> mStreamedHead;
    runtime::Bytes mBody;
};

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    return std::make_shared<HttpRequest>(Passkey(), TransferRequest{.url = std::move(url)});
}

std::shared_ptr<HttpRequest> HttpRequest::PostForm(std::string url, const FormFields& fields) {
    return std::make_shared<HttpRequest>(Passkey(), TransferRequest{.url = std::move(url), .body = EncodeForm(fields)});
}

void HttpRequest::Send() {
    std::exchange(mStop, {}).request_stop();
    mInFlight = true;
    mResult.reset();
    Workers().Post(Flight(*this));
}

void HttpRequest::Abort() {
    if (!std::exchange(mInFlight, false)) return;
    mStop.request_stop();
    mResult = std::make_shared<const TransferResult>(
        TransferResult{.end = TransferEnd::Aborted, .error = "The request was aborted."});
}

}  // namespace engine
