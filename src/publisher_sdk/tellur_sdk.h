#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "publisher_sdk/analytics/kiva_analytics.h"
#include "publisher_sdk/app_tracking/kiva_app_tracking.h"
#include "publisher_sdk/central_services/kiva_central_services.h"

namespace Brae::Revenue {

enum class TellurSDKComponent {
    KivaAds,
    KivaAnalytics,
    KivaAppTracking,
    KivaCentralServices,
    KivaIAP,
    KivaMarketing,
    KivaCustomerSupport,
};

enum class PrivacySetting { internalTargetedAds, usageSharing };

/// The root of the publisher's SDK: it owns the facades, whose components share its node. Main thread only.
class TellurSDK : public engine::Component, public IDisposable {
public:
    /// The one in the loaded scenes, or else a new one, without facades, on a node that outlives them.
    [[nodiscard]] static TellurSDK& Instance();

    /// Starts the facades that have an entry, each in place of its predecessor. All get the same `runtimeConfig`, to
    /// which the analytics adds keys. If one fails to start, its error is thrown and those before it stay.
    void Initialize(const std::map<TellurSDKComponent, std::string>& jsonConfigs, runtime::ValueMap& runtimeConfig);

    /// These reach the facades that exist.
    void SetUserID(const OptionalText& userID);
    void SetCustomProperties(const OptionalMap& properties);
    [[nodiscard]] OptionalMap GetCustomProperties() const;

    /// A privacy setting is the custom property of the same name. It reads as false if there is none.
    void SetPrivacyStatus(PrivacySetting type, bool state);
    [[nodiscard]] bool GetPrivacyStatus(PrivacySetting type) const;

    /// Destroys the node, and the facades with it.
    void Dispose() override;

    /// Null until they are started.
    std::shared_ptr<Kiva::Plugins::KivaAnalytics::IKivaAnalytics> KivaAnalytics;
    std::shared_ptr<Brae::KivaAppTracking::IKivaAppTracking> KivaAppTracking;
    std::shared_ptr<Brae::KivaCentralServices::IKivaCentralServices> KivaCentralServices;

private:
    void OnDestroyed() override;
};

}  // namespace Brae::Revenue
