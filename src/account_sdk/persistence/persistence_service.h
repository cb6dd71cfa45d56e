#pragma once

#include "account_sdk/foundation/hub.h"

namespace ostra::foundation {

/// Stored data of the account platform, in containers per user.
class IPersistenceService : public HandleObject {
public:
    using HandleObject::HandleObject;
    ~IPersistenceService() override;
};

}  // namespace ostra::foundation
