#include "identity/client/identity_service_service.h"

#include <tuple>

#include "account_sdk/bridge/calls.h"
#include "engine/native/entry_point.h"
#include "identity/client/entry_points.h"
#include "identity/model/messages.h"

namespace ostra::lumoid::grpc::model {
namespace {

namespace calls = Ostra::Foundation::Utilities::calls;
using Ostra::Foundation::Utilities::HandleObject;

// Each entry point is looked up at its first call and its address kept for the life of the process.
namespace entries {

using namespace native;

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are the names declared and their types
#define IDENTITY_ENTRY_POINT(name, result, parameters) \
    constinit const engine::EntryPoint<result parameters> name{kLibrary, #name};
IDENTITY_SERVICE_ENTRY_POINTS(IDENTITY_ENTRY_POINT)
#undef IDENTITY_ENTRY_POINT

#define IDENTITY_OPERATION_ENTRY_POINT(operation, Request, Response) \
    constinit const engine::EntryPoint<OperationFunction> operation{ \
        kLibrary, "ostra_lumoid_grpc_model_IIdentityServiceService_" #operation};
IDENTITY_SERVICE_OPERATIONS(IDENTITY_OPERATION_ENTRY_POINT)
#undef IDENTITY_OPERATION_ENTRY_POINT
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace entries
}  // namespace

std::shared_ptr<IIdentityServiceService> IIdentityServiceService::createService(
    const std::shared_ptr<foundation::IHub>& hub) {
    return HandleObject::Make<IIdentityServiceService>([&](std::int32_t handle) {
        calls::Invoke(entries::ostra_lumoid_grpc_model_IIdentityServiceService_createService_0, handle, hub);
    });
}

std::shared_ptr<IIdentityServiceService> IIdentityServiceService::createService(
    const std::shared_ptr<foundation::IHub>& hub,
    const std::optional<foundation::INetworkService::CertificateInfo>& serviceSpecificCert) {
    return HandleObject::Make<IIdentityServiceService>([&](std::int32_t handle) {
        calls::Invoke(entries::ostra_lumoid_grpc_model_IIdentityServiceService_createService_1, handle, hub,
                      serviceSpecificCert);
    });
}

std::shared_ptr<IIdentityServiceService> IIdentityServiceService::createService(
    const std::shared_ptr<foundation::IHub>& hub,
    const std::shared_ptr<foundation::IRpcNetworkHandler>& networkHandler) {
    return HandleObject::Make<IIdentityServiceService>([&](std::int32_t handle) {
        calls::Invoke(entries::ostra_lumoid_grpc_model_IIdentityServiceService_createService_2, handle, hub,
                      networkHandler);
    });
}

std::optional<std::string> IIdentityServiceService::getIdentityServiceServiceId() {
    return calls::Get<std::optional<std::string>>(
        entries::ostra_lumoid_grpc_model_IIdentityServiceService_getIdentityServiceServiceId);
}

IIdentityServiceService::~IIdentityServiceService() {
    Finalise(entries::ostra_lumoid_grpc_model_IIdentityServiceService_destroy);
}

// Every operation is the same call: the callback is checked and the entry point found before the request block, the
// stored callback and the context block are made, in that order.
#define IDENTITY_DEFINE_OPERATION(operation, Request, Response)                                         \
    void IIdentityServiceService::operation(const Request& request, const Callback<Response>& callback, \
                                            const Context& context) {                                   \
        calls::CallBack(entries::operation, std::tie(m_handle, request), callback, std::tie(context));  \
    }
IDENTITY_SERVICE_OPERATIONS(IDENTITY_DEFINE_OPERATION)
#undef IDENTITY_DEFINE_OPERATION

std::optional<std::string> ConfigBinding::getPackageName() {
    return calls::Get<std::optional<std::string>>(entries::ostra_lumoid_grpc_model_getPackageNameBinding);
}

}  // namespace ostra::lumoid::grpc::model
