#pragma once

#include "engine/imgui/GuiStyle.h"
#include "engine/scene/Component.h"
#include "framework/core/screen/ScreenSizeChange.h"

namespace Thalor::Framework {

/// Scales a GUI skin whenever the screen's size changes. Sizes are in units of a tenth of its width plus its height.
class DynamicSkin : public Component {
public:
    std::shared_ptr<GuiSkin> Skin;

    float BoxFontSize = 0.1f;
    float ButtonFontSize = 0.1f;
    float ToggleFontSize = 0.1f;
    float LabelFontSize = 0.1f;
    float TextFieldFontSize = 0.1f;
    float TextAreaFontSize = 0.1f;
    Vector2 HorizontalSliderThumbSize{0.2f};
    Vector2 VerticalSliderThumbSize{0.2f};
    Vector2 ScrollbarSize{0.2f};     ///< The vertical bar's width and the horizontal bar's height.
    Edges HorizontalSliderOverflow;  ///< In hundredths of a unit.
    Edges VerticalSliderOverflow;

protected:
    void Update() override;

private:
    void ScaleFonts(float unit) const;
    void ScaleControls(float unit) const;

    ScreenSizeChange m_ScreenSizeChange;
};

}  // namespace Thalor::Framework
