#include "identity/model/statuses.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_STATUS_MESSAGES(IDENTITY_DEFINE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
