#include <map>
#include <mutex>

#include "account_sdk/foundation/network_service.h"
#include "identity/client/entry_points.h"
#include "identity/client/operations.h"
#include "identity/model/messages.h"
#include "standins/account/authentication/identity_answers.h"
#include "standins/account/core/blocks.h"

namespace {

using namespace standins::account;
using namespace ostra::lumoid::grpc::model;
using ostra::foundation::ClientContext;
using ostra::foundation::Error;
using Code = ostra::foundation::FoundationError::Code;

/// The hub of each identity service that lives.
class Services {
public:
    void Bind(Handle service, Handle hub) {
        const std::lock_guard lock(mMutex);
        mHubs[service] = hub;
    }
    void Unbind(Handle service) {
        const std::lock_guard lock(mMutex);
        mHubs.erase(service);
    }
    [[nodiscard]] std::optional<Handle> HubOf(Handle service) const {
        const std::lock_guard lock(mMutex);
        const auto found = mHubs.find(service);
        return found == mHubs.end() ? std::nullopt : std::optional(found->second);
    }

private:
    mutable std::mutex mMutex;
    std::map<Handle, Handle> mHubs;
};

Services& services() {
    static auto* all = new Services();
    return *all;
}

std::int32_t Create(Handle service, Handle hub) {
    if (service == 0 || hub == 0) return 0;
    services().Bind(service, hub);
    return service;
}

/// One call of `operation`: the request and the context are read, and so freed, at once; the answer is delivered at
/// the next pump of the service's hub, even if the service has ended by then.
template <class Request>
void Call(const std::string& operation, Handle service, Block requestBlock, Routine2 completion, GroupId group,
          Pointer callback, Block contextBlock) {
    auto request = Take<std::optional<Request>>(requestBlock);
    auto context = Take<std::optional<ClientContext>>(contextBlock);
    const auto hub = services().HubOf(service);
    std::optional<Error> failure;
    if (!hub)
        failure = FoundationFailure(Code::INVALID_ARGUMENT,
                                    "No identity service has handle " + std::to_string(service) + ".");
    if (!failure) failure = Core::Get().TakeNextError(operation);
    auto answer = failure ? nullptr : identity::NextAnswer<Request>();
    if (!failure && !answer)
        failure = FoundationFailure(Code::NOT_IMPLEMENTED,
                                    "The offline identity service has no answer for " + operation + ".");
    Complete(hub.value_or(Core::Get().CurrentHub()), group, completion, callback,
             [answer, failure, request = std::move(request), context = std::move(context)] {
                 if (failure) return std::pair<Block, Block>(nullptr, Give(*failure));
                 return (*answer)(request, context);
             });
}

}  // namespace

#define STANDIN_IDENTITY_ENTRY_POINT(name, result, parameters) \
    extern "C" __attribute__((visibility("default"))) result name parameters;
IDENTITY_SERVICE_ENTRY_POINTS(STANDIN_IDENTITY_ENTRY_POINT)

#define STANDIN_IDENTITY_OPERATION(operation, Request, Response)                                                       \
    extern "C" __attribute__((                                                                                         \
        visibility("default"))) native::OperationFunction ostra_lumoid_grpc_model_IIdentityServiceService_##operation; \
    void ostra_lumoid_grpc_model_IIdentityServiceService_##operation(                                                  \
        Handle service, Block request, Routine2 completion, GroupId group, Pointer callback, Block context) {          \
        Safely([&] { Call<Request>(#operation, service, request, completion, group, callback, context); });            \
    }
IDENTITY_SERVICE_OPERATIONS(STANDIN_IDENTITY_OPERATION)

extern "C" {

std::int32_t ostra_lumoid_grpc_model_IIdentityServiceService_createService_0(Handle service, Handle hub) {
    return Safely([&] { return Create(service, hub); });
}

std::int32_t ostra_lumoid_grpc_model_IIdentityServiceService_createService_1(Handle service, Handle hub,
                                                                             Block serviceSpecificCert) {
    return Safely([&] {
        (void)Take<std::optional<ostra::foundation::INetworkService::CertificateInfo>>(serviceSpecificCert);
        return Create(service, hub);
    });
}

std::int32_t ostra_lumoid_grpc_model_IIdentityServiceService_createService_2(Handle service, Handle hub,
                                                                             Handle /*networkHandler*/) {
    return Safely([&] { return Create(service, hub); });
}

void ostra_lumoid_grpc_model_IIdentityServiceService_destroy(Handle service) {
    Safely([&] { services().Unbind(service); });
}

Block ostra_lumoid_grpc_model_IIdentityServiceService_getIdentityServiceServiceId() {
    return Safely([] { return Give(std::string("ostra.lumoid.grpc.model.IdentityService")); });
}

Block ostra_lumoid_grpc_model_getPackageNameBinding() {
    return Safely([] { return Give(std::string("ostra.lumoid.grpc.model")); });
}

}  // extern "C"
