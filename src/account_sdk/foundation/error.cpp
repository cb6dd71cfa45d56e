#include "account_sdk/foundation/error.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::foundation {

namespace calls = Ostra::Foundation::Utilities::calls;
using Text = std::optional<std::string>;

Text FoundationError::getDomain() { return calls::Get<Text>(native::ostra_foundation_FoundationError_getDomain); }
Text HttpError::getDomain() { return calls::Get<Text>(native::ostra_foundation_HttpError_getDomain); }
Text SslError::getDomain() { return calls::Get<Text>(native::ostra_foundation_SslError_getDomain); }
Text SocketError::getDomain() { return calls::Get<Text>(native::ostra_foundation_SocketError_getDomain); }
Text GrpcStatusError::getDomain() { return calls::Get<Text>(native::ostra_foundation_GrpcStatusError_getDomain); }

}  // namespace ostra::foundation
