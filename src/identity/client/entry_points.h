#pragma once

#include <cstdint>

#include "account_sdk/bridge/entry_points/types.h"

/// The C functions of the identity service in the native authentication library, as the client calls them and the
/// stand-in defines them.
namespace ostra::lumoid::grpc::model::native {

using namespace ostra::native;

/// Every operation: the service, the request block, the completion routine with its group and callback pointer, and
/// the context block. Both blocks belong to the callee. The routine later gets the callback pointer, a response
/// block and an error block, each of which may be null.
using OperationFunction = void(Handle service, Block request, Routine2 completion, GroupId group, Pointer callback,
                               Block context);

inline constexpr const char* kLibrary = "OstraAuthentication";

}  // namespace ostra::lumoid::grpc::model::native

// X(name, result, (parameters)), besides one OperationFunction for each row of IDENTITY_SERVICE_OPERATIONS, named
// "ostra_lumoid_grpc_model_IIdentityServiceService_" and the operation.
// clang-format off
#define IDENTITY_SERVICE_ENTRY_POINTS(X) \
    X(ostra_lumoid_grpc_model_IIdentityServiceService_createService_0, std::int32_t, (Handle service, Handle hub)) \
    X(ostra_lumoid_grpc_model_IIdentityServiceService_createService_1, std::int32_t, (Handle service, Handle hub, Block serviceSpecificCert)) \
    X(ostra_lumoid_grpc_model_IIdentityServiceService_createService_2, std::int32_t, (Handle service, Handle hub, Handle networkHandler)) \
    X(ostra_lumoid_grpc_model_IIdentityServiceService_destroy, void, (Handle service)) \
    X(ostra_lumoid_grpc_model_IIdentityServiceService_getIdentityServiceServiceId, Block, ()) \
    X(ostra_lumoid_grpc_model_getPackageNameBinding, Block, ())
// clang-format on
