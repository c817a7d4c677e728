/*
 * Unless the address sanitizer is on, replaces global new and delete with malloc and free to count
 * per thread; array news count too, since their default forms call this operator.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t s_Allocations = 0;

}  // namespace

std::int64_t AllocationCount() { return s_Allocations; }

#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++s_Allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif
