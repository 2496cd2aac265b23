// Lets libFuzzer drive a fuzz target in place of the plain driver: it picks the inputs by the code that they reach, and
// keeps the one that fails.

#include "Fuzz.h"

#include "engine/core/Log.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        FuzzOne({data, size});
    } catch (const std::exception& error) {
        // An error that the target does not allow is a fault, as a crash is.
        fmt::print(stderr, "{}: {}\n", Thalor::Log::TypeName(typeid(error)), error.what());
        std::abort();
    }
    return 0;
}
