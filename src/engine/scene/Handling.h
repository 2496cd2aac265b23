#pragma once

#include "engine/scene/Step.h"

#include <cstdint>

namespace Thalor::Engine {

/// Changes whenever a component that handles the step is added to any object, and so whenever an object may have come
/// to handle it. An object never stops handling a step, so a facility that keeps a list of the objects that handle
/// one knows by this when to look again, and is not sent looking by the many components that handle other steps.
uint64_t HandlingVersion(Step step);

}  // namespace Thalor::Engine
