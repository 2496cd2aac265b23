#pragma once

#include <cstdint>

namespace Thalor::Engine {

/// Changes whenever a component is added to any object, and so whenever an object may have come to handle a step that
/// it did not handle before. A facility that keeps a list of the objects that handle a step knows by it when to look
/// again.
uint64_t HandlingVersion();

}  // namespace Thalor::Engine
