/*
 * Keeps a locked queue of actions that any thread may fill. Actions run and are destroyed outside
 * the lock, so they may post again without a deadlock.
 */
#include "runtime/main_thread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/immortal.h"
#include "runtime/log.h"

namespace runtime {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

struct Mailbox {
    std::vector<std::function<void()>> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(actions, {});
    }

    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == kMainThread; }

void PostToMainThread(std::function<void()> action) {
    auto& mailbox = Immortal<Mailbox>();
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.actions.push_back(std::move(action));
}

void RunPostedActions() {
    // Emptying the entry destroys each action right after its run, before the next one starts.
    // What it posts waits for the next call.
    for (auto& action : Immortal<Mailbox>().Take()) Guarded(std::exchange(action, nullptr));
}

void DiscardPostedActions() {
    // Dropping an action can post another.
    while (!Immortal<Mailbox>().Take().empty()) continue;
}

}  // namespace runtime
