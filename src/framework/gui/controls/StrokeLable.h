#pragma once

#include "framework/gui/controls/Control.h"

namespace Thalor::Framework::GUI {

/// A label with an outline. The outline takes its colour and size only once the label has a Style.
class StrokeLable : public Label {
public:
    Color StrokeColor = Color::Black;
    Thickness StrokeThickness{1};
    int StrokeFont = 0;  ///< Added to the font size for the outline.

    using Label::Label;

protected:
    void Render() override;

private:
    std::optional<GuiStyle> m_StrokeStyle;
};

}  // namespace Thalor::Framework::GUI
