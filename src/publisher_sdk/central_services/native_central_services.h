#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/scene/component.h"
#include "publisher_sdk/central_services/kiva_central_services.h"
#include "publisher_sdk/central_services/requests.h"
#include "publisher_sdk/central_services/update_value_input.h"
#include "publisher_sdk/json/json_result.h"

namespace Brae::KivaCentralServices::Implementation {

/// Drives the publisher's native library. Any thread may make a request; callbacks and events come in later frames, on
/// the main thread and under no lock. An empty callback is an ArgumentError, and any request before Initialize or after
/// the component's destruction an InvalidOperationError; a request that fails keeps none of its callbacks.
class NativeKivaCentralServices : public engine::Component,
                                  public IKivaCentralServices,
                                  public IConsent,
                                  public IKivaID,
                                  public IEVS,
                                  public IProfileService,
                                  public ITags,
                                  public IAccount {
public:
    /// The value's JSON text; none for an absent value.
    [[nodiscard]] static OptionalText JSONArg(const runtime::Value& value);

    void Initialize(const std::string& jsonConfig, const OptionalMap& runtimeConfig);

    [[nodiscard]] IConsent& Consent() override { return *this; }
    [[nodiscard]] IKivaID& KivaID() { return *this; }
    [[nodiscard]] IProfileService& ProfileService() { return *this; }
    [[nodiscard]] ITags& Tags() { return *this; }
    [[nodiscard]] IEVS& EVS() { return *this; }
    [[nodiscard]] IAccount& Account() { return *this; }

    void SetUserID(const OptionalText& userId) override;
    void Dispose() override;

    [[nodiscard]] Event<ShowConsentResult>& ShowConsentReceived() override { return mShowConsentReceived; }
    [[nodiscard]] Event<ConsentUpdateResult>& ConsentUpdateReceived() override { return mConsentUpdateReceived; }
    void Show(const OptionalText& placement) override;
    [[nodiscard]] bool IsSettingsUIInteractable() override;
    [[nodiscard]] bool IsInternalTargetedAdsUIInteractable() override;

    /// Replaces texts of the consent dialog.
    void ConsentFormOverrides(const std::optional<TextMap>& overrideText);

    /// Everything is undetermined if the library has no answer.
    [[nodiscard]] PrivacyResponseStatus GetPrivacyResponseStatus(PrivacyType type);

    [[nodiscard]] std::int32_t GetDeviceTier();
    [[nodiscard]] OptionalText GetIdentityPin();
    void AddIdentity(const std::string& idKey, const std::string& idValue);

    void TriggerEvent(const OptionalText& name);

    /// The handler stays for the component's life. Throws ArgumentError for an empty name, and InvalidOperationError if
    /// the action has a handler already.
    void RegisterCustomActionHandler(const std::string& action, CustomActionHandler h);

    /// Takes a text, number, truth value, DateTime or Version; anything else is an ArgumentError.
    void SetValue(const std::string& name, const runtime::Value& val, const OptionalText& op = {});
    void UpdateValue(const UpdateValueInput& val);

    /// Both callbacks stay, and are called for every reply.
    void GetTag(const std::string& tagName, const OptionalText& currentTag, TagCallback tagCallback,
                PayloadCallback payloadCallback);

    /// The verification of an e-mail address, and account operations. Each callback is called at most once.
    void RequestPin(const std::string& email, EVSCallback callback);
    void VerifyPin(const std::string& pin, const std::string& email, EVSCallback callback);
    void CheckState(EVSCallback callback);
    void RequestAccountOperation(AccountAction action, AccountCallback callback);

    /// These get the trigger event's name.
    Event<OptionalText> TriggerEventShown;
    Event<OptionalText> TriggerEventDismissed;

private:
    template <class Callback>
    using Callbacks = std::unordered_map<std::string, Callback>;

    enum class AfterReply { Keep, Drop };

    bool OnMessage(std::string_view operation, const std::string& text) override;
    void OnDestroyed() override;

    void OnShowConsent(const Json::JsonResult& reply);
    void OnConsentUpdate(const Json::JsonResult& reply);
    void OnShowTriggerEvent(const Json::JsonResult& reply);
    void OnDismissTriggerEvent(const Json::JsonResult& reply);
    void OnTagReceived(const Json::JsonResult& reply);
    void OnPayloadReceived(const Json::JsonResult& reply);
    void OnEVSCallback(const Json::JsonResult& reply);
    void OnAccountCallback(const Json::JsonResult& reply);
    void OnCustomAction(const Json::JsonResult& reply);

    [[nodiscard]] void* Service() const;

    /// Files the callback under a new request id, which it returns.
    template <class Callback>
    std::string File(Callbacks<Callback>& callbacks, Callback callback);

    /// Empty if nothing is filed under the key.
    template <class Callback>
    Callback Find(Callbacks<Callback>& callbacks, const OptionalText& key, AfterReply after);

    std::atomic<void*> nativeService = nullptr;
    std::atomic<std::int64_t> mIDCounter = 0;
    Event<ShowConsentResult> mShowConsentReceived;
    Event<ConsentUpdateResult> mConsentUpdateReceived;

    std::mutex mCallbackLock;
    Callbacks<TagCallback> mTagDelegates;
    Callbacks<PayloadCallback> mPayloadDelegates;
    Callbacks<CustomActionHandler> mCustomActionHandlers;
    Callbacks<EVSCallback> mEVSDelegates;
    Callbacks<AccountCallback> mAccountDelegates;
};

}  // namespace Brae::KivaCentralServices::Implementation
