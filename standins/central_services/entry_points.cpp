/*
 * Exposes a CentralService to a C client through an untyped handle. Calls that ask for an action
 * are first written to the call log and then run on the service through With, so they are logged
 * even when the handle is null; the queries are not logged. Some calls do nothing beyond the log.
 * createCentralServices hands ownership to the client, and destroy ends it.
 */
#include "engine/device/device.h"
#include "runtime/log.h"
#include "standins/call_log/call_log.h"
#include "standins/central_services/service.h"

namespace {

using standins::CentralService;
/// The handle is untyped, as the client declares it: a call through a function type other than the definition's is
/// undefined.
using Handle = void*;
using Text = const char*;

// Building a std::string from a null pointer is undefined, so null is replaced first.
std::string Copy(Text text) { return text ? text : ""; }

template <class... Arguments>
void Record(std::string_view name, Arguments... arguments) noexcept {
    // The values and the list are built inside the guard too, because Record is noexcept and an
    // exception that left it would end the program.
    runtime::Guarded([&] { standins::RecordCall("central." + std::string(name), {runtime::Value(arguments)...}); });
}

/// Runs `action` on the service. An error, a null handle too, is logged and gives the result's default.
template <class Action, class Result = std::invoke_result_t<Action, CentralService&>>
Result With(Handle service, Action action) noexcept {
    try {
        return action(runtime::Require(static_cast<CentralService*>(service), "The central service"));
    } catch (const std::exception& error) {
        runtime::LogException(error);
        // Gives null for text and 0 for a number, so the client has to expect both.
        return Result();
    }
}

}  // namespace

extern "C" {

Handle KivaCentralServices_createCentralServices(Text config, Text runtimeConfig, Text host) {
    // Both configurations are only logged; the service gets the host alone.
    Record("createCentralServices", config, runtimeConfig, host);
    CentralService* service = nullptr;
    // The pointer stays null if the constructor throws, and the client then gets a null handle.
    runtime::Guarded([&] { service = new CentralService(Copy(host)); });
    return service;
}

void KivaCentralServices_destroy(Handle service) {
    Record("destroy", service != nullptr);
    // Deleting null does nothing. The cast restores the type the handle was created with, which
    // delete needs.
    delete static_cast<CentralService*>(service);
}

void KivaCentralServices_setUserID(Handle, Text userId) { Record("setUserID", userId); }

/// From 1 to 3, by the device's memory.
std::int32_t KivaCentralServices_getDeviceTier(Handle service) {
    // Whole division, then a clamp: 1024 MB gives 0 and becomes 1, 4096 gives 2, 8192 gives 4 and
    // becomes 3. A null handle gives 0, outside the range.
    return With(service, [](auto&) { return std::clamp(engine::Device().memoryMegabytes / 2048, 1, 3); });
}

Text KivaCentralServices_getIdentityPin(Handle service) {
    return With(service, [](auto& self) { return self.IdentityPin().c_str(); });
}

Text KivaCentralServices_getPrivacyResponseStatus(Handle service, std::int32_t type) {
    return With(service, [&](auto& self) { return self.PrivacyStatus(type); });
}

void KivaCentralServices_triggerEvent(Handle service, Text name) {
    Record("triggerEvent", name);
    With(service, [&](auto& self) { self.TriggerEvent(Copy(name)); });
}

void KivaCentralServices_registerCustomActionHandler(Handle service, Text action, Text host) {
    // The log gets the host, but the service is given the action alone.
    Record("registerCustomActionHandler", action, host);
    With(service, [&](auto& self) { self.RegisterAction(Copy(action)); });
}

void KivaCentralServices_KivaID_addIdentity(Handle, Text key, Text value) { Record("addIdentity", key, value); }

void KivaCentralServices_ProfileService_updateValue(Handle, Text name, Text colType, Text mapKey, Text valType,
                                                    Text val, Text op) {
    Record("updateValue", name, colType, mapKey, valType, val, op);
}

void KivaCentralServices_Tags_getTag(Handle service, Text id, Text tagName, Text currentTag, Text host) {
    Record("getTag", id, tagName, currentTag, host);
    // A null current tag becomes "default" for the service only; the log entry above is made from
    // the argument as it came.
    With(service,
         [&](auto& self) { self.SendTag(Copy(id), Copy(tagName), currentTag ? currentTag : "default", Copy(host)); });
}

void KivaCentralServices_Consent_consentFormOverrides(Handle, Text overrides) {
    Record("consentFormOverrides", overrides);
}

void KivaCentralServices_Consent_show(Handle service, Text placement, Text host) {
    Record("show", placement, host);
    With(service, [&](auto& self) { self.ShowConsent(Copy(placement), Copy(host)); });
}

std::int32_t KivaCentralServices_Consent_isSettingsUIInteractable(Handle service) {
    // Gives the same answer as isInternalTargetedAdsUIInteractable.
    return With(service, [](auto& self) { return self.HasConsent(); });
}

std::int32_t KivaCentralServices_Consent_isInternalTargetedAdsUIInteractable(Handle service) {
    return With(service, [](auto& self) { return self.HasConsent(); });
}

void KivaCentralServices_EVS_requestPin(Handle service, Text id, Text email, Text host) {
    Record("requestPin", id, email, host);
    With(service, [&](auto& self) { self.RequestPin(Copy(id), Copy(email), Copy(host)); });
}

void KivaCentralServices_EVS_verifyPin(Handle service, Text id, Text pin, Text email, Text host) {
    // The pin goes to the service but is left out of the log.
    Record("verifyPin", id, email, host);
    With(service, [&](auto& self) { self.VerifyPin(Copy(id), Copy(pin), Copy(email), Copy(host)); });
}

void KivaCentralServices_EVS_checkState(Handle service, Text id, Text host) {
    Record("checkState", id, host);
    With(service, [&](auto& self) { self.CheckState(Copy(id), Copy(host)); });
}

void KivaCentralServices_Account_requestAccountOperation(Handle service, Text id, std::int32_t action, Text host) {
    Record("requestAccountOperation", id, action, host);
    With(service, [&](auto& self) { self.OperateOnAccount(Copy(id), action, Copy(host)); });
}
}
