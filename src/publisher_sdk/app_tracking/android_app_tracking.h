#pragma once

#include "engine/native/plugin_bridge.h"
#include "engine/scene/component.h"
#include "publisher_sdk/app_tracking/deep_link_event.h"
#include "publisher_sdk/app_tracking/kiva_app_tracking.h"
#include "publisher_sdk/common/event.h"

namespace Brae::KivaAppTracking::Implementation {

/// Forwards every call to the publisher's attribution plug-in, and hears of deep links from it. Before Init and after
/// its destruction, a call is an InvalidOperationError.
class AndroidAppTracking : public engine::Component, public IKivaAppTracking {
public:
    void Init(const std::string& jsonConfig, const runtime::ValueMap& runtimeConfig);

    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const OptionalMap& extra) override;
    void TrackRevenue(const OptionalText& currency, runtime::Decimal price, const OptionalMap& extra) override;
    void SetCustomProperties(const OptionalMap& properties) override;
    void Dispose() override;

    void TrackRevenue(const OptionalText& currency, runtime::Decimal price);
    void TrackRevenueInUsd(runtime::Decimal price);
    void SetGlobalProperty(const OptionalText& key, const OptionalText& value, bool overrideExisting = true);
    void SetPushToken(const std::string& pushNotificationsToken);

    /// Android needs no such registration.
    void RegisterAppForAdNetworkAttribution() {}

    /// Raised on the main thread.
    Event<DeepLinkEvent> DeepLinkEventReceived;

private:
    bool OnMessage(std::string_view operation, const std::string& text) override;
    void OnDestroyed() override;

    engine::PluginObject mJavaObject;
    engine::PluginObject javaUtil;
};

}  // namespace Brae::KivaAppTracking::Implementation
