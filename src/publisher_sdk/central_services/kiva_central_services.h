#pragma once

#include <memory>
#include <string>

#include "publisher_sdk/central_services/consent.h"
#include "publisher_sdk/common/facade.h"

namespace Brae::KivaCentralServices {

/// The publisher's central services. Their further operations are those of NativeKivaCentralServices.
class IKivaCentralServices : public IDisposable {
public:
    [[nodiscard]] virtual IConsent& Consent() = 0;
    virtual void SetUserID(const OptionalText& userId) = 0;
};

/// These name the groups of further operations, and have none of their own.
struct IKivaID {
    virtual ~IKivaID() = default;
};
struct IEVS {
    virtual ~IEVS() = default;
};
struct IProfileService {
    virtual ~IProfileService() = default;
};
struct ITags {
    virtual ~ITags() = default;
};
struct IAccount {
    virtual ~IAccount() = default;
};

namespace KivaCentralServicesFactory {

/// Starts a NativeKivaCentralServices on `host`. Throws ArgumentError without a host.
[[nodiscard]] std::shared_ptr<IKivaCentralServices> Create(engine::Ref<engine::Node> host,
                                                           const std::string& jsonConfig,
                                                           const OptionalMap& runtimeConfig);

}  // namespace KivaCentralServicesFactory
}  // namespace Brae::KivaCentralServices
