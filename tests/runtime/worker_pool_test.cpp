/*
 * Tests that the pool starts threads up to its limit, ends those that stay idle, and on
 * destruction stops the running job and drops the waiting one. What happens on the pool's threads
 * is awaited by polling.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "runtime/worker_pool.h"

namespace runtime {
namespace {

using namespace std::chrono_literals;

/// Polls for up to five seconds.
bool Eventually(const std::function<bool()>& done) {
    for (const auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
        if (done()) return true;
        std::this_thread::sleep_for(5ms);
    }
    // One last look, in case the condition came true during the final sleep.
    return done();
}

TEST(WorkerPool, EndsThreadsThatFindNoJobAndStartsAgainForTheNext) {
    WorkerPool pool(3, 500ms);
    // Opens only when jobs 0, 1 and 2 are all running at once, which forces three threads.
    std::latch allBusy(3);
    std::atomic<int> done = 0;
    for (int job = 0; job < 6; ++job) {
        pool.Post([&, job](const std::stop_token&) {
            if (job < 3) allBusy.arrive_and_wait();
            ++done;
        });
    }
    ASSERT_TRUE(Eventually([&] { return done == 6; }));
    EXPECT_EQ(pool.ThreadCount(), 3U) << "Three jobs that wait for each other need three threads, and no more start.";

    ASSERT_TRUE(Eventually([&] { return pool.ThreadCount() == 0; }));
    pool.Post([&](const std::stop_token&) { ++done; });
    ASSERT_TRUE(Eventually([&] { return done == 7; }));
    // The new thread may already have ended again for want of a job, so zero is fine too.
    EXPECT_LE(pool.ThreadCount(), 1U);
}

TEST(WorkerPool, DropsWaitingJobsAndStopsRunningOnesWhenDestroyed) {
    std::atomic<bool> stopped = false;
    std::atomic<bool> started = false;
    std::atomic<int> dropped = 0;
    {
        WorkerPool pool(1);
        pool.Post([&](const std::stop_token& stop) {
            started = true;
            while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
            stopped = true;
        });
        pool.Post([&](const std::stop_token&) { ++dropped; });
        // Without this wait the pool could be destroyed before the first job began.
        ASSERT_TRUE(Eventually([&] { return started.load(); }));
    }
    EXPECT_TRUE(stopped);
    EXPECT_EQ(dropped, 0);
}

}  // namespace
}  // namespace runtime
