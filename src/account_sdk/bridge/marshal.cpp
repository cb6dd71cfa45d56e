#include "account_sdk/bridge/marshal.h"

#include "runtime/log.h"
#include "runtime/type_name.h"

namespace Ostra::Foundation::Utilities {

bool MarshalUtility::ReadByteArrayFromBridge(void* block, std::uint32_t size, std::vector<std::uint8_t>& bytes) {
    if (!block) {
        bytes.clear();
        return false;
    }
    const auto* first = static_cast<const std::uint8_t*>(block);
    bytes.assign(first, first + size);
    BridgeAllocator::Deallocate(block);
    return true;
}

void MarshalUtility::WarnUnhandled(const std::type_info& type) {
    runtime::LogWarning("SizeOf called with unhandled type: " + runtime::FullTypeName(type));
}

}  // namespace Ostra::Foundation::Utilities
