#include "identity/model/search.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_SEARCH_MESSAGES(IDENTITY_DEFINE_MESSAGE)

}  // namespace ostra::lumoid::grpc::model
