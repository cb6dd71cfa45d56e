/*
 * Fetches one path or address on a thread of its own and publishes the outcome through mDone. Run
 * picks CopyFile or Download by the scheme; both feed a Sink, which counts, limits and stores the
 * bytes. The body or file is handed over only in Sink::Commit, after everything has arrived, and
 * an error is written before mDone is set.
 */
#include "engine/net/web_request.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/net/transfer.h"
#include "engine/net/url.h"
#include "runtime/errors.h"
#include "runtime/files.h"

namespace engine {

/// Takes the body, into memory or into the file, and keeps the request's progress.
class WebRequest::Sink {
public:
    explicit Sink(WebRequest& request) : mRequest(request) {
        if (!request.mOptions.savePath.empty()) mFile.emplace(request.mOptions.savePath);
    }

    void Expect(std::uint64_t length) { mExpected = length; }

    void Write(runtime::ByteView piece) {
        mReceived += piece.size();
        if (const auto& limit = mRequest.mOptions.sizeLimit; limit && mReceived > *limit) {
            throw runtime::IoError(fmt::format("The response is longer than {} bytes.", *limit));
        }
        mFile ? mFile->Write(piece) : CollectBody(mBody, piece);
        // Zero means an unknown length; the progress then stays put, and nothing is divided by
        // zero.
        if (mExpected > 0) {
            mRequest.mProgress = std::min(1.0F, static_cast<float>(mReceived) / static_cast<float>(mExpected));
        }
    }

    void Commit() {
        // Runs before the commit, so a throw here leaves the replacement uncommitted and mBody
        // empty.
        if (mFile && mRequest.mOptions.verify) mRequest.mOptions.verify(mFile->Written());
        if (mFile) mFile->Commit();
        mRequest.mBody = std::move(mBody);
    }

private:
    WebRequest& mRequest;
    std::optional<runtime::FileReplacement> mFile;
    runtime::Bytes mBody;
    std::uint64_t mExpected = 0;
    std::uint64_t mReceived = 0;
};

// mThread is the last member, so Run starts when the others are built, and the thread is joined
// before they are destroyed.
WebRequest::WebRequest(std::string url, WebRequestOptions options)
    : mUrl(std::move(url)), mOptions(std::move(options)), mThread([this](const std::stop_token& stop) { Run(stop); }) {}

std::string WebRequest::Text() const { return runtime::DecodeText(Data()); }

void WebRequest::Run(const std::stop_token& stop) {
    try {
        Sink sink(*this);
        if (const auto scheme = UrlScheme(mUrl); scheme.empty()) {
            CopyFile(mUrl, sink, stop);
        } else if (scheme == "file") {
            CopyFile(mUrl.substr(std::string_view("file://").size()), sink, stop);
        } else {
            Download(sink, stop);
        }
        sink.Commit();
    } catch (const std::exception& error) {
        mError = error.what();
    }
    mProgress = 1;
    // Last of the writes: readers look at mError and mBody only after they have seen mDone, so
    // neither needs a lock.
    mDone = true;
    mDone.notify_all();
}

void WebRequest::CopyFile(const std::filesystem::path& path, Sink& sink, const std::stop_token& stop) const {
    constexpr std::size_t kBlockSize = 64U * 1024;
    const runtime::File file(path, runtime::File::Mode::Read);
    sink.Expect(file.Size());
    runtime::Bytes block(kBlockSize);
    for (std::uint64_t offset = 0; const auto count = file.ReadAt(offset, block); offset += count) {
        if (stop.stop_requested()) throw runtime::CanceledError();
        sink.Write(std::span(block).first(count));
    }
}

void WebRequest::Download(Sink& sink, const std::stop_token& stop) const {
    const auto onHead = [&sink](const ResponseHead& head) {
        sink.Expect(head.contentLength.value_or(0));
        // False aborts the transfer before the body of an error page is stored; Failure then names
        // the status.
        return head.IsSuccess();
    };
    const auto onBody = [&sink](runtime::ByteView piece) {
        sink.Write(piece);
        return true;
    };
    const auto result =
        Transfer({.url = mUrl, .certificateHandler = mOptions.certificateHandler}, {onHead, onBody}, stop);
    if (!result.IsSuccess()) throw runtime::IoError(result.Failure());
}

}  // namespace engine
