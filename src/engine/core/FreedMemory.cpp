/*
 * Trims glibc's heap; with another C library, it does nothing.
 */
#include "engine/core/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Thalor::Engine {

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Thalor::Engine
