/*
 * Fetches a bundle and then opens it from where it was saved, in steps that OnUpdate drives. A
 * successful download leads to Loading; a failed one starts again while retries are left, and
 * after that goes to Waiting, where a handler may take over or the load fails. LoadImmediate does
 * the same in one blocking call, without the retries.
 */
#include "content/loading/download_bundle.h"

#include <chrono>
#include <thread>
#include <utility>

#include "content/logger.h"
#include "content/path_manager.h"
#include "content/versions/versions.h"

namespace zorn::asset {

void DownloadBundle::Retry() {
    if (isDone()) return;
    mDownload->Retry();
    mStep = Step::Downloading;
    ++mRetryCount;
    Logger::W("Retry to download {0} with {1} times.", mDownload->info().url, mRetryCount);
}

void DownloadBundle::LoadImmediate() {
    // This call holds up the frame step, so the loop has to advance the downloads itself.
    while (!isDone() && !mDownload->isDone()) {
        Download::UpdateAll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (isDone()) return;
    if (mDownload->status() != DownloadStatus::Success) return Finish(mDownload->error());
    if (!mRequest) BeginOpening();
    OnLoaded(std::exchange(mRequest, std::nullopt)->Bundle());
}

void DownloadBundle::OnLoad() { mDownload = Download::DownloadAsync(Versions::GetDownloadInfo(*info)); }

void DownloadBundle::OnUpdate() {
    if (mStep == Step::Downloading) return AwaitDownload();
    if (mStep == Step::Waiting) return;
    // Opening fills the second half: 0.5 of it shows as 0.75.
    SetProgress(mRequest->Progress() * 0.5F + 0.5F);
    if (mRequest->IsDone()) OnLoaded(std::exchange(mRequest, std::nullopt)->Bundle());
}

void DownloadBundle::AwaitDownload() {
    switch (mDownload->status()) {
        case DownloadStatus::Success: return BeginOpening();
        case DownloadStatus::Failed: return OnDownloadFailed();
        case DownloadStatus::Canceled: return Finish(mDownload->error());
        default: return SetProgress(mDownload->progress() * 0.5F);
    }
}

void DownloadBundle::OnDownloadFailed() {
    // With RetryTimes at 2, the first two failures restart the download and the third reaches the
    // handler. Calls to Retry from outside count too.
    if (mRetryCount < RetryTimes) return Retry();
    // Set beforehand, since the handler may call Retry at once.
    mStep = Step::Waiting;
    const auto error = mDownload->error();
    if (const auto handler = OnDownloadError; !handler || !handler(*this)) Finish(error);
}

void DownloadBundle::BeginOpening() {
    const auto& path = mDownload->info().savePath;
    PathManager::SetBundlePathOrURl(info->nameWithAppendHash, path);
    mRequest = LoadAssetBundleAsync(path);
    mStep = Step::Loading;
}

void DownloadBundle::OnUnused() {
    if (isDone() || mDownload->status() == DownloadStatus::Success) return;
    if (!mDownload->isDone()) mDownload->Cancel();
    // Makes the bundle done, without which UnloadUnused would keep passing it over.
    Finish("User Cancelled!");
}

}  // namespace zorn::asset
