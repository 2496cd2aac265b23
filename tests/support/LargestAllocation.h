#pragma once

#include <cstddef>

namespace Thalor {

/// The largest block of memory that any thread asked for at once, through malloc, calloc, realloc or operator new,
/// since it was made: the mark of a decoder that sizes a buffer by what its input claims, even where the pages are
/// never touched and the resident size stays small. A program that uses it gets a malloc that notes each request and
/// passes it on to the C library's.
class LargestAllocation {
public:
    LargestAllocation() { Reset(); }

    /// In bytes.
    size_t Size() const;

private:
    static void Reset();
};

}  // namespace Thalor
