#pragma once

#include "framework/gui/panels/Panel.h"

namespace Thalor::Framework::GUI {

// Changing a setting of one of these panels does not make it invalid.

/// Puts each child at its own position and size.
class CanvasPanel : public Panel {
protected:
    void UpdateLayout() override;
};

/// Each child in turn takes a strip off the side that it is docked to.
class DockPanel : public Panel {
public:
    bool LastChildFill = true;

protected:
    void UpdateLayout() override;
};

/// Puts its children one after the other, and asks for room enough to hold them.
class StackPanel : public Panel {
public:
    GUI::Orientation Orientation() const { return m_Orientation; }
    virtual void SetOrientation(GUI::Orientation orientation) { m_Orientation = orientation; }

    float LayoutWidth() const override;
    float LayoutHeight() const override;

protected:
    void UpdateLayout() override;

private:
    float ContentLength() const;
    Extent PlaceAcross(const BaseControl& child, Extent room) const;

    GUI::Orientation m_Orientation = GUI::Orientation::Vertical;
};

/// Cells of equal size.
class UniformGrid : public Panel {
public:
    int Columns = 0;
    int Rows = 0;

protected:
    void UpdateLayout() override;
};

/// Fills a line with children and then starts the next. It draws only those that fit wholly.
class WrapPanel : public Panel {
public:
    GUI::Orientation Orientation = GUI::Orientation::Horizontal;

protected:
    void UpdateLayout() override;
    void Render() override;
};

}  // namespace Thalor::Framework::GUI
