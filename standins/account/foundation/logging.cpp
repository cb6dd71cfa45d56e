#include <chrono>
#include <map>

#include "account_sdk/foundation/logging_service.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"
#include "standins/call_log/call_log.h"

namespace {

using namespace standins::account;
using Service = ostra::foundation::ILoggingService;
using Level = Service::LogLevel;

Core& core() { return Core::Get(); }

struct Logging {
    std::mutex mutex;
    std::uint32_t threshold = static_cast<std::uint32_t>(Level::INFO);
    std::map<std::string, std::uint32_t> packageThresholds;
    bool console = true;
    bool file = false;
    std::string fileName = "ostra.log";
};

std::shared_ptr<Logging> StateOf(Handle service) {
    const auto object = core().Find(service);
    return object ? core().Service<Logging>(object->hub, "logging") : nullptr;
}

/// Runs `action` on the state of `service`; unknown handles do nothing.
template <class Action>
auto With(Handle service, Action action) {
    return Safely([&] {
        const auto state = StateOf(service);
        if (!state) return decltype(action(std::declval<Logging&>()))();
        const std::lock_guard lock(state->mutex);
        return action(*state);
    });
}

std::string Listening(std::uint32_t mode) { return mode == 1 ? "log.immediate" : "log.pumped"; }

void Deliver(Handle hub, const Service::LogMessage& message) {
    // Immediate listeners hear it on the writing thread; the others at the next pump.
    for (const auto& listener : core().ListenersOf(hub, Listening(1))) {
        reinterpret_cast<Routine1>(listener.routine)(listener.callback, Give(message));
    }
    for (const auto& listener : core().ListenersOf(hub, Listening(0))) {
        const auto routine = reinterpret_cast<Routine1>(listener.routine);
        core().Post(
            hub, listener.group, [routine, pointer = listener.callback, message] { routine(pointer, Give(message)); },
            nullptr);
    }
}

}  // namespace

