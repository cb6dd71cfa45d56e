/*
 * Provides C entry points for platform users and for the bindings between user indexes and those
 * users. A user is a handle resolved with UserOf, while the bindings belong to a hub and hold
 * plain ids behind a mutex, so service and listener handles of one hub reach the same map. An
 * update changes the bindings first, then the identity state, and last posts the change to the
 * listeners of "users.updated"; an error ends it before the last two steps.
 */
#include "standins/account/core/users.h"

#include <fmt/format.h>

#include "account_sdk/foundation/platform_user.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"
#include "standins/account/core/identity_state.h"

namespace {

using namespace standins::account;
using Action = ostra::foundation::IPlatformUserUpdateService::Action;
using Code = ostra::foundation::FoundationError::Code;
using ostra::foundation::Error;
using Outcome = std::optional<Error>;

Core& core() { return Core::Get(); }

/// Which platform user each user index of a hub is bound to.
struct Bindings {
    std::mutex mutex;
    // Ids rather than handles, so a binding outlives the handle it was made from.
    std::map<std::uint32_t, std::uint64_t> users;
};

// Goes through the hub, so different handles of one hub find one shared map. Callers must check
// for null before they lock.
std::shared_ptr<Bindings> BindingsOf(Handle service) {
    return core().Service<Bindings>(HubOf(service), "users.bindings");
}

// Applies one action to the bindings and returns an empty outcome on success. With index 2 taken,
// ADD fails with PLATFORMUSERUPDATE_INDEX_USED, SET replaces the user and REMOVE frees the index.
Outcome Update(Handle service, std::uint32_t action, Handle user, std::uint32_t userIndex) {
    const auto bindings = BindingsOf(service);
    if (!bindings) return FoundationFailure(Code::NOT_READY, "No such service.");
    const auto known = UserOf(user);
    const std::lock_guard lock(bindings->mutex);
    // Read under the same lock as the write below, so two ADD calls for one index cannot both find
    // it free.
    const bool used = bindings->users.contains(userIndex);
    switch (static_cast<Action>(action)) {
        case Action::SET:
        case Action::ADD:
            if (!known) return FoundationFailure(Code::PLATFORMUSERUPDATE_MISSING_FIRST_PARTY_USER, "No user.");
            if (static_cast<Action>(action) == Action::ADD && used) {
                return FoundationFailure(Code::PLATFORMUSERUPDATE_INDEX_USED, "The user index is taken.");
            }
            bindings->users[userIndex] = known->id;
            return std::nullopt;
        // REMOVE does not look at the user, so an unknown handle is no error here.
        case Action::REMOVE:
            if (!used) return FoundationFailure(Code::PLATFORMUSERUPDATE_INDEX_EMPTY, "The user index is empty.");
            bindings->users.erase(userIndex);
            return std::nullopt;
    }
    // Reached by action numbers that match no case, since the cast accepts a number without
    // checking it.
    return FoundationFailure(Code::PLATFORMUSERUPDATE_UNKNOWN_ACTION, "No such action.");
}

}  // namespace

