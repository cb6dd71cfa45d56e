#include "identity/model/directory.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_DIRECTORY_MESSAGES(IDENTITY_DEFINE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