extern "C" {

void ostra_foundation_ILoggingService_writeMessage(Handle service, Block packageName, std::uint32_t level, Block title,
                                                   Block message) {
    Safely([&] {
        const auto package = TakeText(packageName);
        Service::LogMessage written;
        written.level = static_cast<Level>(level & 0xFFU);
        written.title = Take<std::optional<std::string>>(title);
        written.message = Take<std::optional<std::string>>(message);
        const auto object = core().Find(service);
        const auto state = StateOf(service);
        if (!object || !state) return;
        {
            const std::lock_guard lock(state->mutex);
            const auto found = state->packageThresholds.find(package);
            const auto threshold = found == state->packageThresholds.end() ? state->threshold : found->second;
            if ((level & 0xFFU) < threshold) return;
        }
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
        written.timestamp = ostra::foundation::Timestamp();
        written.timestamp->seconds = seconds.count();
        written.timestamp->nanosecond = static_cast<std::uint32_t>((now - seconds).count() % 1'000'000'000);
        Deliver(object->hub, written);
    });
}

void ostra_foundation_ILoggingService_setThresholdLogLevel_0(Handle service, std::uint32_t threshold) {
    With(service, [&](Logging& state) { state.threshold = threshold & 0xFFU; });
}

void ostra_foundation_ILoggingService_setThresholdLogLevel_1(Handle service, Block packageName,
                                                             std::uint32_t threshold) {
    const auto package = Safely([&] { return TakeText(packageName); });
    With(service, [&](Logging& state) { state.packageThresholds[package] = threshold & 0xFFU; });
}

std::uint32_t ostra_foundation_ILoggingService_getThresholdLogLevel_0(Handle service) {
    return With(service, [](Logging& state) { return state.threshold; });
}

std::uint32_t ostra_foundation_ILoggingService_getThresholdLogLevel_1(Handle service, Block packageName) {
    const auto package = Safely([&] { return TakeText(packageName); });
    return With(service, [&](Logging& state) {
        const auto found = state.packageThresholds.find(package);
        return found == state.packageThresholds.end() ? state.threshold : found->second;
    });
}

Flag ostra_foundation_ILoggingService_isConsoleLoggingEnabled(Handle service) {
    return With(service, [](Logging& state) { return state.console ? 1 : 0; });
}

void ostra_foundation_ILoggingService_enableConsoleLogging(Handle service, Flag enable) {
    With(service, [&](Logging& state) { state.console = enable != 0; });
}

void ostra_foundation_ILoggingService_enableFileLogging(Handle service, Flag enable) {
    With(service, [&](Logging& state) { state.file = enable != 0; });
}

void ostra_foundation_ILoggingService_setLogFileName(Handle service, Block name) {
    const auto text = Safely([&] { return TakeText(name); });
    With(service, [&](Logging& state) { state.fileName = text; });
}

Block ostra_foundation_ILoggingService_getLogFileName(Handle service) {
    return With(service, [](Logging& state) { return Give(state.fileName); });
}

void ostra_foundation_ILoggingService_deleteLogFiles(Handle service, Block nameToDelete, Block newName) {
    const auto deleted = Safely([&] { return TakeText(nameToDelete); });
    const auto renamed = Safely([&] { return TakeText(newName); });
    With(service, [&](Logging& state) {
        if (deleted == state.fileName && !renamed.empty()) state.fileName = renamed;
    });
}

Block ostra_foundation_ILoggingService_getLogFilePath(Handle service) {
    return With(service, [](Logging& state) { return Give("logs/" + state.fileName); });
}

void ostra_foundation_ILoggingService_addLoggingCallback(Handle service, Routine1 routine, GroupId group,
                                                         Pointer callback, std::uint32_t mode) {
    Safely([&] {
        const auto object = core().Find(service);
        core().Listen(object ? object->hub : 0, Listening(mode & 0xFFU),
                      {.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback});
    });
}

void ostra_foundation_LoggingService_logFailure(Block title, Block message) {
    Safely([&] {
        const auto heading = TakeText(title);
        const auto text = TakeText(message);
        standins::RecordCall("ostra.logFailure", {runtime::Value(heading), runtime::Value(text)});
    });
}

// Jobs and callback groups.

void ostra_foundation_IJob_create(Handle job) {
    Safely([&] { core().SetJobFunctions(job, nullptr, nullptr, nullptr); });
}
void ostra_foundation_IJob_setExecute(Handle job, JobFunction execute) {
    Safely([&] { core().SetJobFunctions(job, execute, nullptr, nullptr); });
}
void ostra_foundation_IJob_setCleanup(Handle job, JobFunction cleanup) {
    Safely([&] { core().SetJobFunctions(job, nullptr, cleanup, nullptr); });
}
Flag ostra_foundation_IJob_setIsDone(Handle job, JobQuery isDone) {
    Safely([&] { core().SetJobFunctions(job, nullptr, nullptr, isDone); });
    return 1;
}
void ostra_foundation_IJob_destroy(Handle job) {
    Safely([&] { core().DropJob(job); });
}

struct CallbackGroup {
    GroupId group = 0;
    bool valid = true;
};

std::uint32_t ostra_foundation_Callback_getGroupId(Handle callback) {
    return Safely([&] {
        const auto state = DataOf<CallbackGroup>(callback);
        return state ? state->group : 0U;
    });
}

void ostra_foundation_Callback_setGroupId(Handle callback, GroupId group) {
    Safely([&] {
        if (const auto state = DataOf<CallbackGroup>(callback)) state->group = group;
    });
}

Flag ostra_foundation_Callback_isValid(Handle callback) {
    return Safely([&] {
        const auto state = DataOf<CallbackGroup>(callback);
        return state && state->valid ? 1 : 0;
    });
}

void ostra_foundation_Callback_reset(Handle callback) {
    Safely([&] {
        if (const auto state = DataOf<CallbackGroup>(callback)) state->valid = false;
    });
}

void ostra_foundation_Callback_destroy(Handle callback) {
    Safely([&] { core().Unname(callback); });
}

}  // extern "C"
