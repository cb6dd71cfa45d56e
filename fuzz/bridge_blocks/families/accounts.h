#pragma once

#include "bridge_blocks.h"
#include "identity/model/accounts.h"

namespace bridge_blocks {

/// The account messages, in the order of their table, and the shortened key's data with its metadata entries.
using AccountMessages = Family<void IDENTITY_ACCOUNT_MESSAGES(BRIDGE_BLOCKS_MESSAGE), model::ShortenKeyData,
                               model::ShortenKeyData::MetadataEntry>;

}  // namespace bridge_blocks
