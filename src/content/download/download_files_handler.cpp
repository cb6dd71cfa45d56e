/*
 * Sorts its downloads by outcome: running ones are polled in Update, arrived ones shrink to a byte
 * count, and failed or canceled ones wait for Retry.
 */
#include "content/download/download_files_handler.h"

#include <utility>

#include "runtime/log.h"

namespace zorn::asset {

void DownloadFilesHandler::Start(const std::vector<DownloadInfo>& files) {
    for (const auto& file : files) mProgressing.push_back(Download::DownloadAsync(file));
}

IDownloadFilesHandler::State DownloadFilesHandler::Update() {
    State state{.working = !mProgressing.empty()};
    std::erase_if(mProgressing, [&](const std::shared_ptr<Download>& download) {
        switch (download->status()) {
            case DownloadStatus::Success: mArrivedBytes += download->downloadedBytes(); return true;
            case DownloadStatus::Failed:
            case DownloadStatus::Canceled: mErrors.push_back(download); return true;
            default: state.downloadedBytes += download->downloadedBytes(); return false;
        }
    });
    // Partial files of failed downloads count as well, so a failure does not set the sum back: 100
    // bytes arrived, 30 running and 20 failed give 150.
    state.downloadedBytes += mArrivedBytes;
    for (const auto& download : mErrors) state.downloadedBytes += download->downloadedBytes();
    state.anyFailed = !mErrors.empty();
    return state;
}

void DownloadFilesHandler::Retry() {
    for (auto& download : std::exchange(mErrors, {})) {
        download->Retry();
        mProgressing.push_back(std::move(download));
    }
}

void DownloadFilesHandler::Cancel() {
    for (auto& download : std::exchange(mProgressing, {})) {
        download->Cancel();
        runtime::LogWarning("Cancel Download " + download->info().url + ".");
        // Kept with the failures, so that Update reports the cancellation and Retry can resume it.
        mErrors.push_back(std::move(download));
    }
}

}  // namespace zorn::asset
