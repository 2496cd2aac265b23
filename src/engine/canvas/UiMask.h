#pragma once

#include "engine/canvas/UiComponent.h"

namespace Thalor::Engine {

/// Cuts the descendants, for the eye and for the pointer, to the upright rectangle round its own.
class UiMask : public UiComponent {};

}  // namespace Thalor::Engine
