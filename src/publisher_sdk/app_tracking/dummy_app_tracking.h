/*
 * Accepts the app tracking calls and ignores them, keeping only an event that code can subscribe
 * to.
 */
#pragma once

#include "publisher_sdk/app_tracking/deep_link_event.h"
#include "publisher_sdk/app_tracking/kiva_app_tracking.h"
#include "publisher_sdk/common/event.h"

namespace Brae::KivaAppTracking::Implementation {

/// Does nothing: for editors, which have no plug-in.
class DummyAppTracking final : public IKivaAppTracking {
public:
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const OptionalMap&) override {}
    void TrackRevenue(const OptionalText&, runtime::Decimal, const OptionalMap&) override {}
    void SetCustomProperties(const OptionalMap&) override {}
    // Drops the handlers, as the Android tracker does, but the object itself stays usable.
    void Dispose() override { DeepLinkEventReceived.Clear(); }

    /// Never raised.
    Event<DeepLinkEvent> DeepLinkEventReceived;
};

}  // namespace Brae::KivaAppTracking::Implementation
