#include "identity/model/consent.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_CONSENT_MESSAGES(IDENTITY_DEFINE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
