#include "bench/AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t g_Allocations = 0;

}  // namespace

uint64_t Thalor::AllocationCounter::Total()
{
    return g_Allocations;
}

#if defined(THALOR_ADDRESS_SANITIZER) || defined(THALOR_THREAD_SANITIZER)

// A sanitizer must keep its own operator new, so there the count stays 0; the optimised build is the one that counts.

#else

// The array and no-throw forms of the standard library call these.
void* operator new(size_t size)
{
    ++g_Allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* operator new(size_t size, std::align_val_t alignment)
{
    ++g_Allocations;
    // The size of what aligned_alloc gives must be a multiple of the alignment.
    const auto align = static_cast<size_t>(alignment);
    if (void* memory = std::aligned_alloc(align, (std::max<size_t>(size, 1) + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

#endif
