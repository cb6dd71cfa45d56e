/*
 * Connects IJob objects to the native job runner, which knows a job only by its integer handle.
 * Bind registers three plain functions that turn the handle back into an object through
 * ObjectStore and call its virtual method. A job ends through cleanup, which gives up handle and
 * store entry, or through its destructor.
 */
#include "account_sdk/foundation/job.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::foundation {
namespace {

using Ostra::Foundation::Utilities::ObjectStore;

/// The job under `handle`. What the runner names wrongly is logged, since native code is calling.
std::shared_ptr<IJob> Find(std::int32_t handle) {
    auto object = ObjectStore::Get(handle);
    // Null both for a null object and for one that is not a job.
    auto job = std::dynamic_pointer_cast<IJob>(object);
    if (!job) {
        throw runtime::InvalidOperationError("No job is registered under handle " + std::to_string(handle) + ".");
    }
    return job;
}

void Execute(std::int32_t handle) {
    runtime::Guarded([&] { Find(handle)->execute(); });
}

void Cleanup(std::int32_t handle) {
    // The pointer from Find lives until the statement ends, so the job outlives its own removal
    // from the store.
    runtime::Guarded([&] { Find(handle)->cleanup(); });
}

native::Flag IsDone(std::int32_t handle) {
    // Stays false if Find or isDone throws, so the runner is told 0, not done.
    bool done = false;
    runtime::Guarded([&] { done = Find(handle)->isDone(); });
    return done ? 1 : 0;
}

}  // namespace

Callback::~Callback() { Finalise(native::ostra_foundation_Callback_destroy); }

std::uint32_t Callback::getGroupId() { return native::ostra_foundation_Callback_getGroupId(m_handle); }
void Callback::setGroupId(std::uint32_t groupId) { native::ostra_foundation_Callback_setGroupId(m_handle, groupId); }
bool Callback::isValid() { return native::ostra_foundation_Callback_isValid(m_handle) != 0; }
void Callback::reset() { native::ostra_foundation_Callback_reset(m_handle); }

void IJob::Bind(std::int32_t handle) {
    // The native job has to exist before functions can be set on its handle.
    native::ostra_foundation_IJob_create(handle);
    native::ostra_foundation_IJob_setExecute(handle, &Execute);
    native::ostra_foundation_IJob_setCleanup(handle, &Cleanup);
    static_cast<void>(native::ostra_foundation_IJob_setIsDone(handle, &IsDone));
}

IJob::~IJob() {
    // Cleaned up, the job has no handle left and its native job is gone already.
    if (m_handle == 0) {
        Forget();
        return;
    }
    Finalise(native::ostra_foundation_IJob_destroy);
}

void IJob::cleanup() {
    if (m_handle == 0) return;
    const auto handle = m_handle;
    // Cleared before the removal, so a destructor that follows takes its zero-handle branch, and a
    // second cleanup returns early.
    m_handle = 0;
    ObjectStore::Remove(handle);
}

}  // namespace ostra::foundation
