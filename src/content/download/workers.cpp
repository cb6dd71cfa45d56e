/*
 * Runs each job in a pool that the first Start creates and JoinAll destroys. Before its job, a
 * thread claims the file's path in a set shared by all jobs, and waits while another holds it.
 * Jobs on different paths therefore run side by side, while those on the same path take turns.
 */
#include "content/download/workers.h"

#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "engine/net/transfer.h"
#include "runtime/immortal.h"
#include "runtime/worker_pool.h"

namespace zorn::asset::Workers {
namespace {

/// The sole right to a file, waited for on construction.
class FileClaim {
public:
    explicit FileClaim(std::string path) : mPath(std::move(path)) {
        std::unique_lock lock(mClaims.mutex);
        // The insertion is test and claim in one: it fails while another job holds the path, and
        // success makes the path ours under the same lock.
        mClaims.released.wait(lock, [this] { return mClaims.paths.insert(mPath).second; });
    }

    FileClaim(const FileClaim&) = delete;
    FileClaim& operator=(const FileClaim&) = delete;

    ~FileClaim() {
        const std::scoped_lock lock(mClaims.mutex);
        mClaims.paths.erase(mPath);
        // The waiters may want different paths, so waking just one could wake the wrong one and
        // leave the right one asleep.
        mClaims.released.notify_all();
    }

private:
    struct Claims {
        std::mutex mutex;
        std::condition_variable released;
        std::unordered_set<std::string> paths;
    };

    Claims& mClaims = runtime::Immortal<Claims>();
    std::string mPath;
};

std::unique_ptr<runtime::WorkerPool>& Pool() {
    engine::StartNetwork();
    static std::unique_ptr<runtime::WorkerPool> pool;
    return pool;
}

}  // namespace

void Start(std::string path, std::stop_source stop, std::function<void(const std::stop_token&)> job) {
    // The download queue limits how many run at once, so the pool does not.
    if (!Pool()) Pool() = std::make_unique<runtime::WorkerPool>(std::numeric_limits<std::size_t>::max());
    Pool()->Post([path = std::move(path), stop = std::move(stop),
                  job = std::move(job)](const std::stop_token& shutDown) mutable {
        // Linked before the claim is waited for, so that a shut-down during the wait is passed on
        // and the job starts with a token that already asks it to stop.
        const std::stop_callback link(shutDown, [&stop] { stop.request_stop(); });
        const FileClaim claim(path);
        job(stop.get_token());
    });
}

// The next Start finds no pool and makes a new one.
void JoinAll() { Pool().reset(); }

}  // namespace zorn::asset::Workers
