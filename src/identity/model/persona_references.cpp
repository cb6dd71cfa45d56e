#include "identity/model/persona_references.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_PERSONA_REFERENCE_MESSAGES(IDENTITY_DEFINE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
