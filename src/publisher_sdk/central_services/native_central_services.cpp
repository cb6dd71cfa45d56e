/*
 * Connects the C++ interfaces with the publisher's native library: calls go out through the
 * Library functions with the handle that Initialize stores, and answers come in as JSON through
 * OnMessage. OnMessage picks a receiver by the operation's name, and the receivers here turn the
 * reply into a struct or a text and raise an event with it. Initialize has to come first, because
 * Service() refuses to give out a null handle; OnDestroyed puts the null back.
 */
#include "publisher_sdk/central_services/native_central_services.h"

#include "publisher_sdk/central_services/native_library.h"
#include "publisher_sdk/common/marketplace.h"
#include "publisher_sdk/json/json_util.h"

namespace Brae::KivaCentralServices::Implementation {

using Json::JsonResult;
using Library::OrNull;

OptionalText NativeKivaCentralServices::JSONArg(const runtime::Value& value) {
    return Json::JsonUtil::ToJsonIfPresent(value);
}

void NativeKivaCentralServices::Initialize(const std::string& jsonConfig, const OptionalMap& runtimeConfig) {
    // The texts built here are temporaries that live until the end of this statement, so pointers
    // into them are good for the duration of the call only.
    nativeService = Library::Create(ReplaceMarketplace(jsonConfig).c_str(),
                                    OrNull(Json::JsonUtil::ToJsonIfPresent(runtimeConfig)), Name().c_str());
}

void NativeKivaCentralServices::Dispose() { engine::DestroyNow(this); }

// Takes the handle out before the library destroys it, so that a later Service() throws and does
// not return a dead one.
void NativeKivaCentralServices::OnDestroyed() { Library::Destroy(nativeService.exchange(nullptr)); }

void* NativeKivaCentralServices::Service() const {
    auto* service = nativeService.load();
    if (!service) runtime::ThrowNull("The central service");
    return service;
}

void NativeKivaCentralServices::SetUserID(const OptionalText& userId) { Library::SetUserID(Service(), OrNull(userId)); }

void NativeKivaCentralServices::Show(const OptionalText& placement) {
    Library::ShowConsent(Service(), OrNull(placement), Name().c_str());
}

// The library answers with a number, and anything but 0 counts as yes.
bool NativeKivaCentralServices::IsSettingsUIInteractable() { return Library::IsSettingsUIInteractable(Service()) != 0; }

bool NativeKivaCentralServices::IsInternalTargetedAdsUIInteractable() {
    return Library::IsInternalTargetedAdsUIInteractable(Service()) != 0;
}

void NativeKivaCentralServices::ConsentFormOverrides(const std::optional<TextMap>& overrideText) {
    Library::ConsentFormOverrides(Service(), OrNull(JSONArg(overrideText)));
}

PrivacyResponseStatus NativeKivaCentralServices::GetPrivacyResponseStatus(PrivacyType type) {
    const char* text = Library::GetPrivacyResponseStatus(Service(), static_cast<std::int32_t>(type));
    if (!text) return {};

    const auto status = Json::AJson::ParseString(text);
    // The numbers are cast as they come, so the enumerators must keep the library's order:
    // applyType 2 becomes GDPR_APPLIES, applyStatus 2 APPLY and responseStatus 3 ACCEPTED. A
    // number beyond the last enumerator is not rejected.
    return {PrivacyApplyType{status["applyType"].AsInt32()}, PrivacyApplyStatus{status["applyStatus"].AsInt32()},
            UserResponseType{status["responseType"].AsInt32()}, UserResponseStatus{status["responseStatus"].AsInt32()},
            UserAgeStatus{status["ageStatus"].AsInt32()}};
}

std::int32_t NativeKivaCentralServices::GetDeviceTier() { return Library::GetDeviceTier(Service()); }

OptionalText NativeKivaCentralServices::GetIdentityPin() {
    const char* pin = Library::GetIdentityPin(Service());
    // A text cannot be built from a null pointer, so that case becomes an absent one.
    return pin ? OptionalText(pin) : std::nullopt;
}

void NativeKivaCentralServices::TriggerEvent(const OptionalText& name) {
    Library::TriggerEvent(Service(), OrNull(name));
}

bool NativeKivaCentralServices::OnMessage(std::string_view operation, const std::string& text) {
    using Self = NativeKivaCentralServices;
    // The texts are the operation names that arrive with the messages, so renaming a method must
    // leave its text alone.
    static constexpr std::pair<std::string_view, void (Self::*)(const JsonResult&)> kReceivers[] = {
        {"OnShowConsent", &Self::OnShowConsent},           {"OnConsentUpdate", &Self::OnConsentUpdate},
        {"OnShowTriggerEvent", &Self::OnShowTriggerEvent}, {"OnDismissTriggerEvent", &Self::OnDismissTriggerEvent},
        {"OnTagReceived", &Self::OnTagReceived},           {"OnPayloadReceived", &Self::OnPayloadReceived},
        {"OnEVSCallback", &Self::OnEVSCallback},           {"OnAccountCallback", &Self::OnAccountCallback},
        {"OnCustomAction", &Self::OnCustomAction},
    };
    for (const auto& [name, receive] : kReceivers) {
        if (name != operation) continue;
        (this->*receive)(Json::AJson::ParseString(text));
        return true;
    }
    // Reached for an unknown operation, whose text is not even parsed.
    return false;
}

void NativeKivaCentralServices::OnShowConsent(const JsonResult& reply) {
    const auto error = reply["error"];
    // An error that is not a text, such as null, leaves Error null. A text is wrapped in an
    // exception that is handed to the subscribers, not thrown here.
    mShowConsentReceived.Raise({
        .Status = reply["status"].AsString(),
        .Error = error.IsString() ? std::make_exception_ptr(runtime::Error(*error.AsString())) : nullptr,
        .Placement = reply["placement"].AsString(),
    });
}

void NativeKivaCentralServices::OnConsentUpdate(const JsonResult& reply) {
    const auto flag = [&](std::string_view key) { return reply[key].AsBoolean(); };
    const ConsentStatus status{
        .NoticeAccepted = flag("noticeAccepted"),
        .UnderAge = flag("underAge"),
        .PreExistingUnderAge = flag("preExistingUnderAge"),
        .Teen = flag("teen"),
        .BehavioralAdsAccepted = flag("behavioralAdsAccepted"),
        .PersonalizationAccepted = flag("personalizationAccepted"),
        .AppTrackingTransparencyApplies = flag("appTrackingTransparencyApplies"),
        .AppTrackingTransparencyAccepted = flag("appTrackingTransparencyAccepted"),
    };
    mConsentUpdateReceived.Raise({
        .Placement = reply["placement"].AsString(),
        .Error = reply["error"].AsString(),
        .DoesGDPRApply = flag("doesGDPRApply"),
        .DoesCCPAApply = flag("doesCCPAApply"),
        .DoesAgeGateApply = flag("doesAgeGateApply"),
        .ConsentStatus = status,
    });
}

void NativeKivaCentralServices::OnShowTriggerEvent(const JsonResult& reply) {
    TriggerEventShown.Raise(reply["event"].AsString());
}

void NativeKivaCentralServices::OnDismissTriggerEvent(const JsonResult& reply) {
    TriggerEventDismissed.Raise(reply["event"].AsString());
}

}  // namespace Brae::KivaCentralServices::Implementation
