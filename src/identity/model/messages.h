#pragma once

/// Every identity message, of all families.
#include "identity/model/accounts.h"
#include "identity/model/consent.h"
#include "identity/model/devices.h"
#include "identity/model/directory.h"
#include "identity/model/external_references.h"
#include "identity/model/persona_references.h"
#include "identity/model/personas.h"
#include "identity/model/platforms.h"
#include "identity/model/profiles.h"
#include "identity/model/progressive_registration.h"
#include "identity/model/search.h"
#include "identity/model/security.h"
#include "identity/model/statuses.h"
