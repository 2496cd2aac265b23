#pragma once

#include <cstdint>

namespace Thalor::Engine {

/// How much of the processor a worker thread asks for beside the others.
enum class ThreadPriority : uint8_t { Lowest = 0, BelowNormal = 1, Normal = 2, AboveNormal = 3, Highest = 4 };

/// Applies to the calling thread only. A priority above normal needs rights that a program seldom has; without them
/// the thread keeps the priority it had, which is no error.
void SetThisThreadPriority(ThreadPriority priority);

}  // namespace Thalor::Engine
