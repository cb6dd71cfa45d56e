#pragma once

#include <cstddef>

#include <sys/resource.h>

#include "support/sanitizers.h"

namespace support {

/// Keeps this process's address space about where it is while it lives, so that an allocation beyond `headroom`
/// fails. Not for a process whose other threads allocate meanwhile, nor under kSanitized: the sanitizers reserve more
/// address space than any limit leaves.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(std::size_t headroom);
    ~AddressSpaceLimit();
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    rlimit mBefore{};
};

/// Takes every free block of `size` bytes from the heap while it lives, so that the next `malloc` of that size fails;
/// gives them all back when it goes. Holds an address-space limit meanwhile. `Exhausted()` tells whether it got there.
class ExhaustedHeap {
public:
    explicit ExhaustedHeap(std::size_t size);
    ~ExhaustedHeap();
    ExhaustedHeap(const ExhaustedHeap&) = delete;
    ExhaustedHeap& operator=(const ExhaustedHeap&) = delete;

    [[nodiscard]] bool Exhausted() const { return mExhausted; }

private:
    AddressSpaceLimit mLimit{0};
    void* mTaken = nullptr;  // a chain of the blocks taken, each holding the address of the one before
    bool mExhausted = false;
};

}  // namespace support
