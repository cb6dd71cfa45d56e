#include "identity/model/accounts.h"

#include "identity/model/codec.h"

namespace ostra::lumoid::grpc::model {

IDENTITY_ACCOUNT_MESSAGES(IDENTITY_DEFINE_MESSAGE)
IDENTITY_DEFINE_MESSAGE(ShortenKeyData)
IDENTITY_DEFINE_MESSAGE(ShortenKeyData::MetadataEntry)

}  // namespace ostra::lumoid::grpc::model
