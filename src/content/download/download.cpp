/*
 * Moves each download from a queue to a worker and back to its callbacks. Enqueue puts it in
 * `prepared` and, by URL, in `cache`; UpdateAll admits it to `progressing`, where Start gives it a
 * worker, and Advance takes it out once its status is final. Worker and main thread meet in an
 * Attempt, which the main thread polls. Pause, Cancel and Retry replace that Attempt, so whatever
 * the old worker still reports lands where the download no longer looks.
 */
#include "content/download/download.h"

#include <algorithm>
#include <utility>

#include "content/download/file_fetch.h"
#include "content/download/workers.h"
#include "content/logger.h"
#include "content/versions/versions.h"
#include "engine/loop/time.h"
#include "runtime/immortal.h"

namespace zorn::asset {
namespace {

// A download stands in at most one of `prepared` and `progressing`. `cache` keeps the latest
// download of each URL, finished ones included, so that the totals cover the whole batch.
struct Queue {
    std::deque<std::shared_ptr<Download>> prepared;
    std::vector<std::shared_ptr<Download>> progressing;
    std::unordered_map<std::string, std::shared_ptr<Download>> cache;
    /// The length of `progressing`, for the workers.
    std::atomic<std::int64_t> runningCount = 0;

    std::int64_t totalBandwidth = 0;
    std::int64_t lastTotalDownloadedBytes = 0;
    double lastSampleTime = 0;
};

Queue& TheQueue() { return runtime::Immortal<Queue>(); }

// Splits the limit evenly: 1000 bytes among 4 running downloads gives 250 each. 0 stands for no
// limit, so a share that rounds down to 0, such as 5 among 10, is raised to 1.
std::int64_t BandwidthShare() {
    const std::int64_t limit = Download::MaxBandwidth;
    if (limit <= 0) return 0;
    return std::max<std::int64_t>(1, limit / std::max<std::int64_t>(1, TheQueue().runningCount));
}

void StartSample(std::int64_t downloadedBytes) {
    TheQueue().lastTotalDownloadedBytes = downloadedBytes;
    TheQueue().lastSampleTime = engine::Time::RealTime();
}

void SampleSpeed() {
    auto& queue = TheQueue();
    if (engine::Time::RealTime() - queue.lastSampleTime < 1) return;
    const auto total = Download::TotalDownloadedBytes();
    // The growth since the last sample: from 3000 to 5000 bytes gives 2000.
    queue.totalBandwidth = total - queue.lastTotalDownloadedBytes;
    StartSample(total);
}

std::int64_t SumOverCache(std::int64_t (Download::*amount)() const) {
    std::int64_t sum = 0;
    for (const auto& [url, download] : TheQueue().cache) sum += (*download.*amount)();
    return sum;
}

}  // namespace

/// All that a worker shares with the main thread. It writes `error` before its final `status`, and neither afterwards.
struct Download::Attempt {
    FetchProgress progress;
    std::string error;
    std::atomic<DownloadStatus> status = DownloadStatus::Wait;
    std::stop_source stop;
};

std::shared_ptr<Download> Download::DownloadAsync(DownloadInfo info, const Callback& completed) {
    const auto known = Cache().find(info.url);
    const bool joins = known != Cache().end() && !known->second->isDone();
    // When joining, the new `info` is dropped: the save path, size and hash of the first request
    // hold. A finished download is not joined but replaced in the cache.
    auto download = joins ? known->second : std::make_shared<Download>(std::move(info));
    joins ? Logger::W("Download url {0} already exist.", download->mInfo.url) : download->Enqueue();
    // Adding this after Enqueue loses nothing, as the download cannot start before a later
    // UpdateAll.
    download->completed += completed;
    return download;
}

std::shared_ptr<Download> Download::DownloadAsync(std::string url, std::string savePath, const Callback& completed,
                                                  std::int64_t size, std::string hash) {
    return DownloadAsync(
        {.hash = std::move(hash), .savePath = std::move(savePath), .size = size, .url = std::move(url)}, completed);
}

void Download::UpdateAll() {
    Admit();
    if (Working()) {
        Advance();
        // Reached in the step after the last download ended, so a finished batch can still be read
        // until then. Waiting downloads keep the batch open even if MaxDownloads is 0.
        SampleSpeed();
    } else if (!Cache().empty() && Prepared().empty()) {
        TheQueue().cache.clear();
        StartSample(0);
    }
}

void Download::Admit() {
    auto& queue = TheQueue();
    while (!queue.prepared.empty() && queue.progressing.size() < MaxDownloads) {
        auto& download = *queue.progressing.emplace_back(std::move(queue.prepared.front()));
        queue.prepared.pop_front();
        // Counted before Start, so that the new worker's share already allows for itself.
        queue.runningCount = std::ssize(queue.progressing);
        download.mQueued = false;
        // Does nothing for a download that was canceled while queued; Advance then finds it done
        // and completes it.
        download.Start();
    }
}

void Download::Advance() {
    auto& queue = TheQueue();
    // Over a copy: a callback may queue, retry or clear downloads, or load something that runs this step again.
    for (const auto running = queue.progressing; const auto& download : running) {
        download->updated(*download);
        // Erasing nothing means that a callback or a nested step has already removed the download,
        // which must not complete twice. A paused one is not done, so it stays and goes on filling
        // a place.
        if (!download->isDone() || std::erase(queue.progressing, download) == 0) continue;
        queue.runningCount = std::ssize(queue.progressing);
        if (download->status() == DownloadStatus::Failed) {
            Logger::E("Unable to download {0} with error {1}", download->mInfo.url, download->error());
        }
        // Emptied before the call, so each callback runs once, and one that is added meanwhile is
        // kept for the next end, such as after a Retry.
        std::exchange(download->completed, {})(*download);
    }
}

void Download::ClearAllDownloads() {
    auto& queue = TheQueue();
    for (const auto& download : std::exchange(queue.progressing, {})) download->Cancel();
    for (const auto& download : std::exchange(queue.prepared, {})) {
        // Lets a download that someone still holds be queued again by Retry.
        download->mQueued = false;
        download->Cancel();
    }
    queue.cache.clear();
    queue.runningCount = 0;
}

const std::deque<std::shared_ptr<Download>>& Download::Prepared() { return TheQueue().prepared; }

const std::vector<std::shared_ptr<Download>>& Download::Progressing() { return TheQueue().progressing; }

const std::unordered_map<std::string, std::shared_ptr<Download>>& Download::Cache() { return TheQueue().cache; }

std::int64_t Download::TotalDownloadedBytes() { return SumOverCache(&Download::downloadedBytes); }

std::int64_t Download::TotalSize() { return SumOverCache(&Download::size); }

std::int64_t Download::TotalBandwidth() { return TheQueue().totalBandwidth; }

Download::Download(DownloadInfo info) : mInfo(std::move(info)), mAttempt(std::make_shared<Attempt>()) {
    // Set at once, so that TotalSize counts downloads that are still waiting.
    mAttempt->progress.size = mInfo.size;
}

std::int64_t Download::size() const { return mAttempt->progress.size; }

std::int64_t Download::downloadedBytes() const { return mAttempt->progress.bytes; }

float Download::progress() const {
    const auto total = size();
    return total > 0 ? std::min(1.0F, static_cast<float>(downloadedBytes()) / static_cast<float>(total)) : 0;
}

DownloadStatus Download::status() const { return mAttempt->status; }

// The worker may be writing the string until the status is final, so it is not read before.
std::string Download::error() const { return isDone() ? mAttempt->error : ""; }

bool Download::isDone() const {
    const auto now = status();
    return now != DownloadStatus::Progressing && now != DownloadStatus::Wait;
}

void Download::Start() {
    // Lets UnPause be called on a running or finished download without starting a second worker.
    if (status() != DownloadStatus::Wait) return;
    mAttempt->status = DownloadStatus::Progressing;
    // Copied here because the worker must not read these plain statics while the main thread may
    // change them. The share is passed as a function, since it varies with the number running.
    FetchSettings settings{FtpUserID, FtpPassword, std::max(ReadBufferSize, 1U), BandwidthShare,
                           Versions::MaxDownloadSize};
    // Captures the attempt and a copy of the info, not `this`, so the worker does not depend on
    // the Download's lifetime.
    auto work = [attempt = mAttempt, info = mInfo, settings = std::move(settings)](const std::stop_token& stop) {
        try {
            FileFetch(info, settings, attempt->progress, stop).Run();
            attempt->status = DownloadStatus::Success;
        } catch (const std::exception& error) {
            attempt->error = error.what();
            attempt->status = DownloadStatus::Failed;
        }
    };
    Workers::Start(mInfo.savePath, mAttempt->stop, std::move(work));
}

void Download::Pause() {
    if (!isDone()) Interrupt(DownloadStatus::Wait, "");
}

void Download::Cancel() { Interrupt(DownloadStatus::Canceled, "User Cancel."); }

// Goes to the back of the queue and waits for Admit. If the download had completed, its
// `completed` callbacks are gone and have to be added again.
void Download::Retry() {
    Interrupt(DownloadStatus::Wait, "");
    auto& queue = TheQueue();
    // It may have ended since the last step, and must not take two places.
    std::erase(queue.progressing, shared_from_this());
    queue.runningCount = std::ssize(queue.progressing);
    Enqueue();
}

void Download::Interrupt(DownloadStatus status, std::string error) {
    const auto previous = std::exchange(mAttempt, std::make_shared<Attempt>());
    previous->stop.request_stop();
    // The figures carry over, so a download paused at 300 of 1000 bytes still shows 0.3 rather
    // than 0.
    mAttempt->progress.bytes = previous->progress.bytes.load();
    mAttempt->progress.size = previous->progress.size.load();
    mAttempt->error = std::move(error);
    mAttempt->status = status;
}

void Download::Enqueue() {
    if (!std::exchange(mQueued, true)) TheQueue().prepared.push_back(shared_from_this());
    // Needed on a retry too, as the cache may have been cleared when the batch ended.
    TheQueue().cache[mInfo.url] = shared_from_this();
}

}  // namespace zorn::asset
