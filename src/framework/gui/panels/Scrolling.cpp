/*
 * Keeps a panel's scroll position from pass to pass and the bar's room inside its padding; the
 * children are drawn between BeginScrolling and EndScrolling.
 */
#include "framework/gui/panels/Scrolling.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

void Scrolling::SetScrollbarThickness(float thickness)
{
    // With 16, a right padding of 4 is stored as 20; changing the thickness alone to 10 would make
    // it read back as 10.
    KeepPadding([&] { m_ScrollbarThickness = thickness; });
}

Thickness Scrolling::WithRoom(Thickness padding, bool atBottom, float sign) const
{
    (atBottom ? padding.Bottom : padding.Right) += sign * m_ScrollbarThickness;
    return padding;
}

void Scrolling::BeginScrolling(const Rect& visible, const Rect& content)
{
    GuiScrollOptions options{.AlwaysShowHorizontal = AlwayShowHorizontal, .AlwaysShowVertical = AlwayShowVertical};
    if (HorizontalScrollbarStyle && VerticalScrollbarStyle) {
        options.HorizontalScrollbar = HorizontalScrollbarStyle.get();
        options.VerticalScrollbar = VerticalScrollbarStyle.get();
    }
    ScrollPosition = Gui::BeginScrollView(visible, ScrollPosition, content, options);
}

void Scrolling::EndScrolling() const
{
    Gui::EndScrollView(HandleScrollWheel);
}

}  // namespace Thalor::Framework::GUI
