/*
 * Moves an image's fill towards a target, and turns an image's fill into a colour or a text. The
 * colour and the text are written only when the fill differs from that of the previous Update.
 */
#include "framework/ui/ImageFill.h"

#include "framework/ui/SliderWidgets.h"

namespace Thalor::Framework::UI {

void ImageFillLinearValue::Reset(float value)
{
    m_Value.Reset(value);
    ShowValue();
}

void ImageFillLinearValue::OnCreate()
{
    m_Image = GetObject().Get<UiImage>();
    ShowValue();
}

void ImageFillLinearValue::Update()
{
    m_Value.Update(Speed);
    ShowValue();
}

void ImageFillLinearValue::ShowValue()
{
    if (m_Image)
        m_Image->SetFillAmount(m_Value.Value);
}

void ImageFillGradiant::Update()
{
    if (m_Image && std::exchange(m_Fill, m_Image->FillAmount()) != m_Image->FillAmount())
        m_Image->Color = Gradient.Evaluate(m_Fill);
}

std::string ImageFillText::GetText() const
{
    return FormatValue(Format, m_Value * Multiplier, CastInteger);
}

void ImageFillText::Update()
{
    // m_Value starts at the lowest float, so even an empty image gets its text on the first
    // Update.
    if (m_Text && Image && std::exchange(m_Value, Image->FillAmount()) != Image->FillAmount())
        m_Text->Text = GetText();
}

}  // namespace Thalor::Framework::UI
