#include "identity/model/devices.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_DEVICE_MESSAGES(IDENTITY_DEFINE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
