#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "account_sdk/bridge/entry_points/types.h"
#include "account_sdk/foundation/error.h"
#include "account_sdk/foundation/hub_config.h"

/// The offline core of the account platform's stand-in libraries: what the six of them share. It keeps the least
/// state that each service needs, per hub, and talks to nothing outside the process.
///
/// It allocates and frees blocks through the functions that the managed side registered, draws handles from its
/// handle function, and releases every callback pointer once. Results and events are delivered only inside a pump of
/// their hub (the immediate logging mode aside). Any thread may call; no lock is held while a routine runs.
namespace standins::account {

using namespace ostra::native;

/// Something queued for a pump: `run` calls a routine; `release` is the pointer to release after it, if any.
struct Delivery {
    GroupId group = 0;
    std::function<void()> run;
    Pointer release = nullptr;
};

/// A registered listener, kept until its hub ends.
struct Listener {
    void* routine = nullptr;
    GroupId group = 0;
    Pointer callback = nullptr;
};

/// The state of one native hub.
struct HubState {
    Handle handle = 0;
    std::optional<ostra::foundation::HubConfig> config;
    std::vector<Delivery> pending;
    std::multimap<std::string, Listener> listeners;
    std::vector<Handle> jobs;
    /// What the native libraries do at each idle of the hub, besides running jobs. Replaced, never changed, so that
    /// an idle takes it without copying.
    std::shared_ptr<const std::vector<std::function<bool()>>> idleWork;
    /// Per service kind, e.g. "logging"; the state of each kind is the service's own, in `data`.
    std::map<std::string, std::shared_ptr<void>> services;
};

/// The state of an object, with the type that it was made as: read back as another type it is null, so that a
/// handle of one kind passed where another is expected finds nothing. Type names are compared as texts, since each
/// stand-in library has its own type information.
class Data {
public:
    Data() = default;
    template <class T>
    Data(std::shared_ptr<T> state) : mState(std::move(state)), mType(typeid(T).name()) {}

    /// The state as a `T`, or null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> As() const {
        if (!mState || std::strcmp(mType, typeid(T).name()) != 0) return nullptr;
        return std::static_pointer_cast<T>(mState);
    }

private:
    std::shared_ptr<void> mState;
    const char* mType = "";
};

/// An object that a handle names: a service of a hub, or an object of its own kind.
struct Object {
    std::string kind;
    Handle hub = 0;
    Data data;
};

class Core {
public:
    [[nodiscard]] static Core& Get();

    // What the managed side registers.
    AllocateFunction allocate = nullptr;
    DeallocateFunction deallocate = nullptr;
    ReleaseFunction release = nullptr;
    UniqueHandleFunction uniqueHandle = nullptr;

    /// Whether all four functions are registered; nothing is made before.
    [[nodiscard]] bool Ready() const;

    /// A handle from the managed side's counter.
    [[nodiscard]] Handle NewHandle() const;

    /// Returns a block through the registered function.
    void Free(void* block) const;

    /// Makes and ends hubs.
    Handle CreateHub(Handle handle, std::optional<ostra::foundation::HubConfig> config);
    void DestroyHub(Handle handle);
    /// The latest hub that still lives, for calls that name none; 0 if there is none.
    [[nodiscard]] Handle CurrentHub() const;
    [[nodiscard]] std::optional<ostra::foundation::HubConfig> ConfigOf(Handle hub) const;

    /// The state of `kind` on `hub`, made the first time it is asked for.
    template <class State>
    std::shared_ptr<State> Service(Handle hub, const std::string& kind) {
        const std::lock_guard lock(mMutex);
        auto found = mHubs.find(hub);
        if (found == mHubs.end()) return nullptr;
        auto& state = found->second.services[kind];
        if (!state) state = std::make_shared<State>();
        return std::static_pointer_cast<State>(state);
    }

    /// A new handle for an object; the object's state stays the hub's, so ending the handle drops only this name.
    Handle Name(Object object);
    /// Names an object under a handle that the managed side chose.
    void Adopt(Handle handle, Object object);
    void Unname(Handle handle);
    [[nodiscard]] std::optional<Object> Find(Handle handle) const;

    /// Queues `run` for the hub's next pump of `group`; `release` is released after it runs, or if it never does.
    void Post(Handle hub, GroupId group, std::function<void()> run, Pointer release);
    /// Delivers what is pending, of every group or of one. What is posted meanwhile waits for the next pump.
    void Pump(Handle hub, std::optional<GroupId> group);

    void Listen(Handle hub, const std::string& event, Listener listener);
    [[nodiscard]] std::vector<Listener> ListenersOf(Handle hub, const std::string& event) const;

    /// Jobs that idle runs.
    void AddJob(Handle hub, Handle job);
    void SetJobFunctions(Handle job, JobFunction execute, JobFunction cleanup, JobQuery isDone);
    void Idle(Handle hub);
    /// Has `work` run at every idle of `hub`, before its jobs, until it returns false or the hub ends.
    void EveryIdle(Handle hub, std::function<bool()> work);
    /// Takes a job out of the runner, once its native job ends.
    void DropJob(Handle job);

    // For tests.

    /// The error that the next completion of `operation` reports instead of its result.
    void SetNextError(const std::string& operation, ostra::foundation::Error error);
    [[nodiscard]] std::optional<ostra::foundation::Error> TakeNextError(const std::string& operation);

    /// Releases a callback pointer that will never be delivered, as when a call is refused at once.
    void ReleasePointer(Pointer pointer) const;

    /// Objects that handles still name, of every hub.
    [[nodiscard]] std::size_t NamedObjects() const;

    /// Callback pointers handed over and not yet released.
    [[nodiscard]] std::size_t HeldPointers() const;

private:
    void RunIdleWork(Handle hub, const std::shared_ptr<const std::vector<std::function<bool()>>>& work);
    mutable std::mutex mMutex;
    std::unordered_map<Handle, HubState> mHubs;
    std::vector<Handle> mHubOrder;
    std::unordered_map<Handle, Object> mObjects;
    struct Job {
        JobFunction execute = nullptr;
        JobFunction cleanup = nullptr;
        JobQuery isDone = nullptr;
    };
    std::unordered_map<Handle, Job> mJobs;
    std::map<std::string, ostra::foundation::Error> mNextErrors;
    std::size_t mHeldPointers = 0;
};

/// The handle of the hub's service `kind` (e.g. "logging"): the same while it is named, a new one once it was dropped.
[[nodiscard]] Handle ServiceHandle(Handle hub, const std::string& kind);

/// A foundation error with `code` in the stand-in's foundation domain.
[[nodiscard]] ostra::foundation::Error FoundationFailure(ostra::foundation::FoundationError::Code code,
                                                         std::string reason);

/// The domain texts that the stand-in reports.
inline constexpr const char* kFoundationDomain = "ostra.foundation";

}  // namespace standins::account
