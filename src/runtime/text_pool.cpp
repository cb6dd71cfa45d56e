#include "runtime/text_pool.h"

#include <cstring>

namespace runtime {

std::string_view TextPool::Add(std::string_view text) {
    constexpr std::size_t kBlock = 64 * 1024;
    if (text.empty()) return {};
    if (text.size() > kBlock) {
        // One of its own, so that the current block keeps its room for the texts that follow.
        auto& block = mBlocks.emplace_back(std::make_unique_for_overwrite<char[]>(text.size()));
        return {static_cast<const char*>(std::memcpy(block.get(), text.data(), text.size())), text.size()};
    }
    if (text.size() > mLeft) {
        mFree = mBlocks.emplace_back(std::make_unique_for_overwrite<char[]>(kBlock)).get();
        mLeft = kBlock;
    }
    const std::string_view copy(static_cast<const char*>(std::memcpy(mFree, text.data(), text.size())), text.size());
    mFree += text.size();
    mLeft -= text.size();
    return copy;
}

}  // namespace runtime
