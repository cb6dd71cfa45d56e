#include "identity/model/external_references.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_EXTERNAL_REFERENCE_MESSAGES(IDENTITY_DEFINE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
