#include "account_sdk/persistence/persistence_service.h"

#include "account_sdk/bridge/native.h"

namespace ostra::foundation {

IPersistenceService::~IPersistenceService() { Finalise(native::ostra_foundation_IPersistenceService_destroy); }

}  // namespace ostra::foundation
