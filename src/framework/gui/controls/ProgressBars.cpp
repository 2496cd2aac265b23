/*
 * Two bars turn a value of 0..1 into positions for their child images. The plain one scales its
 * fill whenever it is laid out. The round-sided one needs a cut of the texture and a place on the
 * bar for each of three parts; a new texture, cap size, value or render area leads to
 * UpdateCoordinates, which works out both.
 */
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
    // Scaled after the margin is taken off, so a full bar stops at the right margin: 200 wide with
    // margins of 10 leaves 180, and a value of 0.5 fills 90 of it.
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
    // UpdateCoordinates takes the bar's length from Position(), so the actual size has to be
    // stored there first.
    SetPosition({X(), Y(), ActualWidth(), ActualHeight()});
    UpdateCoordinates();
    CanvasPanel::OnRenderAreaChanged();
}

/// The parts are cut by the caps' share of the texture and placed by their share of the bar. A part shows only once the
/// value has reached it by both measures, so that none is drawn at a stale place or with a negative size.
void RoundSidedProgressBar::UpdateCoordinates()
{
    constexpr float Least = std::numeric_limits<float>::denorm_min();
    const bool isVertical = Orientation == GUI::Orientation::Vertical;
    const float value = m_Value;
    const float cap = m_RoundSize;
    const float length = Along(Position(), Orientation).Length;
    const float textureLength = Along(Vector2(GetTexture()->Width(), GetTexture()->Height()), Orientation);
    const float middleFrom = isVertical ? std::max(Least, cap / textureLength) : cap / textureLength;
    const float middleTo = 1 - middleFrom;
    // With a cap of 20, a texture 100 long and a bar 200 long, the cuts lie at 0.2 and 0.8 of the
    // texture, but the caps meet the middle at 0.1 and 0.9 of the bar.
    const float capShare = cap / length;

    SetSource(*m_Start, {0, std::min(value, middleFrom)});
    // The max keeps the length at 0, not below, while the value is still within the start cap.
    SetSource(*m_Middle, {middleFrom, std::max(middleFrom, std::min(value, middleTo)) - middleFrom});
    SetSource(*m_End, {middleTo, std::max(middleTo, value) - middleTo});

    const bool reachesEnd = value > 1 - capShare;
    const bool reachesMiddle = value > capShare;
    m_Start->SetVisible(value > Least);
    // With those numbers a value of 0.15 has passed 0.1 of the bar but not 0.2 of the texture, so
    // the middle stays hidden.
    m_Middle->SetVisible(value > middleFrom && reachesMiddle);
    m_End->SetVisible(value > middleTo && reachesEnd);

    // Comparisons with NaN are false, so all three parts are hidden already and need no place.
    if (std::isnan(value))
        return;
    SetPlace(*m_Start, {0, cap});
    if (reachesEnd) {
        SetPlace(*m_Middle, {cap, length - 2 * cap});
        SetPlace(*m_End, {length - cap, (value - (1 - capShare)) * length});
    } else if (reachesMiddle) {
        // At 0.5 the middle starts at 20 and is (0.5 - 0.1) * 200 = 80 long, so the fill ends at
        // 100, half the bar.
        SetPlace(*m_Middle, {cap, (value - capShare) * length});
    }
}

void RoundSidedProgressBar::SetSource(ImageWithTexCoords& part, Extent source) const
{
    // A vertical cut is counted from the other end of the texture: start 0 and length 0.2 become
    // start 0.8 and length 0.2.
    if (Orientation == GUI::Orientation::Vertical)
        source.Start = 1 - source.End();
    part.TextureCoordinate = MakeRect(Orientation, source, {0, 1});
}

void RoundSidedProgressBar::SetPlace(ImageWithTexCoords& part, Extent place) const
{
    part.SetPosition(MakeRect(Orientation, place, {0, Along(Position(), Across(Orientation)).Length}));
}

}  // namespace Thalor::Framework::GUI
