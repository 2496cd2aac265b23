#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "framework/core/scenes/Fading.h"

namespace Thalor::Framework::UI {

/// Gives the canvas group of its object the alpha of a fader. It stands still while the game is paused.
class FadingCanvas : public DynamicBehaviour {
public:
    Ref<Framework::Fading> Fading;  ///< The one on the same object, unless another is set.

protected:
    void GetReferences() override;
    void OnEnable() override;
    void Update() override;

private:
    void CopyAlpha();

    Ref<CanvasGroup> m_Group;
};

}  // namespace Thalor::Framework::UI
