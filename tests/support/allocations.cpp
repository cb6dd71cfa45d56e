#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t tCount = 0;

void* Allocate(std::size_t size) noexcept {
    ++tCount;
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

std::size_t support::AllocationCount() { return tCount; }

// A sanitizer supplies each form that is not replaced here, and would not recognise the others' blocks.
void* operator new(std::size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
