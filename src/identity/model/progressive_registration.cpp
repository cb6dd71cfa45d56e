#include "identity/model/progressive_registration.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_PROGRESSIVE_REGISTRATION_MESSAGES(IDENTITY_DEFINE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
