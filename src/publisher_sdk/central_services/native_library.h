#pragma once

#include <cstdint>
#include <string_view>

#include "engine/native/entry_point.h"
#include "publisher_sdk/common/arguments.h"

/// The C functions of the central services' library. It copies the texts that it keeps and owns those that it returns;
/// an absent text is null. It answers through engine messages to the node named `host`.
namespace Brae::KivaCentralServices::Implementation::Library {

constexpr std::string_view DLLImportName = "kivacentralservices";

using Handle = void*;
using Text = const char*;

[[nodiscard]] inline Text OrNull(const OptionalText& text) { return text ? text->c_str() : nullptr; }

template <class Signature>
struct Function : engine::EntryPoint<Signature> {
    constexpr explicit Function(std::string_view name) : engine::EntryPoint<Signature>(DLLImportName, name) {}
};

inline constinit const Function<Handle(Text config, Text runtimeConfig, Text host)> Create(
    "KivaCentralServices_createCentralServices");
inline constinit const Function<void(Handle)> Destroy("KivaCentralServices_destroy");
inline constinit const Function<void(Handle, Text userId)> SetUserID("KivaCentralServices_setUserID");
inline constinit const Function<std::int32_t(Handle)> GetDeviceTier("KivaCentralServices_getDeviceTier");
inline constinit const Function<Text(Handle)> GetIdentityPin("KivaCentralServices_getIdentityPin");
inline constinit const Function<Text(Handle, std::int32_t type)> GetPrivacyResponseStatus(
    "KivaCentralServices_getPrivacyResponseStatus");
inline constinit const Function<void(Handle, Text name)> TriggerEvent("KivaCentralServices_triggerEvent");
inline constinit const Function<void(Handle, Text action, Text host)> RegisterCustomActionHandler(
    "KivaCentralServices_registerCustomActionHandler");
inline constinit const Function<void(Handle, Text key, Text value)> AddIdentity(
    "KivaCentralServices_KivaID_addIdentity");
inline constinit const Function<void(Handle, Text name, Text colType, Text mapKey, Text valType, Text val, Text op)>
    UpdateValue("KivaCentralServices_ProfileService_updateValue");
inline constinit const Function<void(Handle, Text id, Text tagName, Text currentTag, Text host)> GetTag(
    "KivaCentralServices_Tags_getTag");

inline constinit const Function<void(Handle, Text overrides)> ConsentFormOverrides(
    "KivaCentralServices_Consent_consentFormOverrides");
inline constinit const Function<void(Handle, Text placement, Text host)> ShowConsent(
    "KivaCentralServices_Consent_show");
inline constinit const Function<std::int32_t(Handle)> IsSettingsUIInteractable(
    "KivaCentralServices_Consent_isSettingsUIInteractable");
inline constinit const Function<std::int32_t(Handle)> IsInternalTargetedAdsUIInteractable(
    "KivaCentralServices_Consent_isInternalTargetedAdsUIInteractable");

inline constinit const Function<void(Handle, Text id, Text email, Text host)> RequestPin(
    "KivaCentralServices_EVS_requestPin");
inline constinit const Function<void(Handle, Text id, Text pin, Text email, Text host)> VerifyPin(
    "KivaCentralServices_EVS_verifyPin");
inline constinit const Function<void(Handle, Text id, Text host)> CheckState("KivaCentralServices_EVS_checkState");
inline constinit const Function<void(Handle, Text id, std::int32_t action, Text host)> RequestAccountOperation(
    "KivaCentralServices_Account_requestAccountOperation");

}  // namespace Brae::KivaCentralServices::Implementation::Library
