#pragma once

#include <cstddef>
#include <cstdint>

namespace Thalor::Engine {

/// Asks for the `size` bytes at `address` to be brought into the cache, so that reading them a little later waits less.
/// Only a hint: it never faults, and a compiler without such an instruction leaves it out.
inline void Prefetch(const void* address, std::size_t size = 1)
{
#if defined(__GNUC__) || defined(__clang__)
    constexpr std::uintptr_t Line = 64;
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(address) & ~(Line - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(address) + (size > 0 ? size - 1 : 0);
    for (std::uintptr_t line = first; line <= last; line += Line)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
#else
    (void)address;
    (void)size;
#endif
}

}  // namespace Thalor::Engine
