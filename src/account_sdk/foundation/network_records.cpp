/*
 * Moves a RawBuffer between its byte vector and a 12-byte native block: 4 bytes of length, then
 * the data slot at offset 4.
 */
#include "account_sdk/foundation/network_records.h"

namespace ostra::foundation {
namespace {

namespace bridge = Ostra::Foundation::Utilities::bridge;
using Ostra::Foundation::Utilities::BridgeAllocator;
using Ostra::Foundation::Utilities::MarshalUtility;

constexpr std::int32_t kSize = 12;

}  // namespace

void RawBuffer::Deserialize(void* block) {
    if (!block) return;
    std::uint32_t length;
    std::memcpy(&length, block, 4);
    void* data = bridge::LoadSlot(static_cast<const std::byte*>(block) + 4);
    // A failed read leaves the buffer empty, not half filled or stale.
    if (!MarshalUtility::ReadByteArrayFromBridge(data, length, bytes)) bytes.clear();
}

void* RawBuffer::Serialize() const {
    std::byte* block = bridge::NewBlock(kSize);
    if (!block) return nullptr;
    void* data = bytes.empty() ? nullptr : MarshalUtility::Serialize(bytes);
    // Without a byte block the length becomes 0, so it never promises bytes that are not there.
    const auto length = static_cast<std::uint32_t>(data ? bytes.size() : 0);
    std::memcpy(block, &length, 4);
    bridge::StoreSlot(block + 4, data);
    return block;
}

void RawBuffer::Discard(void* block) {
    if (!block) return;
    // Freed first, because its address is stored in the block.
    BridgeAllocator::Deallocate(bridge::LoadSlot(static_cast<const std::byte*>(block) + 4));
    BridgeAllocator::Deallocate(block);
}

}  // namespace ostra::foundation
