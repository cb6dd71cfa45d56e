/*
 * Schedules local notifications and tracks device registration in memory behind C entry points.
 * createService puts one Notifications state behind the service handle and starts an idle pass
 * that runs FireDue; the two manager handles are made on request and share that state. A
 * notification can be scheduled only after initialize and registerForLocalNotifications, and once
 * it is due FireDue sends it as a message to the listener that initialize added. Some refusals are
 * returned at once and release the callback pointer, while other outcomes reach the callback
 * through Later.
 */
#include <chrono>

#include <fmt/format.h>

#include "account_sdk/notifications/notification_managers.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"

namespace {

using namespace standins::account;
using ostra::notifications::LocalNotificationManager;
using ostra::notifications::NotificationService;
using Code = ostra::notifications::NotificationError::Code;
using Notification = LocalNotificationManager::LocalNotification;
using Message = std::map<std::string, std::string>;
using ostra::foundation::Error;
using Outcome = std::optional<Error>;

constexpr const char* kDomain = "ostra.notifications";
// The three reasons unregisterDevice accepts; the getDisableReason calls hand out the same
// strings, so both sides stay in step.
constexpr const char* kOptOut = "OPT_OUT";
constexpr const char* kGameServer = "GAME_SERVER";
constexpr const char* kClientRegisterFailure = "CLIENT_REGISTER_FAILURE";

Core& core() { return Core::Get(); }

/// One notification service: its channels, the local notifications waiting for their time, and the switches of
/// its two managers. Both managers share it with the service.
struct Notifications {
    std::mutex mutex;
    // The service's own handle, set before the state is shared. FireDue needs it for the event
    // name, because a manager has a different handle.
    Handle service = 0;
    bool initialized = false;
    std::set<std::string> channels;
    bool registered = false;
    // Read when a notification falls due, not when it is scheduled.
    bool enabled = true;
    // Keyed by notification id and therefore walked in id order, not by fire time.
    std::map<std::string, Notification> scheduled;
    std::uint32_t nextId = 1;
    bool deviceRegistered = false;
    Handle local = 0;
    Handle push = 0;
};

Outcome Refusal(Code code, std::string reason) {
    return Failure(kDomain, static_cast<std::uint32_t>(code), std::move(reason));
}

// Puts the handle into the event name, so services on one hub have separate listeners: service 7
// uses "notifications.7".
std::string MessageEvent(Handle service) { return fmt::format("notifications.{}", service); }

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// What a fired notification tells the message listener.
Message MessageOf(const Notification& notification) {
    // Extras go in first, so a field that is set overwrites an extra of the same key, while an
    // unset field leaves the extra alone. An extra "title" of A and a title of B give B.
    Message message = notification.extras.value_or(Message());
    const auto put = [&](const char* key, const std::optional<std::string>& value) {
        if (value) message[key] = *value;
    };
    put("title", notification.title);
    put("message", notification.message);
    put("subtext", notification.subtext);
    put("notificationId", notification.notificationId);
    put("channel", notification.channel);
    // Written last, so an extra cannot change it.
    message["type"] = "local";
    return message;
}

/// Fires what is due: each goes to the message listeners, unless the manager is switched off.
void FireDue(Handle hub, const std::shared_ptr<Notifications>& state) {
    std::vector<Message> due;
    {
        const std::lock_guard lock(state->mutex);
        const auto now = Now();
        for (auto entry = state->scheduled.begin(); entry != state->scheduled.end();) {
            const auto& notification = entry->second;
            // A notification without a fire time is due on the next pass. One set for second 100
            // waits at 99 and fires at 100.
            if (notification.fireTime && notification.fireTime->seconds > now) {
                ++entry;
                continue;
            }
            // While the manager is switched off, due notifications are still removed, so they are
            // dropped rather than kept until it is switched on again. The message is built before
            // the erase, which ends the life of the entry.
            if (state->enabled) due.push_back(MessageOf(notification));
            entry = state->scheduled.erase(entry);
        }
    }
    if (due.empty()) return;
    // The mutex is free from here on, so the calls into the core do not run under it. The entries
    // are already erased, so a later pass cannot fire them again.
    for (const auto& listener : core().ListenersOf(hub, MessageEvent(state->service))) {
        const auto routine = reinterpret_cast<Routine1>(listener.routine);
        for (const auto& message : due) {
            core().Post(
                hub, listener.group, [=, pointer = listener.callback] { routine(pointer, Give(message)); }, nullptr);
        }
    }
}

/// A manager's handle, named once and then the same while that name lives.
Handle ManagerHandle(Handle service, Handle Notifications::* slot, const char* kind) {
    const auto state = DataOf<Notifications>(service);
    if (!state) return 0;
    const std::lock_guard lock(state->mutex);
    auto& handle = (*state).*slot;
    // A destroyed manager leaves its old number in the slot; Find then fails and a new handle is
    // named for the same state, so waiting notifications survive. The check and the write share
    // one lock, so two callers at once get one handle.
    if (handle == 0 || !core().Find(handle)) handle = core().Name({.kind = kind, .hub = HubOf(service), .data = state});
    return handle;
}

/// Queues a completion of `manager`.
template <class Routine, class Make>
void Later(Handle manager, GroupId group, Routine routine, Pointer callback, Make make) {
    Complete(HubOf(manager), group, routine, callback, std::move(make));
}

/// Refuses a call at once: the callback will not come, so its pointer goes now.
Block RefuseAtOnce(Pointer callback, const Outcome& error) {
    core().ReleasePointer(callback);
    return Give(error);
}

template <class Action>
auto With(Handle object, Action action) {
    return Safely([&] {
        const auto state = DataOf<Notifications>(object);
        // An unknown handle skips the action and gives the default of its result: 0, false or
        // nothing. Callers that must tell this apart check DataOf themselves.
        if (!state) return decltype(action(*state))();
        // Held for the whole action, so an action must not call With or ManagerHandle on the same
        // state: one thread cannot lock a std::mutex twice.
        const std::lock_guard lock(state->mutex);
        return action(*state);
    });
}

}  // namespace

