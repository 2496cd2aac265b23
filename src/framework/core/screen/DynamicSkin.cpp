/*
 * Polls the screen size and, when it has changed, rewrites the font sizes, overflows and fixed
 * sizes of the skin in place. Each pass starts from the component's own unscaled values, so
 * repeated changes don't add up.
 */
#include "framework/core/screen/DynamicSkin.h"

namespace Thalor::Framework {
namespace {

constexpr float UnitShare = 0.1f;
constexpr float OverflowShare = 0.01f;

// Works on a copy, so the configured edges stay unscaled.
Edges Scaled(Edges edges, float factor)
{
    for (float* edge : {&edges.Left, &edges.Right, &edges.Top, &edges.Bottom})
        *edge = std::floor(*edge * factor);
    return edges;
}

void SetFixedSize(GuiStyle& style, Vector2 size)
{
    style.FixedWidth = size.x;
    style.FixedHeight = size.y;
}

}  // namespace

void DynamicSkin::Update()
{
    if (!m_ScreenSizeChange.IsChanged() || !Skin)
        return;
    // At 1920 by 1080 the unit is 3000 * 0.1 = 300: a font size of 0.1 becomes 30, a thumb size of
    // 0.2 becomes 60, and an overflow of 5 becomes 5 * 300 * 0.01 = 15.
    const float unit = float(Screen::Width() + Screen::Height()) * UnitShare;
    ScaleFonts(unit);
    ScaleControls(unit);
}

void DynamicSkin::ScaleFonts(float unit) const
{
    Skin->Box.FontSize = Math::FloorToInt(unit * BoxFontSize);
    Skin->Button.FontSize = Math::FloorToInt(unit * ButtonFontSize);
    Skin->Toggle.FontSize = Math::FloorToInt(unit * ToggleFontSize);
    Skin->Label.FontSize = Math::FloorToInt(unit * LabelFontSize);
    Skin->TextField.FontSize = Math::FloorToInt(unit * TextFieldFontSize);
    Skin->TextArea.FontSize = Math::FloorToInt(unit * TextAreaFontSize);
}

void DynamicSkin::ScaleControls(float unit) const
{
    Skin->HorizontalSlider.Overflow = Scaled(HorizontalSliderOverflow, unit * OverflowShare);
    Skin->VerticalSlider.Overflow = Scaled(VerticalSliderOverflow, unit * OverflowShare);
    SetFixedSize(Skin->HorizontalSliderThumb, unit * HorizontalSliderThumbSize);
    SetFixedSize(Skin->VerticalSliderThumb, unit * VerticalSliderThumbSize);
    Skin->VerticalScrollbar.FixedWidth = unit * ScrollbarSize.x;
    Skin->HorizontalScrollbar.FixedHeight = unit * ScrollbarSize.y;
}

}  // namespace Thalor::Framework
