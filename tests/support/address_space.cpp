/*
 * Limits the address space to its present size plus some headroom, and drains the heap under such
 * a limit until malloc fails. The blocks taken are chained through their own first bytes, since a
 * separate list would itself need memory.
 */
#include "support/address_space.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <unistd.h>

namespace support {

AddressSpaceLimit::AddressSpaceLimit(std::size_t headroom) {
    getrlimit(RLIMIT_AS, &mBefore);
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    // The first number in statm is the total size in pages. Only the soft limit is lowered, so the
    // destructor may raise it again without privileges.
    const rlimit limit{.rlim_cur = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + headroom,
                       .rlim_max = mBefore.rlim_max};
    setrlimit(RLIMIT_AS, &limit);
}

AddressSpaceLimit::~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &mBefore); }

ExhaustedHeap::ExhaustedHeap(std::size_t size) {
    // Bounded, in case the limit does not hold on this system: a few gigabytes of small blocks at most.
    const std::size_t blockSize = std::max(size, sizeof(void*));
    for (std::size_t i = 0; i < (std::size_t{1} << 24U); ++i) {
        void* block = std::malloc(blockSize);
        if (!block) {
            mExhausted = true;
            return;
        }
        std::memcpy(block, &mTaken, sizeof mTaken);
        mTaken = block;
    }
}

ExhaustedHeap::~ExhaustedHeap() {
    while (mTaken) {
        void* before = nullptr;
        // The link must be read before the block that holds it is freed.
        std::memcpy(&before, mTaken, sizeof before);
        std::free(mTaken);
        mTaken = before;
    }
}

}  // namespace support
