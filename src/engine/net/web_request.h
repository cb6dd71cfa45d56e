#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/certificates.h"
#include "runtime/files.h"

namespace engine {

struct WebRequestOptions {
    /// Stores the body in this file instead of in memory. The file appears only on success, and whole.
    std::filesystem::path savePath;
    /// A longer body is a failure.
    std::optional<std::uint64_t> sizeLimit;
    /// Checks the saved file, on the request's thread, before it appears. What it throws is the request's error.
    std::function<void(const runtime::File&)> verify;
    std::shared_ptr<const CertificateHandler> certificateHandler;
};

/// A GET of a plain path or of a file, http or https address, sent on construction. It runs on a thread of its own,
/// with or without the frame loop, and its owner polls it or waits for it. Destroying it aborts it.
class WebRequest {
public:
    explicit WebRequest(std::string url, WebRequestOptions options = {});

    [[nodiscard]] const std::string& Url() const { return mUrl; }
    [[nodiscard]] bool IsDone() const { return mDone; }
    [[nodiscard]] bool KeepWaiting() const { return !mDone; }

    /// From 0 to 1; it stays 0 until the end if the length is unknown.
    [[nodiscard]] float Progress() const { return mProgress; }

    /// Blocks until the request is done.
    void Wait() const { mDone.wait(false); }

    /// Why it failed, an HTTP status other than 2xx included. Empty on success and while it runs.
    [[nodiscard]] std::string Error() const { return IsDone() ? mError : ""; }

    /// The body. Empty until the request has succeeded, and if it went to a file.
    [[nodiscard]] runtime::ByteView Data() const { return IsDone() ? runtime::ByteView(mBody) : runtime::ByteView(); }

    /// The body as UTF-8.
    [[nodiscard]] std::string Text() const;

private:
    class Sink;

    void Run(const std::stop_token& stop);
    void CopyFile(const std::filesystem::path& path, Sink& sink, const std::stop_token& stop) const;
    void Download(Sink& sink, const std::stop_token& stop) const;

    const std::string mUrl;
    const WebRequestOptions mOptions;
    std::string mError;
    runtime::Bytes mBody;
    std::atomic<float> mProgress = 0;
    std::atomic<bool> mDone = false;
    std::jthread mThread;
};

}  // namespace engine
