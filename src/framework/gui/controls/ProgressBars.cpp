#include "framework/gui/controls/ProgressBars.h"

#include "engine/render/Texture.h"

namespace Thalor::Framework::GUI {

namespace {

void RequireRoundSize(float size, float least)
{
    if (size < least)
        throw std::invalid_argument("BorderInPixels can not be lower than i pixel");
}

}  // namespace

ProgressBar::ProgressBar()
{
    m_Fill->Scale = ScaleMode::StretchToFill;
    Controls.Add(m_Background);
    Controls.Add(m_Fill);
}

void ProgressBar::SetValue(float value)
{
    if (std::exchange(m_Value, Math::Clamp01(value)) != value)
        OnValueChanged();
}

void ProgressBar::OnValueChanged()
{
    Invalidate();
    ValueChanged.Raise(*this);
}

void ProgressBar::UpdateLayout()
{
    const Rect whole{0, 0, ActualWidth(), ActualHeight()};
    Rect fill = FillMargin.Shrink(whole);
    fill.Width *= m_Value;
    m_Background->SetPosition(whole);
    m_Fill->SetPosition(fill);
    CanvasPanel::UpdateLayout();
}

RoundSidedProgressBar::RoundSidedProgressBar(std::shared_ptr<Texture> texture, GUI::Orientation orientation,
                                             float roundSize)
    : Orientation(orientation), m_RoundSize(roundSize)
{
    SetTexture(std::move(texture));
    RequireRoundSize(roundSize, 0);
    for (const auto& part : {m_Start, m_Middle, m_End})
        Controls.Add(part);
}

void RoundSidedProgressBar::SetTexture(std::shared_ptr<Texture> texture)
{
    if (!texture)
        throw std::invalid_argument("Invalid texture for RoundSidedImage");
    m_Start->Texture = m_Middle->Texture = m_End->Texture = std::move(texture);
    UpdateCoordinates();
}

void RoundSidedProgressBar::SetRoundSize(float size)
{
    RequireRoundSize(size, 1);
    m_RoundSize = size;
    UpdateCoordinates();
}

void RoundSidedProgressBar::SetValue(float value)
{
    m_Value = Math::Clamp01(value);
    OnValueChanged();
}

void RoundSidedProgressBar::OnValueChanged()
{
    UpdateCoordinates();
    ValueChanged.Raise(*this);
}

void RoundSidedProgressBar::OnRenderAreaChanged()
{
    SetPosition({X(), Y(), ActualWidth(), ActualHeight()});
    UpdateCoordinates();
    CanvasPanel::OnRenderAreaChanged();
}

/// The parts are cut by the caps' share of the texture and placed by their share of the bar. A part shows only once the
/// value has reached it by both measures.
void RoundSidedProgressBar::UpdateCoordinates()
{
    const float length = Along(Position(), Orientation).Length;
    const float filled = m_Value * length;
    const float cap = m_RoundSize;
    const float middleFrom = cap / Along(Vector2(GetTexture()->Width(), GetTexture()->Height()), Orientation);
    const float middleTo = 1 - middleFrom;

    ShowPart(*m_Start, {0, cap}, {0, std::min(m_Value, middleFrom)},
             m_Value > std::numeric_limits<float>::denorm_min());
    ShowPart(*m_Middle, {cap, std::min(filled, length - cap) - cap},
             {middleFrom, std::min(m_Value, middleTo) - middleFrom}, m_Value > middleFrom);
    ShowPart(*m_End, {length - cap, filled - (length - cap)}, {middleTo, m_Value - middleTo}, m_Value > middleTo);
}

void RoundSidedProgressBar::ShowPart(ImageWithTexCoords& part, Extent place, Extent source, bool isShown) const
{
    part.SetVisible(isShown && place.Length > 0);
    if (!part.IsVisible())
        return;
    if (Orientation == GUI::Orientation::Vertical)
        source.Start = 1 - source.End();
    part.TextureCoordinate = MakeRect(Orientation, source, {0, 1});
    part.SetPosition(MakeRect(Orientation, place, {0, Along(Position(), Across(Orientation)).Length}));
}

}  // namespace Thalor::Framework::GUI
