/*
 * Reports a settable status for dependency checks and hands out a placeholder application handle.
 */
#include "standins/crash_reporting/crash_reporting.h"

#include <atomic>

#include "runtime/log.h"
#include "runtime/main_thread.h"
#include "standins/call_log/call_log.h"

namespace {

constinit std::atomic<std::int32_t> gStatus = 0;

}  // namespace

void standins::SetCrashReportingStatus(std::int32_t status) { gStatus = status; }

extern "C" {

void CrashReporting_checkAndFixDependencies(void (*completion)(std::int32_t status)) {
    // The status is read when the posted task runs, so a change made after this call still counts.
    runtime::Guarded([&] { runtime::PostToMainThread([completion] { completion(gStatus); }); });
}

void* CrashReporting_getDefaultApplication() {
    static char application;
    runtime::Guarded([] { standins::RecordCall("crash.getDefaultApplication"); });
    // Only the address matters: it is never null and is the same on every call.
    return &application;
}
}