extern "C" {

Block ostra_notifications_NotificationError_getDomain() {
    return Safely([] { return Give(std::string(kDomain)); });
}

std::int32_t ostra_notifications_NotificationService_createService(Handle service, Handle hub) {
    return Safely([&] {
        auto state = std::make_shared<Notifications>();
        state->service = service;
        core().Adopt(service, {.kind = "notifications", .hub = hub, .data = state});
        // The weak pointer keeps the idle pass from owning the state. Once the last owner is gone,
        // lock gives null and the pass answers false.
        core().EveryIdle(hub, [hub, weak = std::weak_ptr(state)] {
            const auto live = weak.lock();
            if (live) FireDue(hub, live);
            return live != nullptr;
        });
        return 0;
    });
}

Block ostra_notifications_NotificationService_initialize(Handle service, Block apiKey, Block apiSecret, Block deviceId,
                                                         Block userAlias, Block dateOfBirth, Routine1 routine,
                                                         GroupId group, Pointer callback, Flag /*sandbox*/) {
    return Safely([&] {
        // Offline there is no back end to present the credentials to; they are dropped unread.
        for (auto* block : {apiKey, apiSecret, deviceId, userAlias, dateOfBirth}) Discard<std::string>(block);
        const auto state = DataOf<Notifications>(service);
        if (!state) return RefuseAtOnce(callback, Refusal(Code::UNKNOWN, "No such service."));
        {
            const std::lock_guard lock(state->mutex);
            state->initialized = true;
        }
        // Kept as a listener instead of being completed once, because the routine is called for
        // each message FireDue posts to it. The event name must match the one FireDue builds.
        core().Listen(HubOf(service), MessageEvent(service),
                      {.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback});
        return static_cast<Block>(nullptr);
    });
}

void ostra_notifications_NotificationService_createChannels(Handle service, Block channels) {
    // Taken apart from With, so the block is consumed even when the service is unknown.
    const auto made = Safely(
        [&] { return Take<std::optional<std::vector<std::optional<NotificationService::AndroidChannel>>>>(channels); });
    With(service, [&](Notifications& state) {
        for (const auto& channel : made.value_or(decltype(made)::value_type())) {
            // Channels without an id are skipped, and a repeated id changes nothing in the set.
            if (channel && channel->channelId) state.channels.insert(*channel->channelId);
        }
    });
}

Handle ostra_notifications_NotificationService_getLocalNotificationManager(Handle service) {
    return Safely([&] { return ManagerHandle(service, &Notifications::local, "localNotifications"); });
}

Handle ostra_notifications_NotificationService_getPushNotificationManager(Handle service) {
    return Safely([&] { return ManagerHandle(service, &Notifications::push, "pushNotifications"); });
}

void ostra_notifications_NotificationService_destroy(Handle service) {
    Safely([&] { core().Unname(service); });
}

Block ostra_notifications_LocalNotificationManager_registerForLocalNotifications(Handle manager,
                                                                                 ErrorFlagRoutine routine,
                                                                                 GroupId group, Pointer callback) {
    return Safely([&] {
        Outcome error = core().TakeNextError("registerForLocalNotifications");
        // scheduleNotification depends on this flag. A failed call also clears an earlier
        // registration.
        With(manager, [&](Notifications& state) { state.registered = !error; });
        Later(manager, group, routine, callback,
              [error] { return std::make_tuple(Give(error), static_cast<Flag>(error ? 0 : 1)); });
        return static_cast<Block>(nullptr);
    });
}

Block ostra_notifications_LocalNotificationManager_scheduleNotification(Handle manager, Block notification,
                                                                        Routine2 routine, GroupId group,
                                                                        Pointer callback) {
    return Safely([&] {
        auto scheduled = Take<std::optional<Notification>>(notification);
        if (!scheduled) return RefuseAtOnce(callback, Refusal(Code::SCHEDULE_FAILURE, "No notification."));
        // A refusal is returned by this call and no callback follows; an error is delivered to the
        // callback while the call itself returns null.
        Outcome refusal;
        Outcome error;
        std::string id;
        With(manager, [&](Notifications& state) {
            if (!state.initialized || !state.registered) {
                refusal = Refusal(Code::LOCAL_REGISTRATION_FAILURE, "Local notifications are not registered.");
                return;
            }
            // A notification without a channel passes. One that names a channel needs an earlier
            // createChannels with that id.
            if (scheduled->channel && !scheduled->channel->empty() && !state.channels.contains(*scheduled->channel)) {
                error = Refusal(Code::SCHEDULE_FAILURE, "There is no such channel.");
                return;
            }
            // The counter moves even when the caller gives an id, since the argument of value_or
            // is evaluated first. After one notification with its own id, the next without one
            // gets "local-2".
            id = scheduled->notificationId.value_or(fmt::format("local-{}", state.nextId++));
            scheduled->notificationId = id;
            // An id already in use replaces the waiting notification.
            state.scheduled[id] = *scheduled;
        });
        // With does nothing for an unknown manager, which would otherwise look like success with
        // an id that was never set.
        if (!DataOf<Notifications>(manager)) refusal = Refusal(Code::UNKNOWN, "No such manager.");
        if (refusal) return RefuseAtOnce(callback, refusal);
        const std::optional<std::string> text = error ? std::nullopt : std::optional(id);
        Later(manager, group, routine, callback, [text, error] { return std::make_tuple(Give(text), Give(error)); });
        return static_cast<Block>(nullptr);
    });
}

Block ostra_notifications_LocalNotificationManager_cancelNotification(Handle manager, Block notificationId,
                                                                      FlagTextErrorRoutine routine, GroupId group,
                                                                      Pointer callback) {
    return Safely([&] {
        const auto id = TakeText(notificationId);
        // An unknown manager gives false here and is reported as NOTIFICATION_NOT_FOUND too.
        const bool cancelled = With(manager, [&](Notifications& state) { return state.scheduled.erase(id) > 0; });
        const Outcome error =
            cancelled ? Outcome() : Refusal(Code::NOTIFICATION_NOT_FOUND, "No notification has that id.");
        Later(manager, group, routine, callback, [cancelled, id, error] {
            return std::make_tuple(static_cast<Flag>(cancelled ? 1 : 0), Give(id), Give(error));
        });
        return static_cast<Block>(nullptr);
    });
}

Block ostra_notifications_LocalNotificationManager_cancelAllNotifications(Handle manager, FlagTextErrorRoutine routine,
                                                                          GroupId group, Pointer callback) {
    return Safely([&] {
        const auto count = With(manager, [](Notifications& state) {
            const auto cancelled = state.scheduled.size();
            state.scheduled.clear();
            return cancelled;
        });
        // The count travels as text in the place of the id: three removed give "3". The flag is 1
        // even when nothing was waiting.
        Later(manager, group, routine, callback,
              [count] { return std::make_tuple(Flag{1}, Give(std::to_string(count)), static_cast<Block>(nullptr)); });
        return static_cast<Block>(nullptr);
    });
}

Block ostra_notifications_LocalNotificationManager_setEnabled(Handle manager, Flag enable) {
    return Safely([&] {
        if (!DataOf<Notifications>(manager)) return Give(Refusal(Code::UNKNOWN, "No such manager."));
        With(manager, [&](Notifications& state) { state.enabled = enable != 0; });
        return static_cast<Block>(nullptr);
    });
}

Flag ostra_notifications_LocalNotificationManager_getEnabled(Handle manager) {
    return With(manager, [](Notifications& state) { return state.enabled ? 1 : 0; });
}

void ostra_notifications_LocalNotificationManager_destroy(Handle manager) {
    Safely([&] { core().Unname(manager); });
}

Block ostra_notifications_PushNotificationManager_getDisableReasonOptOut() {
    return Safely([] { return Give(std::string(kOptOut)); });
}

Block ostra_notifications_PushNotificationManager_getDisableReasonGameServer() {
    return Safely([] { return Give(std::string(kGameServer)); });
}

Block ostra_notifications_PushNotificationManager_getDisableReasonClientRegisterFailure() {
    return Safely([] { return Give(std::string(kClientRegisterFailure)); });
}

Block ostra_notifications_PushNotificationManager_registerDevice(Handle manager, ErrorFlagRoutine routine,
                                                                 GroupId group, Pointer callback) {
    return Safely([&] {
        const Outcome error = core().TakeNextError("registerDevice");
        // isDeviceRegistered and unregisterDevice read this flag; a failed call clears it.
        With(manager, [&](Notifications& state) { state.deviceRegistered = !error; });
        Later(manager, group, routine, callback,
              [error] { return std::make_tuple(Give(error), static_cast<Flag>(error ? 0 : 1)); });
        return static_cast<Block>(nullptr);
    });
}

Flag ostra_notifications_PushNotificationManager_isDeviceRegistered(Handle manager) {
    return With(manager, [](Notifications& state) { return state.deviceRegistered ? 1 : 0; });
}

Block ostra_notifications_PushNotificationManager_unregisterDevice(Handle manager, Block disableReason,
                                                                   ErrorFlagRoutine routine, GroupId group,
                                                                   Pointer callback) {
    return Safely([&] {
        const auto reason = TakeText(disableReason);
        // The reason is checked before the state is touched, so an unknown one leaves the
        // registration as it was and is refused at once.
        if (reason != kOptOut && reason != kGameServer && reason != kClientRegisterFailure) {
            return RefuseAtOnce(callback, Refusal(Code::UNKNOWN, "That is not a reason for unregistering."));
        }
        // Reads and clears the flag in one locked step, so of two calls at once only one sees a
        // registered device. The other gets MISSING_TOKEN_FAILURE through its callback.
        const bool wasRegistered =
            With(manager, [](Notifications& state) { return std::exchange(state.deviceRegistered, false); });
        const Outcome error =
            wasRegistered ? Outcome() : Refusal(Code::MISSING_TOKEN_FAILURE, "The device is not registered.");
        Later(manager, group, routine, callback,
              [error] { return std::make_tuple(Give(error), static_cast<Flag>(error ? 0 : 1)); });
        return static_cast<Block>(nullptr);
    });
}

void ostra_notifications_PushNotificationManager_destroy(Handle manager) {
    Safely([&] { core().Unname(manager); });
}

}  // extern "C"
