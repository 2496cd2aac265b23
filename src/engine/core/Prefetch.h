#pragma once

#include <cstddef>
#include <cstdint>

namespace Thalor::Engine {

/// The size of a line of the cache on every processor the game runs on: what lies in one line comes in one trip.
inline constexpr std::size_t CacheLine = 64;

/// Asks for the `size` bytes at `address` to be brought into the cache, so that reading them a little later waits less.
/// Only a hint: it never faults, and a compiler without such an instruction leaves it out.
inline void Prefetch(const void* address, std::size_t size = 1)
{
#if defined(__GNUC__) || defined(__clang__)
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(address) & ~(CacheLine - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(address) + (size > 0 ? size - 1 : 0);
    for (std::uintptr_t line = first; line <= last; line += CacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
#else
    (void)address;
    (void)size;
#endif
}

}  // namespace Thalor::Engine
