#pragma once

#include <cstdint>
#include <exception>

#include "publisher_sdk/common/arguments.h"
#include "publisher_sdk/common/event.h"

namespace Brae::KivaCentralServices {

struct ShowConsentResult {
    OptionalText Status;
    /// Null unless the dialog failed.
    std::exception_ptr Error;
    OptionalText Placement;
};

struct ConsentStatus {
    bool NoticeAccepted = false;
    bool UnderAge = false;
    bool PreExistingUnderAge = false;
    bool Teen = false;
    bool BehavioralAdsAccepted = false;
    bool PersonalizationAccepted = false;
    bool AppTrackingTransparencyApplies = false;
    bool AppTrackingTransparencyAccepted = false;
};

struct ConsentUpdateResult {
    OptionalText Placement;
    OptionalText Error;
    bool DoesGDPRApply = false;
    bool DoesCCPAApply = false;
    bool DoesAgeGateApply = false;
    KivaCentralServices::ConsentStatus ConsentStatus;
};

/// The consent dialog. Its events are raised on the main thread.
class IConsent {
public:
    virtual ~IConsent() = default;

    [[nodiscard]] virtual Event<ShowConsentResult>& ShowConsentReceived() = 0;
    [[nodiscard]] virtual Event<ConsentUpdateResult>& ConsentUpdateReceived() = 0;

    /// The outcome comes in later frames, through the two events.
    virtual void Show(const OptionalText& placement) = 0;

    /// Whether the player may change these choices in the settings.
    [[nodiscard]] virtual bool IsSettingsUIInteractable() = 0;
    [[nodiscard]] virtual bool IsInternalTargetedAdsUIInteractable() = 0;
};

enum class PrivacyType : std::int32_t { NONE, CCPA, GDPR, AGEGATE };
enum class PrivacyApplyType : std::int32_t { NONE_APPLIES, CCPA_APPLIES, GDPR_APPLIES, AGE_GATE_APPLIES };
enum class PrivacyApplyStatus : std::int32_t { UNDETERMINED, DOES_NOT_APPLY, APPLY };
enum class UserResponseType : std::int32_t { NONE, CCPA_BY_PLAYER, GDPR_BY_DEVICE, AGE_GATE_BY_DEVICE };
enum class UserResponseStatus : std::int32_t { UNDETERMINED, PREDETERMINED, DENIED, ACCEPTED };
enum class UserAgeStatus : std::int32_t { UNDETERMINED, UNDERAGE, AGEAPPROPRIATE };

/// Whether one set of privacy rules applies, and what the player answered.
struct PrivacyResponseStatus {
    PrivacyApplyType applyType{};
    PrivacyApplyStatus applyStatus{};
    UserResponseType responseType{};
    UserResponseStatus responseStatus{};
    UserAgeStatus ageStatus{};
};

}  // namespace Brae::KivaCentralServices
