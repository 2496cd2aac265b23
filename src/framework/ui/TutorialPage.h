#pragma once

#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiText.h"
#include "engine/input/Key.h"
#include "framework/ui/TransformData.h"

namespace Thalor::Framework::UI {

/// One step of a tutorial. It ends when its target button is clicked; without one, on a touch inside the highlighted
/// element; without that either, on any key or touch, or when its time is up.
class TutorialPage : public Component {
public:
    Ref<UiButton> TargetButton;
    Ref<RectTransform> TargetMask;  ///< The element to highlight.
    bool HideOnTarget = true;       ///< Off makes it a timed page although it highlights something.
    Ref<SceneObject> Info;          ///< The explanation's panel, which pages may share.
    Ref<UiText> Text;
    std::string TextKey;
    int DictionaryIndex = 0;
    float MinDuration = 0.1f;  ///< Seconds, for a timed page.
    float MaxDuration = 5;
    TransformData InfoTD;  ///< Where Info is put.
    /// A timed page that teaches a control lets it work as it would without the page: a touch that begins on the
    /// highlighted element, and the keys that the text names, go on to what lies beneath.
    bool TargetTakesTouches = false;
    std::vector<Key> Keys;

    virtual void OnShow();
    virtual void OnHide();

    bool EndsOnTouchInside() const { return !TargetButton && HideOnTarget && TargetMask; }
    bool IsTimed() const { return !TargetButton && !EndsOnTouchInside(); }
};

}  // namespace Thalor::Framework::UI
