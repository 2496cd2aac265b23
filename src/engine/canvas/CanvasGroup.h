#pragma once

#include "engine/canvas/UiComponent.h"

namespace Thalor::Engine {

/// Fades or locks an element with all its descendants.
class CanvasGroup : public UiComponent {
public:
    float Alpha = 1;
    bool Interactable = true;    ///< When off, the widgets below ignore the pointer but keep their look.
    bool BlocksRaycasts = true;  ///< When off, the pointer passes through to what lies beneath.

    /// Whether every group on the object and above it is interactable.
    static bool AllowsInteraction(const SceneObject& object);

protected:
    void Expose(Exposed& members) override;
};

}  // namespace Thalor::Engine
