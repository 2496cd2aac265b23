/*
 * One widget drives a slider towards a target in steps, and the other reads a slider and rewrites
 * a text when it moves.
 */
#include "framework/ui/SliderWidgets.h"

#include "engine/core/Strings.h"

namespace Thalor::Framework::UI {

void SliderLinearValue::Reset(float value)
{
    m_Value.Reset(value);
    ShowValue();
}

void SliderLinearValue::OnCreate()
{
    m_Slider = GetObject().Get<UiSlider>();
    ShowValue();
}

void SliderLinearValue::Update()
{
    m_Value.Update(Speed);
    ShowValue();
}

void SliderLinearValue::ShowValue()
{
    // Reset may run before OnCreate has found the slider; the value is kept and shown then.
    if (m_Slider)
        m_Slider->SetValue(m_Value.Value);
}

std::string SliderText::GetText() const
{
    return FormatValue(Format, m_Value * Multiplier, CastInteger);
}

void SliderText::Update()
{
    // The exchange stores the new value before GetText reads it. The lowest float as the start
    // makes the first update print.
    if (m_Text && Slider && std::exchange(m_Value, Slider->Value()) != Slider->Value())
        m_Text->Text = GetText();
}

std::string FormatValue(std::string_view pattern, float value, bool castInteger)
{
    // Truncation goes towards zero: 2.9 becomes 2 and -2.9 becomes -2.
    return castInteger ? Strings::Format(pattern, std::llround(std::trunc(value))) : Strings::Format(pattern, value);
}

}  // namespace Thalor::Framework::UI
