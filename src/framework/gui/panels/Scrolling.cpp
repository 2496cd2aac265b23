#include "framework/gui/panels/Scrolling.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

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
