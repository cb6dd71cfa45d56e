#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "boot/services/net/network_downloads.h"
#include "core/async/coroutine_manager.h"
#include "core/base/singleton.h"
#include "engine/loop/routine.h"

namespace Game {

/// Hands player-model and match files to the HTTP downloader, a few at a time. A request identical to a transfer that
/// already ended well is served from it at once; one identical to a waiting or running transfer joins it; any other
/// waits its turn. Identical means the same base URL, file URL and save path.
///
/// A frame-stepped step starts at most ten waiting transfers a frame, while fewer than the queue's cap are running,
/// and moves at most ten ended transfers a frame to the finished list, from which identical requests are served
/// until the queue is cleared.
///
/// Any thread may request. The lists belong to the main thread: a request from another thread is placed there at the
/// start of the next frame, so its completion, like every other, runs on the main thread. No lock is held while a
/// transfer starts or a completion runs, so a completion may request again.
class PlayerDownloadQueue {
public:
    PlayerDownloadQueue(const PlayerDownloadQueue&) = delete;
    PlayerDownloadQueue& operator=(const PlayerDownloadQueue&) = delete;

    /// Null when the request was served at once from a finished transfer (its completion has run by then, with that
    /// transfer). Otherwise the request's own object, queued or joined to an identical transfer; the caller never
    /// starts it.
    DownloadPointer CreateNetDownload(const std::string& baseUrl, std::int32_t id, bool isBackBytes,
                                      const std::string& extUrl, const std::string& savePath,
                                      HttpDownProgressCallBack progress, HttpDownCompleteCallBack complete,
                                      bool forceDown, bool useBaseUrl);

    /// Starts the step unless it runs; a queue that was stopped is emptied first.
    void StartOnceHandler();

    /// Stops the step and empties the queue.
    void StopOnceHandler();

    /// Aborts and forgets every transfer, and every request that has not yet been placed.
    void ClearOnceData();

    /// Stops the step, if it runs.
    void ClearOnceHandler();

    [[nodiscard]] bool IsStepRunning() const { return static_cast<bool>(mStep); }
    [[nodiscard]] std::size_t WaitingCount() const { return mWaiting.size(); }
    [[nodiscard]] std::size_t RunningCount() const { return mRunning.size(); }
    [[nodiscard]] std::size_t FinishedCount() const { return mFinished.size(); }

protected:
    struct Rules {
        /// The cap on running transfers.
        std::size_t onceMaxDownload;
        /// Whether an error while starting or moving one transfer is logged and the step goes on, or ends the step.
        bool survivesErrors;
    };

    explicit PlayerDownloadQueue(Rules rules) : mRules(rules) {}
    ~PlayerDownloadQueue() = default;

    /// Takes back `download`, unless another request still wants its transfer: it is aborted and leaves whichever
    /// list holds it. Only that object leaves, never another transfer with the same id.
    void Withdraw(const DownloadPointer& download);

private:
    enum class Stage { Waiting, Running, Finished };

    struct Entry {
        DownloadPointer download;
        std::string key;
        Stage stage = Stage::Waiting;
    };
    using EntryPointer = std::shared_ptr<Entry>;

    struct Request {
        DownloadPointer download;
        std::string baseUrl;
        std::string extUrl;
        std::string savePath;
        HttpDownProgressCallBack progress;
        HttpDownCompleteCallBack complete;
    };

    [[nodiscard]] static std::string KeyOf(const std::string& baseUrl, const std::string& extUrl,
                                           const std::string& savePath);

    /// On the main thread: serves, joins or queues one request.
    DownloadPointer Place(Request request);
    void PlaceIncoming();

    engine::Routine CheckDealNetWork();
    void StartOne(const EntryPointer& entry);
    void Forget(const EntryPointer& entry);

    Rules mRules;
    std::deque<EntryPointer> mWaiting;
    std::vector<EntryPointer> mRunning;
    std::vector<EntryPointer> mFinished;

    /// Each key's transfers, in the order they were queued.
    std::unordered_map<std::string, std::vector<EntryPointer>> mByKey;

    std::mutex mIncomingLock;
    std::vector<Request> mIncoming;
    bool mIncomingPosted = false;

    engine::Ref<Zorn::Core::CoroutineHandler> mStep;
};

/// The match viewer's queue: no cap to speak of, started and stopped by the gameplay module.
class DreyPlayerNetDLMgr final : public PlayerDownloadQueue, public Zorn::Core::TSingleton<DreyPlayerNetDLMgr> {
public:
    static constexpr std::size_t OnceMaxDownload = 10'000;

private:
    friend TSingleton;
    DreyPlayerNetDLMgr() : PlayerDownloadQueue({.onceMaxDownload = OnceMaxDownload, .survivesErrors = false}) {}
};

/// The mail pre-load's queue: thirty transfers at most, and requests can be withdrawn.
class DreyPlayerPreLoadNetMgr final : public PlayerDownloadQueue,
                                      public Zorn::Core::TSingleton<DreyPlayerPreLoadNetMgr> {
public:
    static constexpr std::size_t OnceMaxDownload = 30;

    void AbortNetDownLoad(const DownloadPointer& netDl) { Withdraw(netDl); }

private:
    friend TSingleton;
    DreyPlayerPreLoadNetMgr() : PlayerDownloadQueue({.onceMaxDownload = OnceMaxDownload, .survivesErrors = true}) {}
};

}  // namespace Game
