#pragma once

#include <memory>
#include <vector>

#include "content/download/download.h"
#include "content/download/download_files.h"

namespace zorn::asset {

/// Fetches files into the download folder, through the queue of Download.
class DownloadFilesHandler final : public IDownloadFilesHandler {
public:
    void Start(const std::vector<DownloadInfo>& files) override;
    State Update() override;
    void Retry() override;
    void Cancel() override;

private:
    std::vector<std::shared_ptr<Download>> mProgressing;
    std::vector<std::shared_ptr<Download>> mErrors;
    /// Of the files that have arrived.
    std::int64_t mArrivedBytes = 0;
};

}  // namespace zorn::asset
