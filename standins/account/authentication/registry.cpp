#include <fmt/format.h>

#include "account_sdk/authentication/authentication_error.h"
#include "account_sdk/authentication/third_party_registry.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"
#include "standins/account/core/identity_state.h"
#include "standins/account/core/logins.h"

namespace {

using namespace standins::account;
using Registry = ostra::authentication::ThirdPartyRegistry;
using Utility = ostra::authentication::IUtilityService;
using Parameters = Registry::Parameters;
using Code = ostra::authentication::AuthenticationError::Code;
using Update = Registry::UpdateType;
using ostra::foundation::Error;

template <class Action>
auto With(Handle registry, Action action) {
    return Safely([&] {
        const auto state = RegistryOf(registry);
        if (!state) return decltype(action(std::declval<RegistryState&>()))();
        const std::lock_guard lock(state->mutex);
        return action(*state);
    });
}

std::optional<Error> Move(Handle registry, const std::string& type, const std::set<std::uint32_t>& from,
                          std::uint32_t to, std::uint32_t userIndex) {
    return With(registry, [&](RegistryState& state) -> std::optional<Error> {
        auto& status = state.statuses[{type, userIndex}];
        if (!from.contains(status)) {
            return Failure(kAuthenticationDomain, static_cast<std::uint32_t>(Code::UNKNOWN),
                           fmt::format("The status of '{}' is {}, not one that it may move from.", type, status));
        }
        status = to;
        return std::nullopt;
    });
}

}  // namespace

extern "C" {

std::int32_t ostra_authentication_ThirdPartyRegistry_create(Handle registry, Handle hub) {
    return Safely([&] {
        Core::Get().Adopt(registry, {.kind = "registry", .hub = hub, .data = std::make_shared<RegistryState>()});
        return 0;
    });
}

std::uint32_t ostra_authentication_ThirdPartyRegistry_getStatus(Handle registry, Block authenticatorType,
                                                                std::uint32_t userIndex) {
    const auto type = Safely([&] { return TakeText(authenticatorType); });
    return With(registry, [&](RegistryState& state) { return state.statuses[{type, userIndex}]; });
}

Block ostra_authentication_ThirdPartyRegistry_setStatus_0(Handle registry, Block authenticatorType, Block fromStatusSet,
                                                          std::uint32_t toStatus, std::uint32_t userIndex) {
    return Safely([&] {
        const auto type = TakeText(authenticatorType);
        const auto from = Take<std::set<std::uint32_t>>(fromStatusSet);
        return Give(Move(registry, type, from, toStatus, userIndex));
    });
}

Block ostra_authentication_ThirdPartyRegistry_setStatus_1(Handle registry, Block authenticatorType,
                                                          std::uint32_t fromStatus, std::uint32_t toStatus,
                                                          std::uint32_t userIndex) {
    return Safely([&] { return Give(Move(registry, TakeText(authenticatorType), {fromStatus}, toStatus, userIndex)); });
}

void ostra_authentication_ThirdPartyRegistry_add(Handle registry, Block id, Block parameters, std::uint32_t userIndex) {
    Safely([&] {
        const auto name = TakeText(id);
        auto values = Take<Parameters>(parameters);
        With(registry, [&](RegistryState& state) { state.entries[{name, userIndex}] = std::move(values); });
        AnnounceEntry(registry, name, static_cast<std::uint32_t>(Update::ADD), userIndex);
    });
}

void ostra_authentication_ThirdPartyRegistry_remove_0(Handle registry, Block id, std::uint32_t userIndex) {
    Safely([&] {
        const auto name = TakeText(id);
        if (With(registry, [&](RegistryState& state) { return state.entries.erase({name, userIndex}) > 0; })) {
            AnnounceEntry(registry, name, static_cast<std::uint32_t>(Update::REMOVE), userIndex);
        }
    });
}

void ostra_authentication_ThirdPartyRegistry_remove_1(Handle registry, Block id, Block parameters,
                                                      std::uint32_t userIndex) {
    Safely([&] {
        const auto name = TakeText(id);
        const auto values = Take<Parameters>(parameters);
        // Removal by parameters takes an entry only when they all match.
        const bool removed = With(registry, [&](RegistryState& state) {
            const auto found = state.entries.find({name, userIndex});
            if (found == state.entries.end() || found->second != values) return false;
            state.entries.erase(found);
            return true;
        });
        if (removed) AnnounceEntry(registry, name, static_cast<std::uint32_t>(Update::REMOVE), userIndex);
    });
}

Block ostra_authentication_ThirdPartyRegistry_getIds(Handle registry) {
    return With(registry, [](RegistryState& state) {
        std::vector<std::string> ids;
        for (const auto& [key, parameters] : state.entries) {
            if (std::ranges::find(ids, key.first) == ids.end()) ids.push_back(key.first);
        }
        return Give(ids);
    });
}

Flag ostra_authentication_ThirdPartyRegistry_getParameters(Handle registry, Block id, Block parameters,
                                                           std::uint32_t userIndex, Block* outParameters) {
    return Safely([&] {
        const auto name = TakeText(id);
        Discard<Parameters>(parameters);
        if (outParameters) *outParameters = nullptr;
        return With(registry, [&](RegistryState& state) {
            const auto found = state.entries.find({name, userIndex});
            if (found == state.entries.end()) return 0;
            if (outParameters) *outParameters = Give(found->second);
            return 1;
        });
    });
}

void ostra_authentication_ThirdPartyRegistry_addUpdateCallback(Handle registry, TextValueIndexRoutine routine,
                                                               GroupId group, Pointer callback) {
    Safely([&] {
        Core::Get().Listen(HubOf(registry), EntryEvent(registry),
                           {.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback});
    });
}

Handle ostra_authentication_ThirdPartyRegistry_getHub(Handle registry) {
    return Safely([&] { return HubOf(registry); });
}

void ostra_authentication_ThirdPartyRegistry_destroy(Handle registry) {
    Safely([&] { Core::Get().Unname(registry); });
}

std::int32_t ostra_authentication_IUtilityService_createService(Handle service, Handle hub) {
    return Safely([&] {
        Core::Get().Adopt(service, {.kind = "utility", .hub = hub});
        return 0;
    });
}

void ostra_authentication_IUtilityService_getAuthCode(Handle service, Block request, Routine2 routine, GroupId group,
                                                      Pointer callback) {
    Safely([&] {
        const auto asked =
            Take<std::optional<Utility::GetAuthCodeRequest>>(request).value_or(Utility::GetAuthCodeRequest());
        const auto hub = HubOf(service);
        bool signedIn = false;
        if (const auto identity = IdentityOf(hub)) {
            const std::lock_guard lock(identity->mutex);
            signedIn = identity->users[asked.userIndex].token.has_value();
        }
        std::optional<Utility::GetAuthCodeResponse> response;
        std::optional<Error> error;
        if (signedIn) {
            response.emplace();
            response->authCode = fmt::format("offline-code-{}-{}", asked.clientId.value_or(""), asked.userIndex);
            response->userIndex = asked.userIndex;
        } else {
            error = FoundationFailure(ostra::foundation::FoundationError::Code::NOT_AUTHENTICATED,
                                      "No one is logged in on this user index.");
        }
        Complete(hub, group, routine, callback,
                 [response, error] { return std::make_tuple(Give(response), Give(error)); });
    });
}

void ostra_authentication_IUtilityService_destroy(Handle service) {
    Safely([&] { Core::Get().Unname(service); });
}

}  // extern "C"
