#pragma once

#include "engine/imgui/GuiStyle.h"
#include "framework/input/DragGestureDetector.h"
#include "framework/input/JoyElement.h"
#include "framework/input/ScaleGestureDetector.h"
#include "framework/input/TapGestureDetector.h"
#include "framework/ui/TransformData.h"

namespace Thalor::Framework::TouchInput {

/// Lets the player rearrange on-screen controls: a tap selects one, a drag moves it and a pinch resizes it. The
/// controls are switched off for as long as it is enabled.
class JoyElementResizer : public DynamicBehaviour {
public:
    std::vector<Ref<JoyElement>> Elements;  ///< Where they overlap, a tap selects the earliest. Entries may be empty.
    std::optional<GuiStyle> BorderStyle;    ///< Of the frame round the selected one. None is the skin's box.

    const Ref<JoyElement>& SelectedElement() const { return m_SelectedElement; }

    void OnGui() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RegisterDetectors();
    void SetEditing(bool editing);
    void Select(const Ref<JoyElement>& element);

    void TapDetector_Tap(GestureDetector& sender, const TapGestureEventArgs& tap);
    void DragDetector_Drag(GestureDetector& sender, const DragGestureEventArgs& drag);
    void ScaleDetector_ScaleStart();
    void ScaleDetector_Scale(GestureDetector& sender, const ScaleGestureEventArgs& pinch);

    ScaleGestureDetector m_ScaleDetector;
    DragGestureDetector m_DragDetector;
    TapGestureDetector m_TapDetector;
    bool m_AreDetectorsRegistered = false;

    Ref<JoyElement> m_SelectedElement;
    UI::TransformData m_StartScaleTransform;  ///< The selected one as the pinch began.
    Rect m_StartScalePosition;
};

}  // namespace Thalor::Framework::TouchInput