extern "C" {

Handle ostra_foundation_PlatformUser_createForUserIndex(std::uint32_t firstPartyUserIndex) {
    return Safely([&] {
        // Only the low byte counts: index 3 gives "Player 4", and 256 wraps to 0 and gives "Player
        // 1".
        const auto index = firstPartyUserIndex & 0xFFU;
        return UserHandle(kFirstPartyIndexBase + index, fmt::format("Player {}", index + 1));
    });
}

Handle ostra_foundation_PlatformUser_createForUserId(std::uint64_t firstPartyUserId) {
    return Safely([&] { return UserHandle(firstPartyUserId, fmt::format("User {}", firstPartyUserId)); });
}

std::uint64_t ostra_foundation_IPlatformUser_getUserId(Handle user) {
    return Safely([&] {
        const auto known = UserOf(user);
        return known ? known->id : 0U;
    });
}

Block ostra_foundation_IPlatformUser_getUserIdAsString(Handle user) {
    return Safely([&] {
        const auto known = UserOf(user);
        return known ? Give(std::to_string(known->id)) : nullptr;
    });
}

Block ostra_foundation_IPlatformUser_getDisplayName(Handle user) {
    return Safely([&] {
        const auto known = UserOf(user);
        return known ? Give(known->name) : nullptr;
    });
}

Flag ostra_foundation_IPlatformUser_isValid(Handle user) {
    return Safely([&] { return UserOf(user) ? 1 : 0; });
}

std::uint64_t ostra_foundation_IPlatformUser_getFirstPartyObject(Handle user) {
    return ostra_foundation_IPlatformUser_getUserId(user);
}

void ostra_foundation_IPlatformUser_destroy(Handle user) {
    Safely([&] { core().Unname(user); });
}

Block ostra_foundation_IPlatformUserUpdateService_updatePlatformUser(Handle service, std::uint32_t action, Handle user,
                                                                     std::uint32_t userIndex) {
    return Safely([&] {
        auto error = Update(service, action, user, userIndex);
        if (auto injected = core().TakeNextError("updatePlatformUser")) error = std::move(injected);
        if (error) return Give(error);
        const auto hub = HubOf(service);
        if (const auto identity = IdentityOf(hub)) {
            // Update has released the bindings lock by now, so this function does not hold both
            // mutexes together.
            const std::lock_guard lock(identity->mutex);
            // REMOVE clears the field to 0 and leaves the rest of the entry in place.
            identity->users[userIndex].platformUser = static_cast<Action>(action) == Action::REMOVE ? 0 : user;
        }
        for (const auto& listener : core().ListenersOf(hub, "users.updated")) {
            const auto routine = reinterpret_cast<UserUpdateRoutine>(listener.routine);
            core().Post(
                hub, listener.group, [=, pointer = listener.callback] { routine(pointer, action, user, userIndex); },
                nullptr);
        }
        return static_cast<Block>(nullptr);
    });
}

void ostra_foundation_IPlatformUserUpdateService_refreshFromMurkSDKUserList(Handle /*service*/) {
    // Offline there is no networking library whose user list could differ from the bindings.
}

void ostra_foundation_IPlatformUserUpdateListener_addPlatformUserUpdatedCallback(Handle listener,
                                                                                 UserUpdateRoutine routine,
                                                                                 GroupId group, Pointer callback) {
    Safely([&] {
        // The event name must be the one updatePlatformUser looks up, or the routine would not be
        // called.
        core().Listen(HubOf(listener), "users.updated",
                      {.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback});
    });
}

void ostra_foundation_IPlatformUserUpdateListener_detectPlatformUserList(Handle listener, Routine1 routine,
                                                                         GroupId group, Pointer callback) {
    Safely([&] {
        // No detection takes place; the routine is only told of an error queued under this name,
        // if there is one.
        auto error = core().TakeNextError("detectPlatformUserList");
        Complete(HubOf(listener), group, routine, callback, [error] { return std::make_tuple(Give(error)); });
    });
}

Block ostra_foundation_IPlatformUserUpdateListener_getPlatformUserList(Handle listener, Block outPlatformUserList) {
    return Safely([&] {
        Discard<std::map<std::uint32_t, Handle>>(outPlatformUserList);
        const auto bindings = BindingsOf(listener);
        if (!bindings) return static_cast<Block>(nullptr);
        std::map<std::uint32_t, std::uint64_t> bound;
        {
            // Copying under the lock keeps it short and lets UserHandle run below without holding
            // it.
            const std::lock_guard lock(bindings->mutex);
            bound = bindings->users;
        }
        std::map<std::uint32_t, Handle> list;
        for (const auto& [userIndex, id] : bound) list[userIndex] = UserHandle(id, "");
        return Give(list);
    });
}

}  // extern "C"
