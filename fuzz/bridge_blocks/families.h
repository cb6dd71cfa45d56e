#pragma once

#include "bridge_blocks/families/accounts.h"
#include "bridge_blocks/families/consent.h"
#include "bridge_blocks/families/devices.h"
#include "bridge_blocks/families/directory.h"
#include "bridge_blocks/families/external_references.h"
#include "bridge_blocks/families/persona_references.h"
#include "bridge_blocks/families/personas.h"
#include "bridge_blocks/families/platforms.h"
#include "bridge_blocks/families/profiles.h"
#include "bridge_blocks/families/progressive_registration.h"
#include "bridge_blocks/families/search.h"
#include "bridge_blocks/families/security.h"
#include "bridge_blocks/families/statuses.h"

namespace bridge_blocks {

/// Every identity message, by family, in the order of the families' tables. Each family has a header of its own, so
/// that what reads or writes one family compiles without the messages of the others.
using Families = Types<AccountMessages, PersonaMessages, SearchMessages, StatusMessages, ProfileMessages,
                       ConsentMessages, DirectoryMessages, PersonaReferenceMessages, ExternalReferenceMessages,
                       PlatformMessages, ProgressiveRegistrationMessages, SecurityMessages, DeviceMessages>;

}  // namespace bridge_blocks
