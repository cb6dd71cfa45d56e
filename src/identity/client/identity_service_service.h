#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "account_sdk/bridge/callback.h"
#include "account_sdk/bridge/handle_object.h"
#include "account_sdk/foundation/client_context.h"
#include "account_sdk/foundation/error.h"
#include "account_sdk/foundation/hub.h"
#include "account_sdk/foundation/network_service.h"
#include "identity/client/operations.h"

namespace ostra::lumoid::grpc::model {

#define IDENTITY_FORWARD_OPERATION(operation, Request, Response) \
    struct Request;                                              \
    struct Response;
IDENTITY_SERVICE_OPERATIONS(IDENTITY_FORWARD_OPERATION)
#undef IDENTITY_FORWARD_OPERATION

/// The scripts' client of the identity service: one service object of the native authentication library, named by
/// the client's handle. Each operation hands its request and context to the native side, which owns them from then
/// on, and the answer arrives later through the callback, inside a pump of the hub: the response, or null, and the
/// error, or null for success. The client keeps nothing of a call; a callback lives until the native side releases
/// it, also past the client's own end.
///
/// Operations run on the caller's thread and take no lock of their own. A call whose callback has no action, or
/// whose entry point the library lacks, throws before anything is built or stored. The client's release, on any
/// thread, ends the native service object; a failure there is logged, never thrown.
///
/// Include the message families that you use (identity/model/messages.h has them all).
class IIdentityServiceService : public Ostra::Foundation::Utilities::HandleObject {
public:
    template <class Response>
    using Callback = Ostra::Foundation::Utilities::Callback<std::optional<Response>, std::optional<foundation::Error>>;
    using Context = std::optional<foundation::ClientContext>;

    /// A new client on `hub`, bound to a new native service object; a null hub passes handle 0. Before the SDK has
    /// started, the client's handle is 0. What the native side answers to the creation is not looked at.
    [[nodiscard]] static std::shared_ptr<IIdentityServiceService> createService(
        const std::shared_ptr<foundation::IHub>& hub);
    /// The same, with a certificate of the service's own, which the native side then owns.
    [[nodiscard]] static std::shared_ptr<IIdentityServiceService> createService(
        const std::shared_ptr<foundation::IHub>& hub,
        const std::optional<foundation::INetworkService::CertificateInfo>& serviceSpecificCert);
    /// The same, calling through `networkHandler`.
    [[nodiscard]] static std::shared_ptr<IIdentityServiceService> createService(
        const std::shared_ptr<foundation::IHub>& hub,
        const std::shared_ptr<foundation::IRpcNetworkHandler>& networkHandler);

    /// What the native side names the service; null if it names none.
    [[nodiscard]] static std::optional<std::string> getIdentityServiceServiceId();

    using HandleObject::HandleObject;
    ~IIdentityServiceService() override;

#define IDENTITY_DECLARE_OPERATION(operation, Request, Response) \
    void operation(const Request& request, const Callback<Response>& callback, const Context& context);
    IDENTITY_SERVICE_OPERATIONS(IDENTITY_DECLARE_OPERATION)
#undef IDENTITY_DECLARE_OPERATION
};

/// The package name that the identity service's native module reports; null if it reports none.
struct ConfigBinding {
    [[nodiscard]] static std::optional<std::string> getPackageName();
};

}  // namespace ostra::lumoid::grpc::model
