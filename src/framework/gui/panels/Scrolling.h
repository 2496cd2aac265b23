#pragma once

#include "engine/imgui/GuiStyle.h"
#include "framework/gui/LayoutTypes.h"

#include <functional>

namespace Thalor::Framework::GUI {

/// The settings and the scroll position of a panel that draws its children in a scroll view.
///
/// Such a panel keeps the room for a scrollbar in its padding: it stores what it is given with ScrollbarThickness more
/// on one edge, and takes that off again when the padding is read.
class Scrolling {
public:
    /// They count only together.
    std::shared_ptr<GuiStyle> HorizontalScrollbarStyle;
    std::shared_ptr<GuiStyle> VerticalScrollbarStyle;
    Vector2 ScrollPosition{};
    bool AlwayShowHorizontal = false;
    bool AlwayShowVertical = false;
    bool HandleScrollWheel;

    /// The room that the content leaves for a bar.
    float ScrollbarThickness() const { return m_ScrollbarThickness; }
    /// The padding reads back as it was, and the room kept in it follows.
    void SetScrollbarThickness(float thickness);

protected:
    explicit Scrolling(bool handleScrollWheel) : HandleScrollWheel(handleScrollWheel) {}
    ~Scrolling() = default;

    /// Runs `change` between reading the panel's padding and writing it back.
    virtual void KeepPadding(const std::function<void()>& change) = 0;
    /// `padding` with the room for the bar added on the right, or at the bottom; `sign` -1 takes it off.
    Thickness WithRoom(Thickness padding, bool atBottom, float sign = 1) const;

    void BeginScrolling(const Rect& visible, const Rect& content);
    void EndScrolling() const;

    /// While it is set, the padding reads as it is stored.
    bool m_IsIgnoringThickness = false;

private:
    float m_ScrollbarThickness = 16;
};

}  // namespace Thalor::Framework::GUI
