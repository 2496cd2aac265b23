/*
 * Counts a target as interactive while it is enabled and its canvas groups allow it.
 */
#include "engine/canvas/PointerTarget.h"

#include "engine/canvas/CanvasGroup.h"

namespace Thalor::Engine {

bool PointerTarget::IsInteractive() const
{
    return IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

}  // namespace Thalor::Engine
