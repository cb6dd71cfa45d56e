#include "standins/account/core/core.h"

#include <algorithm>

#include "runtime/log.h"

namespace standins::account {

Core& Core::Get() {
    static auto* core = new Core();
    return *core;
}

bool Core::Ready() const { return allocate && deallocate && release && uniqueHandle; }

Handle Core::NewHandle() const { return uniqueHandle ? uniqueHandle() : 0; }

void Core::Free(void* block) const {
    if (block && deallocate) deallocate(block);
}

void Core::ReleasePointer(Pointer pointer) const {
    if (pointer && release) release(pointer);
}

Handle Core::CreateHub(Handle handle, std::optional<ostra::foundation::HubConfig> config) {
    if (!Ready() || handle == 0) return 0;
    const std::lock_guard lock(mMutex);
    auto [hub, added] = mHubs.try_emplace(handle);
    if (!added) return 0;
    hub->second.handle = handle;
    hub->second.config = std::move(config);
    mHubOrder.push_back(handle);
    return handle;
}

void Core::DestroyHub(Handle handle) {
    HubState ended;
    {
        const std::lock_guard lock(mMutex);
        const auto found = mHubs.find(handle);
        if (found == mHubs.end()) return;
        ended = std::move(found->second);
        mHubs.erase(found);
        std::erase(mHubOrder, handle);
        std::erase_if(mObjects, [&](const auto& entry) { return entry.second.hub == handle; });
        mHeldPointers -= ended.pending.size() + ended.listeners.size();
    }
    // What was never delivered, and every listener, lets go of its pointer now.
    for (const auto& delivery : ended.pending) ReleasePointer(delivery.release);
    for (const auto& [event, listener] : ended.listeners) ReleasePointer(listener.callback);
}

Handle Core::CurrentHub() const {
    const std::lock_guard lock(mMutex);
    return mHubOrder.empty() ? 0 : mHubOrder.back();
}

std::optional<ostra::foundation::HubConfig> Core::ConfigOf(Handle hub) const {
    const std::lock_guard lock(mMutex);
    const auto found = mHubs.find(hub);
    return found == mHubs.end() ? std::nullopt : found->second.config;
}

Handle Core::Name(Object object) {
    const auto handle = NewHandle();
    if (handle == 0) return 0;
    const std::lock_guard lock(mMutex);
    mObjects[handle] = std::move(object);
    return handle;
}

void Core::Adopt(Handle handle, Object object) {
    if (handle == 0) return;
    const std::lock_guard lock(mMutex);
    mObjects[handle] = std::move(object);
}

void Core::Unname(Handle handle) {
    Object dropped;
    const std::lock_guard lock(mMutex);
    const auto found = mObjects.find(handle);
    if (found == mObjects.end()) return;
    dropped = std::move(found->second);
    mObjects.erase(found);
}

std::optional<Object> Core::Find(Handle handle) const {
    const std::lock_guard lock(mMutex);
    const auto found = mObjects.find(handle);
    if (found == mObjects.end()) return std::nullopt;
    return found->second;
}

void Core::Post(Handle hub, GroupId group, std::function<void()> run, Pointer release) {
    {
        const std::lock_guard lock(mMutex);
        const auto found = mHubs.find(hub);
        if (found != mHubs.end()) {
            found->second.pending.push_back({.group = group, .run = std::move(run), .release = release});
            ++mHeldPointers;
            return;
        }
    }
    // Without a hub nothing can ever be delivered.
    ReleasePointer(release);
}

void Core::Pump(Handle hub, std::optional<GroupId> group) {
    std::vector<Delivery> due;
    {
        const std::lock_guard lock(mMutex);
        const auto found = mHubs.find(hub);
        if (found == mHubs.end() || found->second.pending.empty()) return;
        auto& pending = found->second.pending;
        if (!group) {
            due.swap(pending);
        } else {
            const auto kept = std::stable_partition(pending.begin(), pending.end(),
                                                    [&](const Delivery& delivery) { return delivery.group != *group; });
            due.assign(std::make_move_iterator(kept), std::make_move_iterator(pending.end()));
            pending.erase(kept, pending.end());
        }
        mHeldPointers -= due.size();
    }
    for (auto& delivery : due) {
        runtime::Guarded(delivery.run);
        ReleasePointer(delivery.release);
    }
}

void Core::Listen(Handle hub, const std::string& event, Listener listener) {
    {
        const std::lock_guard lock(mMutex);
        const auto found = mHubs.find(hub);
        if (found != mHubs.end()) {
            found->second.listeners.emplace(event, listener);
            ++mHeldPointers;
            return;
        }
    }
    ReleasePointer(listener.callback);
}

std::vector<Listener> Core::ListenersOf(Handle hub, const std::string& event) const {
    std::vector<Listener> listeners;
    const std::lock_guard lock(mMutex);
    const auto found = mHubs.find(hub);
    if (found == mHubs.end()) return listeners;
    const auto [first, last] = found->second.listeners.equal_range(event);
    for (auto entry = first; entry != last; ++entry) listeners.push_back(entry->second);
    return listeners;
}

void Core::AddJob(Handle hub, Handle job) {
    const std::lock_guard lock(mMutex);
    const auto found = mHubs.find(hub);
    if (found != mHubs.end()) found->second.jobs.push_back(job);
}

void Core::SetJobFunctions(Handle job, JobFunction execute, JobFunction cleanup, JobQuery isDone) {
    const std::lock_guard lock(mMutex);
    auto& functions = mJobs[job];
    if (execute) functions.execute = execute;
    if (cleanup) functions.cleanup = cleanup;
    if (isDone) functions.isDone = isDone;
}

void Core::Idle(Handle hub) {
    std::vector<std::pair<Handle, Job>> jobs;
    std::shared_ptr<const std::vector<std::function<bool()>>> work;
    {
        const std::lock_guard lock(mMutex);
        const auto found = mHubs.find(hub);
        if (found == mHubs.end()) return;
        for (const auto job : found->second.jobs) jobs.emplace_back(job, mJobs[job]);
        work = found->second.idleWork;
    }
    if (work) RunIdleWork(hub, work);
    if (jobs.empty()) return;
    // Each idle runs each job once; a job that is done is cleaned up and leaves the runner.
    std::vector<Handle> done;
    for (const auto& [handle, job] : jobs) {
        if (job.execute) job.execute(handle);
        if (job.isDone && job.isDone(handle) != 0) {
            if (job.cleanup) job.cleanup(handle);
            done.push_back(handle);
        }
    }
    const std::lock_guard lock(mMutex);
    const auto found = mHubs.find(hub);
    if (found == mHubs.end()) return;
    std::erase_if(found->second.jobs, [&](Handle job) { return std::ranges::find(done, job) != done.end(); });
    for (const auto job : done) mJobs.erase(job);
}

void Core::RunIdleWork(Handle hub, const std::shared_ptr<const std::vector<std::function<bool()>>>& work) {
    // Which steps finished; only made once one has, so that an idle that ends nothing allocates nothing.
    std::vector<bool> finished;
    for (std::size_t i = 0; i < work->size(); ++i) {
        bool more = false;
        runtime::Guarded([&] { more = (*work)[i](); });
        if (!more && finished.empty()) finished.resize(work->size());
        if (!more) finished[i] = true;
    }
    if (finished.empty()) return;
    const std::lock_guard lock(mMutex);
    const auto found = mHubs.find(hub);
    // Work added meanwhile made a new list; what finished goes at a later idle then.
    if (found == mHubs.end() || found->second.idleWork != work) return;
    auto next = std::make_shared<std::vector<std::function<bool()>>>();
    for (std::size_t i = 0; i < work->size(); ++i) {
        if (!finished[i]) next->push_back((*work)[i]);
    }
    found->second.idleWork = std::move(next);
}

void Core::EveryIdle(Handle hub, std::function<bool()> work) {
    const std::lock_guard lock(mMutex);
    const auto found = mHubs.find(hub);
    if (found == mHubs.end()) return;
    auto& current = found->second.idleWork;
    auto next = current ? std::make_shared<std::vector<std::function<bool()>>>(*current)
                        : std::make_shared<std::vector<std::function<bool()>>>();
    next->push_back(std::move(work));
    current = std::move(next);
}

void Core::DropJob(Handle job) {
    const std::lock_guard lock(mMutex);
    mJobs.erase(job);
    for (auto& [handle, hub] : mHubs) std::erase(hub.jobs, job);
}

void Core::SetNextError(const std::string& operation, ostra::foundation::Error error) {
    const std::lock_guard lock(mMutex);
    mNextErrors[operation] = std::move(error);
}

std::optional<ostra::foundation::Error> Core::TakeNextError(const std::string& operation) {
    const std::lock_guard lock(mMutex);
    const auto found = mNextErrors.find(operation);
    if (found == mNextErrors.end()) return std::nullopt;
    auto error = std::move(found->second);
    mNextErrors.erase(found);
    return error;
}

std::size_t Core::NamedObjects() const {
    const std::lock_guard lock(mMutex);
    return mObjects.size();
}

std::size_t Core::HeldPointers() const {
    const std::lock_guard lock(mMutex);
    return mHeldPointers;
}

namespace {

struct ServiceName {
    std::mutex mutex;
    Handle current = 0;
};

}  // namespace

Handle ServiceHandle(Handle hub, const std::string& kind) {
    const auto name = Core::Get().Service<ServiceName>(hub, kind + ".name");
    if (!name) return 0;
    const std::lock_guard lock(name->mutex);
    if (name->current == 0 || !Core::Get().Find(name->current)) {
        name->current = Core::Get().Name({.kind = kind, .hub = hub});
    }
    return name->current;
}

ostra::foundation::Error FoundationFailure(ostra::foundation::FoundationError::Code code, std::string reason) {
    ostra::foundation::Error error;
    error.domain = kFoundationDomain;
    error.code = static_cast<std::uint32_t>(code);
    error.reason = std::move(reason);
    return error;
}

}  // namespace standins::account
