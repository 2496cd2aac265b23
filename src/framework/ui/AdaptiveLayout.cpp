/*
 * Components that fit UI elements to the screen or to their container. The ScreenSized family
 * polls in Update and calls Resize with a length taken from the screen. The grid family instead
 * hooks into the grid's Arranging event and sets the cell size there. WidescreenAspectRatio acts
 * only when it is enabled.
 */
#include "framework/ui/AdaptiveLayout.h"

#include "engine/canvas/UiSlider.h"
#include "engine/canvas/UiText.h"
#include "framework/core/localization/Localization.h"
#include "framework/ui/RtlTransform.h"

namespace Thalor::Framework::UI {
namespace {

constexpr float ScreenShare = 0.1f;
constexpr std::array WideAspects{16.0f / 9, 1.6f};

void Require(bool isThere, std::string_view component, std::string_view needed)
{
    if (!isThere)
        throw std::runtime_error(fmt::format("{} needs a {}", component, needed));
}

// Changes one axis, 0 for width and 1 for height, and keeps the other.
void SetLength(RectTransform& rect, int axis, float length)
{
    Vector2 size = rect.SizeDelta();
    size[axis] = length;
    rect.SetSizeDelta(size);
}

}  // namespace

void ScreenSized::Update()
{
    // The applied factors start at zero, so any nonzero factor makes the first update resize.
    const Vector3 factors(ScreenFactor, ScreenWidthFactor, ScreenHeightFactor);
    if (!m_ScreenSizeChange.IsChanged() && factors == m_AppliedFactors)
        return;
    m_AppliedFactors = factors;
    // At 1920 by 1080 with both weights at 1 this passes 300, which a ScreenFactor of 0.2 turns
    // into 60.
    Resize((ScreenWidthFactor * Screen::Size().x + ScreenHeightFactor * Screen::Size().y) * ScreenShare);
}

void DynamicHandleSize::OnCreate()
{
    Require(GetObject().Get<UiSlider>(), "DynamicHandleSize", "UiSlider");
}

void DynamicHandleSize::Resize(float size)
{
    if (const auto* slider = GetObject().Get<UiSlider>(); slider && slider->HandleRect)
        SetLength(*slider->HandleRect, slider->IsHorizontal() ? 0 : 1, size * ScreenFactor);
}

void DynamicItemHeight::OnCreate()
{
    Require(bool(Target), "DynamicItemHeight", "RectTransform as its Target");
}

void DynamicItemHeight::Update()
{
    // Checked before the base runs, since Resize dereferences Target and the factors would
    // otherwise be noted as applied.
    if (Target)
        ScreenSized::Update();
}

void DynamicItemHeight::Resize(float size)
{
    SetLength(*Target, 1, size * ScreenFactor);
}

void DynamicTextFontSize::OnCreate()
{
    Require(GetObject().Get<UiText>(), "DynamicTextFontSize", "UiText");
}

void DynamicTextFontSize::Resize(float size)
{
    auto* text = GetObject().Get<UiText>();
    if (!text)
        return;
    const auto special = std::ranges::find(Overrides, Localization::SelectedLanguage(), &LanguageOverride::Language);
    if (special != Overrides.end())
        size *= special->ScaleFactor;
    // A size of 300 with a ScreenFactor of 0.2 gives 60, or 90 under an override of 1.5. The
    // limits hold after the override, so a scale of 0 still gives MinFontSize.
    text->FontSize = std::floor(Math::Clamp(size * ScreenFactor, MinFontSize, MaxFontSize));
}

float FixedGridLayout::CellLength(const GridLayoutGroup& grid, int axis, int count)
{
    // Keeps a count of zero or less from dividing by zero or giving negative cells.
    count = std::max(count, 1);
    const float gaps = grid.Spacing[axis] * float(count - 1);
    // For a width of 500, padding of 20 in all, spacing of 10 and 4 columns, the gaps take 30 and
    // each cell gets 112.5.
    return (grid.GetRect().Size()[axis] - grid.Padding.Total()[axis] - gaps) / float(count);
}

// Runs on every update so that a grid added later is found. The early return keeps the handler
// from being added again while the grid is held.
void FixedGridLayout::FindGrid()
{
    if (m_Grid)
        return;
    m_Grid = GetObject().Get<GridLayoutGroup>();
    if (m_Grid)
        m_Grid->Arranging.Add(this, [this] {
            // The handler stays registered while this component is disabled, so it has to check
            // for itself.
            if (IsEnabled())
                m_Grid->CellSize = CellSize(*m_Grid);
        });
}

Vector2 FixedGridLayoutColumn::CellSize(const GridLayoutGroup& grid) const
{
    const float width = CellLength(grid, 0, Columns);
    return {width, HeigthRatio * width};
}

Vector2 FixedGridLayoutRow::CellSize(const GridLayoutGroup& grid) const
{
    const float height = CellLength(grid, 1, Rows);
    return {WidthRatio * height, height};
}

void WidescreenAspectRatio::OnEnable()
{
    auto* rect = GetObject().Get<RectTransform>();
    if (!rect || RtlTransform::IsCompatibleWithScreen(WideAspects))
        return;
    // Saved only once, so that enabling again starts from the original layout and does not stretch
    // an already adjusted one.
    if (!m_Initial)
        m_Initial = {GetTransform().LocalScale(), rect->OffsetMin(), rect->OffsetMax()};

    const Vector2 screen = Screen::Size();
    // For an Aspect of 16:9, a 1024 by 768 screen gives 0.75, which scales the height to three
    // quarters.
    const float stretch = screen.x / screen.y / Aspect;
    if (UseScale)
        return GetTransform().SetLocalScale(m_Initial->Scale * Vector3(1, stretch, 1));
    // In the same case the inset is (768 - 576) / 2 = 96 at the top and the bottom. On a screen
    // wider than Aspect it is negative and the edges move outwards.
    const Vector2 inset(0, (screen.y - stretch * screen.y) * 0.5f);
    rect->SetOffsets(m_Initial->OffsetMin + inset, m_Initial->OffsetMax - inset);
}

}  // namespace Thalor::Framework::UI
