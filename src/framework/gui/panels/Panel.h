#pragma once

#include "framework/gui/BaseControlCollection.h"

namespace Thalor::Framework::GUI {

class IFocusable;

/// A control with children, to which it gives render areas and passes on drawing, events and commands. It lays them
/// out only when something has made it invalid.
class Panel : public BaseControl {
public:
    BaseControlCollection Controls{*this};
    /// After each layout, it asks for the size of DesiredSize.
    bool AutoWidth = false;
    bool AutoHeight = false;

    Panel();

    ControlType GetControlType() const override { return ControlType::Panel; }

    /// Inner spacing between the render area and the children. A write makes the panel invalid.
    virtual Thickness Padding() const { return m_Padding; }
    virtual void SetPadding(const Thickness& padding) { StorePadding(padding); }
    Rect RenderAreaShrinksByPadding() const { return Padding().Shrink(RenderArea()); }
    /// The box round the children and its own top left corner, as of the last layout.
    const Rect& DesiredSize() const { return m_DesiredSize; }

    virtual void Invalidate() { m_IsInvalid = true; }
    /// Lays out every invalid panel from this one down, parents first.
    void UpdateLayoutRecursive();

    void HandleEvent(GuiEvent& event) override;
    /// Offers it to the children under the command's mouse position.
    bool HandleCommand(const UICommand& command) override;

    bool IsInHierarchy(const BaseControl& control) const override;
    BaseControl* GetControlAtPoint(Vector2 point) override;
    /// Looks inside panels, but never finds one.
    BaseControl* FindControlByName(std::string_view name) const;

    // Among the enabled, focusable controls below it. Of equals, the first wins.
    IFocusable* FindControlByTabIndex(int index) const;
    IFocusable* FindControlByMaxTabIndex() const;
    IFocusable* FindControlByMaxTabIndexBefore(int before) const;
    IFocusable* FindControlByMinTabIndex() const;
    IFocusable* FindControlByMinTabIndexAfter(int after) const;

protected:
    /// The padding as it is kept, for a panel that keeps more than it was given.
    const Thickness& StoredPadding() const { return m_Padding; }
    void StorePadding(const Thickness& padding);

    /// Gives each child its render area.
    virtual void UpdateLayout() = 0;
    /// Places a child in a cell by its size, alignments and margin.
    static void SetControlRenderArea(BaseControl& control, const Rect& cell);

    void OnRenderAreaChanged() override;
    void OnLayoutChanged() override;
    void Render() override;

private:
    void CalcDesiredSize();
    void RouteToChildren(GuiEvent& event);

    Thickness m_Padding;
    Rect m_DesiredSize;
    bool m_IsInvalid = true;
};

}  // namespace Thalor::Framework::GUI
