/*
 * Keeps the active runners in one list and the ended ones in a pool for reuse. RunAsync moves a
 * runner from the pool to the list, and UpdateAll steps the listed ones; one whose Step returns
 * false or throws loses its callbacks and goes back to the pool.
 */
#include "content/operations/async_update.h"

#include <deque>
#include <utility>
#include <vector>

#include "content/operations/updater.h"
#include "runtime/immortal.h"
#include "runtime/log.h"

namespace zorn::asset {
namespace {

struct Runners {
    std::vector<std::shared_ptr<AsyncUpdate>> progressing;
    std::deque<std::shared_ptr<AsyncUpdate>> pool;
};

Runners& TheRunners() { return runtime::Immortal<Runners>(); }

}  // namespace

std::shared_ptr<AsyncUpdate> AsyncUpdate::RunAsync(std::function<void()> action, std::function<void()> update,
                                                   std::function<bool()> check) {
    auto& [progressing, pool] = TheRunners();
    if (pool.empty()) pool.push_back(std::make_shared<AsyncUpdate>());
    const auto& runner = progressing.emplace_back(std::move(pool.front()));
    pool.pop_front();
    runner->completed = std::move(action);
    runner->updated = std::move(update);
    runner->isDone = check ? std::move(check) : [] { return true; };
    runner->mRunning = true;
    return runner;
}

void AsyncUpdate::UpdateAll() {
    auto& [progressing, pool] = TheRunners();
    for (std::size_t i = 0; i < progressing.size();) {
        // Held by value, since a callback may call RunAsync or ClearAll and so reallocate or empty
        // the list.
        const auto runner = progressing[i];
        bool goesOn = false;
        runtime::Guarded([&] { goesOn = runner->Step(); });
        if (goesOn) {
            ++i;
            continue;
        }
        runner->Cancel();
        // After a ClearAll from a callback the runner is no longer listed, and is not pooled
        // either. The index stays, as the next runner has moved into this place.
        if (std::erase(progressing, runner) > 0) pool.push_back(runner);
        if (Updater::busy()) return;
    }
}

void AsyncUpdate::ClearAll() { TheRunners() = {}; }

void AsyncUpdate::Cancel() {
    completed = nullptr;
    isDone = nullptr;
    updated = nullptr;
    mRunning = false;
}

bool AsyncUpdate::Step() {
    if (!mRunning) return false;
    // Called through a copy, because a Cancel inside it would destroy the function being run.
    // After such a Cancel there is no check, so Step returns true once more and the next one ends
    // the runner.
    if (const auto update = updated) update();
    if (const auto check = isDone; !check || !check()) return true;
    if (const auto action = completed) action();
    return false;
}

}  // namespace zorn::asset
