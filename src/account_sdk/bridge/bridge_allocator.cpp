#include "account_sdk/bridge/bridge_allocator.h"

#include <atomic>
#include <cstdlib>

#include "account_sdk/bridge/native.h"

namespace Ostra::Foundation::Utilities {
namespace {

std::atomic<std::int64_t> sLiveBlocks = 0;

}  // namespace

std::int32_t BridgeAllocator::Allocate(std::int32_t numberOfBytes, void** block) noexcept {
    *block = numberOfBytes > 0 ? std::malloc(static_cast<std::size_t>(numberOfBytes)) : nullptr;
    if (!*block) return 0;
    sLiveBlocks.fetch_add(1, std::memory_order_relaxed);
    return numberOfBytes;
}

void BridgeAllocator::Deallocate(void* block) noexcept {
    if (!block) return;
    sLiveBlocks.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}

void BridgeAllocator::Setup() {
    ::ostra::native::setAllocate(&Allocate);
    ::ostra::native::setDeallocate(&Deallocate);
}

std::int64_t BridgeAllocator::LiveBlocks() noexcept { return sLiveBlocks.load(std::memory_order_relaxed); }

}  // namespace Ostra::Foundation::Utilities
