#include "support/LargestAllocation.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

// Constant-initialised, so that it serves the requests made before any constructor runs.
constinit std::atomic<size_t> g_Largest = 0;

void Note(size_t size)
{
    size_t seen = g_Largest.load(std::memory_order_relaxed);
    while (size > seen && !g_Largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

}  // namespace

size_t Thalor::LargestAllocation::Size() const
{
    return g_Largest.load(std::memory_order_relaxed);
}

void Thalor::LargestAllocation::Reset()
{
    g_Largest.store(0, std::memory_order_relaxed);
}

#if defined(THALOR_ADDRESS_SANITIZER) || defined(THALOR_THREAD_SANITIZER)

// A sanitizer must keep its own malloc, and tells of every block that it gives through a hook.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));

namespace {

[[maybe_unused]] const int g_Hooked = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, size_t size) { Note(size); }, [](const volatile void*) {});

}  // namespace

#else

// The C library's own entry points, which its malloc, calloc and realloc are; free and the aligned forms stay its own.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

void* malloc(size_t size) noexcept
{
    Note(size);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept
{
    size_t total = SIZE_MAX;
    Note(__builtin_mul_overflow(count, size, &total) ? SIZE_MAX : total);
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept
{
    Note(size);
    return __libc_realloc(block, size);
}
}

#endif
