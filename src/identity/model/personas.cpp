#include "identity/model/personas.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_PERSONA_MESSAGES(IDENTITY_DEFINE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
