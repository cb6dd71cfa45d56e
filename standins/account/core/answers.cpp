#include "standins/account/core/answers.h"

#include <deque>
#include <map>
#include <mutex>

namespace standins::account {
namespace {

struct Queues {
    std::mutex mutex;
    std::map<std::string, std::deque<std::shared_ptr<const void>>> byKind;
};

Queues& Scripted() {
    static auto* queues = new Queues();
    return *queues;
}

}  // namespace

void Answers::Push(const std::string& kind, std::shared_ptr<const void> answer) {
    auto& queues = Scripted();
    const std::lock_guard lock(queues.mutex);
    queues.byKind[kind].push_back(std::move(answer));
}

std::shared_ptr<const void> Answers::Pop(const std::string& kind) {
    auto& queues = Scripted();
    const std::lock_guard lock(queues.mutex);
    const auto found = queues.byKind.find(kind);
    if (found == queues.byKind.end() || found->second.empty()) return nullptr;
    auto answer = std::move(found->second.front());
    found->second.pop_front();
    return answer;
}

std::size_t Answers::Pending() {
    auto& queues = Scripted();
    const std::lock_guard lock(queues.mutex);
    std::size_t pending = 0;
    for (const auto& [kind, queue] : queues.byKind) pending += queue.size();
    return pending;
}

}  // namespace standins::account
