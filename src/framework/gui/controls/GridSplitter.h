#pragma once

#include "framework/gui/controls/Control.h"

namespace Thalor::Framework::GUI {

/// A bar in a cell of a GridPanel. Dragging it trades room between the rows or the columns on its two sides.
class GridSplitter : public Box {
public:
    float OverFlow = 2;  ///< It can be grabbed this far beside the bar.
    /// Of the bar: a horizontal one lies between rows.
    GUI::Orientation Orientation = GUI::Orientation::Horizontal;

    GridSplitter() { WantsMouseEvents = true; }

    /// Throws std::logic_error for anything but a grid or null.
    void SetParent(IControl* parent) override;
    void HandleEvent(GuiEvent& event) override;

protected:
    void MouseDownEvent(MouseClickEventArgs& args) override;
    void MouseUpEvent(MouseClickEventArgs& args) override;
    void MouseDragEvent(MouseMoveEventArgs& args) override;

private:
    Rect GrabArea() const;
    bool HoldsMouse() const;
    void ReleaseMouse();
};

}  // namespace Thalor::Framework::GUI
