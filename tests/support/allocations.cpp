#include "support/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

thread_local std::size_t tCount = 0;
std::atomic<std::size_t> gLiveBytes = 0;

void* Allocate(std::size_t size) noexcept {
    ++tCount;
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block) gLiveBytes.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
    return block;
}

void Free(void* block) noexcept {
    if (block) gLiveBytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

std::size_t support::AllocationCount() { return tCount; }
std::size_t support::LiveHeapBytes() { return gLiveBytes.load(std::memory_order_relaxed); }

// A sanitizer supplies each form that is not replaced here, and would not recognise the others' blocks.
void* operator new(std::size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
