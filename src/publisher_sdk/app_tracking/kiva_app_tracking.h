#pragma once

#include <memory>
#include <string>

#include "publisher_sdk/common/arguments.h"
#include "publisher_sdk/common/facade.h"
#include "runtime/decimal.h"

namespace Brae::KivaAppTracking {

/// The publisher's attribution. A call runs on its caller's thread, and what the plug-in throws reaches the caller.
class IKivaAppTracking : public IDisposable {
public:
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const OptionalMap& extra) = 0;
    virtual void TrackRevenue(const OptionalText& currency, runtime::Decimal price, const OptionalMap& extra) = 0;
    virtual void SetCustomProperties(const OptionalMap& properties) = 0;
};

namespace KivaAppTrackingFactory {

/// Starts an AndroidAppTracking on `host`; in an editor, gives a DummyAppTracking. Throws ArgumentError without a host.
[[nodiscard]] std::shared_ptr<IKivaAppTracking> CreateAppTracking(engine::Ref<engine::Node> host,
                                                                  const std::string& jsonConfig,
                                                                  const OptionalMap& runtimeConfig);

}  // namespace KivaAppTrackingFactory
}  // namespace Brae::KivaAppTracking
