#include "identity/model/profiles.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_PROFILE_MESSAGES(IDENTITY_DEFINE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
