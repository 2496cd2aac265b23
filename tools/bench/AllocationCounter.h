#pragma once

#include <cstdint>

namespace Thalor {

/// Counts this thread's calls of operator new since it was made. A program that uses it gets a counting operator new.
class AllocationCounter {
public:
    AllocationCounter() : m_Start(Total()) {}

    uint64_t Count() const { return Total() - m_Start; }

private:
    static uint64_t Total();

    uint64_t m_Start;
};

}  // namespace Thalor
