#include "identity/model/security.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_SECURITY_MESSAGES(IDENTITY_DEFINE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
