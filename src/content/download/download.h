#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/download/download_info.h"
#include "runtime/delegate.h"

namespace zorn::asset {

enum class DownloadStatus : std::int32_t { Success, Progressing, Wait, Failed, Canceled };

/// One file on its way to the device, and the queue of all of them. The file is fetched and verified by a worker;
/// everything here, callbacks included, belongs to the main thread. A routine can wait for a download.
class Download : public std::enable_shared_from_this<Download> {
public:
    using Callback = runtime::Delegate<void(Download&)>;

    static inline std::uint32_t MaxDownloads = 10;
    /// Bytes per second for all running downloads together; no limit unless positive.
    static inline std::atomic<std::int64_t> MaxBandwidth = 0;
    /// The step in which a download under that limit advances.
    static inline std::uint32_t ReadBufferSize = 4096;
    /// Without a user, FTP logins are anonymous.
    static inline std::string FtpUserID;
    static inline std::string FtpPassword;

    /// Queues a download, which a later UpdateAll starts; or joins the one of that URL that is queued or running.
    static std::shared_ptr<Download> DownloadAsync(DownloadInfo info, const Callback& completed = {});
    static std::shared_ptr<Download> DownloadAsync(std::string url, std::string savePath,
                                                   const Callback& completed = {}, std::int64_t size = 0,
                                                   std::string hash = {});

    /// Starts queued downloads, completes the finished ones and samples the speed. The Downloader calls it each frame.
    static void UpdateAll();

    /// Cancels every download and forgets it, without callbacks.
    static void ClearAllDownloads();

    [[nodiscard]] static const std::deque<std::shared_ptr<Download>>& Prepared();
    [[nodiscard]] static const std::vector<std::shared_ptr<Download>>& Progressing();
    /// By URL, the downloads of the current batch, which ends when none is running.
    [[nodiscard]] static const std::unordered_map<std::string, std::shared_ptr<Download>>& Cache();

    [[nodiscard]] static bool Working() { return !Progressing().empty(); }
    /// Of the current batch.
    [[nodiscard]] static std::int64_t TotalDownloadedBytes();
    [[nodiscard]] static std::int64_t TotalSize();
    /// The bytes that arrived during the last sampled second.
    [[nodiscard]] static std::int64_t TotalBandwidth();

    explicit Download(DownloadInfo info);

    /// Once, when it leaves the running list.
    Callback completed;
    /// Each frame while it is in the running list.
    Callback updated;

    /// As it was asked for; size() also knows a size that the server told.
    [[nodiscard]] const DownloadInfo& info() const { return mInfo; }
    [[nodiscard]] std::int64_t size() const;
    [[nodiscard]] std::int64_t downloadedBytes() const;
    /// 0 while the size is unknown.
    [[nodiscard]] float progress() const;
    [[nodiscard]] DownloadStatus status() const;
    [[nodiscard]] std::string error() const;
    [[nodiscard]] bool isDone() const;
    [[nodiscard]] bool KeepWaiting() const { return !isDone(); }

    /// Gives a waiting download its worker.
    void Start();

    /// Stops the worker. The download keeps its place in the running list, and its partial file.
    void Pause();
    void UnPause() { Start(); }

    /// Keeps the partial file.
    void Cancel();

    /// Queues the download again; it resumes from whatever its file holds.
    void Retry();

private:
    struct Attempt;

    static void Admit();
    static void Advance();

    /// Stops the worker, whose outcome no longer counts.
    void Interrupt(DownloadStatus status, std::string error);
    void Enqueue();

    const DownloadInfo mInfo;
    /// The latest worker's; replaced whenever the main thread changes the status.
    std::shared_ptr<Attempt> mAttempt;
    bool mQueued = false;
};

}  // namespace zorn::asset
