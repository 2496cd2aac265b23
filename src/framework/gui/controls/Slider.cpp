/*
 * Holds a value that keys and the drawn slider both change through SetValue, which calls
 * OnValueChanged only when the value differs. Render draws and takes the result in one call, so a
 * change can be announced in the middle of drawing. A limit that is moved past the other carries
 * it along.
 */
#include "framework/gui/controls/Slider.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

void Slider::SetValue(float value)
{
    if (std::exchange(m_Value, value) != value)
        OnValueChanged();
}

void Slider::SetMinValue(float value)
{
    m_MinValue = value;
    // A range of 0..10 given a minimum of 15 becomes 15..15; the value is left as it is.
    m_MaxValue = std::max(m_MaxValue, value);
}

void Slider::SetMaxValue(float value)
{
    m_MaxValue = value;
    m_MinValue = std::min(m_MinValue, value);
}

bool Slider::HandleCommand(const UICommand& command)
{
    if (const int step = command.StepAlong(Orientation); step != 0)
        SetValue(m_Value + float(step) * KeyStep);
    else if (command.Key == KeyCommand::Home)
        SetValue(m_MinValue);
    else if (command.Key == KeyCommand::End)
        SetValue(m_MaxValue);
    else
        return false;
    // A command it knows counts as handled even when the value stays the same.
    return true;
}

void Slider::Render()
{
    NameNextWidget();
    Extent across = Along(RenderArea(), Across(Orientation));
    if (DrawCenter > 0)
        across = across.Centered(DrawCenter);

    // One style without the other is ignored, and null is passed for both.
    const bool isStyled = Style && ThumbStyle;
    const auto draw = Orientation == GUI::Orientation::Horizontal ? Gui::HorizontalSlider : Gui::VerticalSlider;
    SetValue(draw(MakeRect(Orientation, Along(RenderArea(), Orientation), across), m_Value, m_MinValue, m_MaxValue,
                  isStyled ? Style.get() : nullptr, isStyled ? ThumbStyle.get() : nullptr));
}

}  // namespace Thalor::Framework::GUI
