#pragma once

#include "framework/gui/controls/Control.h"

namespace Thalor::Framework::GUI {

/// A label with an outline: four copies of its text in the stroke colour, each shifted to one side, under the label
/// itself. The outline takes its colour and size only once the label has a Style; without one it keeps the style that
/// it last had.
class StrokeLable : public Label {
public:
    Color StrokeColor = Color::Black;
    Thickness StrokeThickness{1};
    int StrokeFont = 0;  ///< Added to the font size for the outline.

    using Label::Label;

    /// The outline copies share the label's parent, and so its enabled state.
    void SetParent(IControl* parent) override;

protected:
    void OnRenderAreaChanged() override;
    void Render() override;

private:
    void ApplyStyle();

    /// The style that the outline was last given, and the Style that it copies.
    std::shared_ptr<GuiStyle> m_StrokeStyle;
    std::shared_ptr<GuiStyle> m_CopiedStyle;
    Label m_Left;
    Label m_Down;
    Label m_Up;
    Label m_Right;
};

}  // namespace Thalor::Framework::GUI
