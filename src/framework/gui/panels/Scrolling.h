#pragma once

#include "engine/imgui/GuiStyle.h"

namespace Thalor::Framework::GUI {

/// The settings and the scroll position of a panel that draws its children in a scroll view.
class Scrolling {
public:
    /// They count only together.
    std::shared_ptr<GuiStyle> HorizontalScrollbarStyle;
    std::shared_ptr<GuiStyle> VerticalScrollbarStyle;
    Vector2 ScrollPosition{};
    bool AlwayShowHorizontal = false;
    bool AlwayShowVertical = false;
    bool HandleScrollWheel;
    float ScrollbarThickness = 16;  ///< The room that the content leaves for a bar.

protected:
    explicit Scrolling(bool handleScrollWheel) : HandleScrollWheel(handleScrollWheel) {}
    ~Scrolling() = default;

    void BeginScrolling(const Rect& visible, const Rect& content);
    void EndScrolling() const;
};

}  // namespace Thalor::Framework::GUI
