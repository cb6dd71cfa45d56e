#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/download/download_info.h"
#include "content/operations/operation.h"

namespace zorn::asset {

/// The platform's way of fetching the files of a DownloadFiles.
class IDownloadFilesHandler {
public:
    struct State {
        std::int64_t downloadedBytes = 0;
        /// Something was still running when this step began.
        bool working = false;
        bool anyFailed = false;
    };

    virtual ~IDownloadFilesHandler() = default;

    virtual void Start(const std::vector<DownloadInfo>& files) = 0;
    virtual State Update() = 0;
    /// Fetches again what failed or was canceled.
    virtual void Retry() = 0;
    virtual void Cancel() = 0;
};

/// Fetches a list of files. It fails if any of them does, but only after trying all.
class DownloadFiles : public Operation {
public:
    /// Read by Start.
    std::vector<DownloadInfo> files;

    /// Each frame with new figures, until the operation ends.
    runtime::Delegate<void(DownloadFiles&)> updated;

    [[nodiscard]] std::int64_t totalSize() const { return mTotalSize; }
    [[nodiscard]] std::int64_t downloadedBytes() const { return mDownloadedBytes; }

    void Start() override;

    /// Runs again for the files that did not arrive, resuming what is on the device.
    void Retry();

    /// Cancels the downloads and the operation.
    void Stop();

private:
    void Update() override;

    std::unique_ptr<IDownloadFilesHandler> mHandler;
    std::int64_t mTotalSize = 0;
    std::int64_t mDownloadedBytes = 0;
};

}  // namespace zorn::asset
