/*
 * Turns each file request into a download object and takes it through three lists, waiting,
 * running and finished, with identical requests sharing one transfer. CreateNetDownload passes
 * main-thread requests straight to Place, which serves, joins or queues them; those of other
 * threads go through mIncoming, which PlaceIncoming empties. CheckDealNetWork then moves entries
 * from list to list as they start and end. mByKey indexes the same entries as the three lists, so
 * code that adds or drops an entry must change both. StartOnceHandler empties the queue when it
 * starts the step, so it has to come before the requests.
 */
#include "matchview/players/download_queue.h"

#include "core/utility/log.h"
#include "runtime/main_thread.h"

namespace Game {
namespace {

using Zorn::Core::Utility::Log::PrintError;

constexpr int kMovesPerFrame = 10;

template <class List, class Item>
bool EraseFirst(List& list, const Item& item) {
    const auto found = std::ranges::find(list, item);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace

// The zero bytes keep the three parts apart: without them "ab" with "c" and "a" with "bc" would
// give one key, and a request could be served with another file. The two extra bytes in the
// reserve are these separators.
std::string PlayerDownloadQueue::KeyOf(const std::string& baseUrl, const std::string& extUrl,
                                       const std::string& savePath) {
    std::string key;
    key.reserve(baseUrl.size() + extUrl.size() + savePath.size() + 2);
    key.append(baseUrl).push_back('\0');
    key.append(extUrl).push_back('\0');
    key.append(savePath);
    return key;
}

DownloadPointer PlayerDownloadQueue::CreateNetDownload(const std::string& baseUrl, std::int32_t id, bool isBackBytes,
                                                       const std::string& extUrl, const std::string& savePath,
                                                       HttpDownProgressCallBack progress,
                                                       HttpDownCompleteCallBack complete, bool forceDown,
                                                       bool useBaseUrl) {
    auto download = NetWorkDownloads::Create(baseUrl, id, isBackBytes);
    download->SetDownloadData(extUrl, savePath, progress, complete, forceDown, useBaseUrl);
    Request request{download, baseUrl, extUrl, savePath, std::move(progress), std::move(complete)};
    if (runtime::IsMainThread()) return Place(std::move(request));

    bool post = false;
    {
        const std::scoped_lock lock(mIncomingLock);
        mIncoming.push_back(std::move(request));
        // One posted call serves a whole batch: if three requests arrive before it runs, the first
        // posts and the other two find the flag set. PlaceIncoming resets the flag under the same
        // lock that takes the list, so no request falls between two batches.
        post = !std::exchange(mIncomingPosted, true);
    }
    // The queues live as long as the process.
    if (post) runtime::PostToMainThread([this] { PlaceIncoming(); });
    return download;
}

void PlayerDownloadQueue::PlaceIncoming() {
    std::vector<Request> incoming;
    {
        const std::scoped_lock lock(mIncomingLock);
        incoming.swap(mIncoming);
        mIncomingPosted = false;
    }
    for (auto& request : incoming) (void)Place(std::move(request));
}

DownloadPointer PlayerDownloadQueue::Place(Request request) {
    auto key = KeyOf(request.baseUrl, request.extUrl, request.savePath);
    // For a new key this makes an empty list; both loops below then find nothing, and the entry
    // added at the end fills it.
    auto& same = mByKey[key];

    // Served from the first transfer that ended well, also one that the step has yet to move to the finished list;
    // failed or aborted ones serve nothing.
    for (const auto& entry : same) {
        const auto& finished = entry->download;
        if (entry->stage != Stage::Waiting && !finished->IsLoadFailed() && finished->NowState() == ENetState::Finish) {
            // A copy, because `finished` refers into the entry, and a completion that clears the
            // queue would destroy that entry.
            const auto served = finished;
            if (request.complete) request.complete(served, true, 200, request.savePath, served->DownLoadBytes());
            return nullptr;
        }
    }
    // A waiting transfer that has not started is taken before a running one.
    for (const auto stage : {Stage::Waiting, Stage::Running}) {
        const auto state = stage == Stage::Waiting ? ENetState::None : ENetState::Progress;
        for (const auto& entry : same) {
            if (entry->stage == stage && entry->download->NowState() == state) {
                entry->download->SetSameDlCallBack(std::move(request.progress), std::move(request.complete),
                                                   request.download);
                return request.download;
            }
        }
    }
    auto entry = std::make_shared<Entry>(Entry{request.download, std::move(key), Stage::Waiting});
    same.push_back(entry);
    mWaiting.push_back(std::move(entry));
    return request.download;
}

void PlayerDownloadQueue::StartOnceHandler() {
    if (mStep) return;
    ClearOnceData();
    mStep = Zorn::Core::CoroutineManager::Instance().StartHandler(CheckDealNetWork());
}

void PlayerDownloadQueue::StopOnceHandler() {
    ClearOnceHandler();
    ClearOnceData();
}

void PlayerDownloadQueue::ClearOnceHandler() {
    if (!mStep) return;
    Zorn::Core::CoroutineManager::Instance().Stop(std::exchange(mStep, {}));
}

void PlayerDownloadQueue::ClearOnceData() {
    {
        const std::scoped_lock lock(mIncomingLock);
        // mIncomingPosted stays as it is: a call already posted will still come, take whatever has
        // arrived by then and reset the flag.
        mIncoming.clear();
    }
    // Emptied first, so that nothing an abort sets off finds the old lists.
    auto waiting = std::exchange(mWaiting, {});
    auto running = std::exchange(mRunning, {});
    auto finished = std::exchange(mFinished, {});
    mByKey.clear();
    for (const auto* list : {&running, &finished}) {
        for (const auto& entry : *list) entry->download->Abort(false);
    }
    for (const auto& entry : waiting) entry->download->Abort(false);
}

void PlayerDownloadQueue::Withdraw(const DownloadPointer& download) {
    // Abort decides first: on false the lists stay untouched. The search afterwards goes by
    // object, and one that joined another transfer sits in no list, so `entry` can stay null.
    if (!download || !download->Abort(true)) return;
    const auto matches = [&](const EntryPointer& entry) { return entry->download == download; };
    EntryPointer entry;
    if (const auto found = std::ranges::find_if(mWaiting, matches); found != mWaiting.end()) {
        entry = *found;
        mWaiting.erase(found);
    } else if (const auto running = std::ranges::find_if(mRunning, matches); running != mRunning.end()) {
        entry = *running;
        mRunning.erase(running);
    } else if (const auto ended = std::ranges::find_if(mFinished, matches); ended != mFinished.end()) {
        entry = *ended;
        mFinished.erase(ended);
    }
    if (entry) Forget(entry);
}

void PlayerDownloadQueue::Forget(const EntryPointer& entry) {
    const auto same = mByKey.find(entry->key);
    if (same == mByKey.end()) return;
    EraseFirst(same->second, entry);
    if (same->second.empty()) mByKey.erase(same);
}

void PlayerDownloadQueue::StartOne(const EntryPointer& entry) {
    if (!mRules.survivesErrors) {
        entry->download->OnStartDownFile();
        return;
    }
    try {
        entry->download->OnStartDownFile();
    } catch (const std::exception& error) {
        PrintError("CheckDealNetWork Error :{0}", error.what());
    }
}

engine::Routine PlayerDownloadQueue::CheckDealNetWork() {
    while (true) {
        co_await engine::NextFrame();

        int started = 0;
        while (!mWaiting.empty() && mRunning.size() < mRules.onceMaxDownload) {
            auto entry = mWaiting.front();
            mWaiting.pop_front();
            entry->stage = Stage::Running;
            // Listed as running before its start, so that an identical request made from inside
            // the start finds it in that stage.
            mRunning.push_back(entry);
            // A file already on disk completes inside its start, and its completion may request again.
            StartOne(entry);
            // With 25 waiting and room for them all, three frames start 10, 10 and 5, and the
            // third goes on to the moves below.
            if (++started == kMovesPerFrame) {
                started = 0;
                co_await engine::NextFrame();
            }
        }

        int moved = 0;
        // An index, checked against the size on each turn, because the list may shrink during the
        // wait for the next frame. After an erase the next entry slides into place i, so i stays.
        for (std::size_t i = 0; i < mRunning.size();) {
            const auto entry = mRunning[i];
            if (entry->download->NowState() != ENetState::Finish) {
                ++i;
                continue;
            }
            mRunning.erase(mRunning.begin() + static_cast<std::ptrdiff_t>(i));
            entry->stage = Stage::Finished;
            mFinished.push_back(entry);
            if (++moved == kMovesPerFrame) {
                moved = 0;
                co_await engine::NextFrame();
            }
        }
    }
}

}  // namespace Game
