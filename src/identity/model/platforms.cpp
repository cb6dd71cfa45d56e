#include "identity/model/platforms.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_PLATFORM_MESSAGES(IDENTITY_DEFINE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
