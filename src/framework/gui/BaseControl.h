#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/gui/IControl.h"
#include "framework/gui/UICommand.h"
#include "framework/gui/UIEventArgs.h"

namespace Thalor::Framework::GUI {

class BaseControl;
class Frame;

/// What an application shows when a control is clicked with the right button.
class IContextMenu {
public:
    virtual ~IContextMenu() = default;

    virtual BaseControl* Owner() const = 0;
    virtual void Show(BaseControl& owner, Vector2 position) = 0;
};

/// A node of a tree that lasts from frame to frame and is drawn in the GUI pass. It says what room it wants, and its
/// panel answers with a render area, in screen pixels from the top left.
///
/// Controls are held by std::shared_ptr, and whoever calls into one holds a share for as long, so a handler may remove
/// any control, its own included. Every event carries the control as its sender.
class BaseControl : public IControl, public std::enable_shared_from_this<BaseControl> {
public:
    std::string Name;  ///< For look-up and for the keyboard focus.
    bool WantsMouseEvents = false;
    /// Takes its events while it is drawn, when the mouse is in the coordinates of the scrolled content.
    bool IsInScrollView = false;
    std::shared_ptr<IContextMenu> ContextMenu;

    Event<BaseControl&> PositionChanged;
    Event<BaseControl&> RenderAreaChanged;
    Event<BaseControl&> LayoutChanged;
    Event<BaseControl&> VisibilityChanged;

    Event<BaseControl&, MouseEventArgs&> MouseEnter;
    Event<BaseControl&, MouseEventArgs&> MouseLeave;
    Event<BaseControl&, MouseClickEventArgs&> MouseDown;
    Event<BaseControl&, MouseClickEventArgs&> MouseUp;
    Event<BaseControl&, MouseMoveEventArgs&> MouseDrag;
    Event<BaseControl&, MouseMoveEventArgs&> MouseMove;
    Event<BaseControl&, MouseMoveEventArgs&> ScrollWheel;

    // The tree

    IControl* Parent() const override { return m_Parent.Get(); }
    virtual void SetParent(IControl* parent) { m_Parent = parent; }
    Frame* OwnerFrame() const;
    template <class T>
    T* FindInParents() const
    {
        for (IControl* ancestor = Parent(); ancestor; ancestor = ancestor->Parent())
            if (T* match = dynamic_cast<T*>(ancestor))
                return match;
        return nullptr;
    }
    virtual bool IsInHierarchy(const BaseControl& control) const { return &control == this; }
    virtual BaseControl* GetControlAtPoint(Vector2 point) { return Contains(point) ? this : nullptr; }

    /// Both change the order of drawing, and announce no change of layout.
    void BringToFront();
    void BringToBack();

    /// False also under a disabled parent.
    bool IsEnabled() const final { return m_IsEnabled && (!m_Parent || m_Parent->IsEnabled()); }
    void SetEnabled(bool enabled) final { m_IsEnabled = enabled; }
    virtual bool IsFocusable() const { return false; }

    // What it asks of its panel

    /// X and Y count only in a CanvasPanel.
    const Rect& Position() const override { return m_Position; }
    void SetPosition(const Rect& position) override;
    virtual float LayoutWidth() const { return IsCollapsed() ? 0 : Width(); }
    virtual float LayoutHeight() const { return IsCollapsed() ? 0 : Height(); }
    float LayoutLength(Orientation axis) const;
    float LengthWithMargin(Orientation axis) const;

    Thickness Margin() const { return IsCollapsed() ? Thickness::Empty : m_Margin; }
    void SetMargin(const Thickness& margin) { SetLayoutValue(m_Margin, margin); }

    VerticalAlignment GetVerticalAlignment() const { return m_VerticalAlignment; }
    HorizontalAlignment GetHorizontalAlignment() const { return m_HorizontalAlignment; }
    AxisAlignment Alignment(Orientation axis) const;
    void SetVerticalAlignment(VerticalAlignment alignment) { SetLayoutValue(m_VerticalAlignment, alignment); }
    void SetHorizontalAlignment(HorizontalAlignment alignment) { SetLayoutValue(m_HorizontalAlignment, alignment); }

    Dock GetDock() const { return m_Dock; }
    void SetDock(Dock dock) { SetLayoutValue(m_Dock, dock); }

    int Row() const { return m_Row; }
    int Column() const { return m_Column; }
    int RowSpan() const { return m_RowSpan; }
    int ColumnSpan() const { return m_ColumnSpan; }
    void SetRow(int row) { SetCellValue(m_Row, row, 0); }
    void SetColumn(int column) { SetCellValue(m_Column, column, 0); }
    void SetRowSpan(int span) { SetCellValue(m_RowSpan, span, 1); }
    void SetColumnSpan(int span) { SetCellValue(m_ColumnSpan, span, 1); }
    /// The column for the horizontal axis, the row for the vertical one.
    int Cell(Orientation axis) const { return axis == Orientation::Horizontal ? m_Column : m_Row; }
    int CellSpan(Orientation axis) const { return axis == Orientation::Horizontal ? m_ColumnSpan : m_RowSpan; }
    void SetCell(Orientation axis, int cell, int span = 1);

    Visibility GetVisibility() const { return m_Visibility; }
    void SetVisibility(Visibility visibility);
    bool IsVisible() const { return m_Visibility == Visibility::Visible; }
    bool IsCollapsed() const { return m_Visibility == Visibility::Collapsed; }
    /// Switches between Visible and Hidden.
    void SetVisible(bool visible) { SetVisibility(visible ? Visibility::Visible : Visibility::Hidden); }

    // What its panel gave it

    /// Multiplies the sizes and margins of its children.
    float ScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float factor);

    const Rect& RenderArea() const { return m_RenderArea; }
    void SetRenderArea(const Rect& area);
    float ActualWidth() const { return m_RenderArea.Width; }
    float ActualHeight() const { return m_RenderArea.Height; }
    Size RenderSize() const { return Size(m_RenderArea.Size()); }
    virtual bool Contains(Vector2 point) const { return m_RenderArea.Contains(point); }

    // The GUI pass

    void OnGuiPass();
    virtual void HandleEvent(GuiEvent& event);
    /// True when it used the command.
    virtual bool HandleCommand(const UICommand&) { return false; }
    bool IsMouseOver() const { return m_IsMouseOver; }
    virtual MouseButton ConvertButton(int button) const;

protected:
    virtual void OnPositionChanged();
    virtual void OnRenderAreaChanged() { RenderAreaChanged.Raise(*this); }
    virtual void OnLayoutChanged() { LayoutChanged.Raise(*this); }
    virtual void OnVisibilityChanged();

    virtual void MouseEnterEvent(MouseEventArgs& args) { MouseEnter.Raise(*this, args); }
    virtual void MouseLeaveEvent(MouseEventArgs& args) { MouseLeave.Raise(*this, args); }
    virtual void MouseDownEvent(MouseClickEventArgs& args) { MouseDown.Raise(*this, args); }
    virtual void MouseUpEvent(MouseClickEventArgs& args) { MouseUp.Raise(*this, args); }
    virtual void MouseDragEvent(MouseMoveEventArgs& args) { MouseDrag.Raise(*this, args); }
    virtual void MouseMoveEvent(MouseMoveEventArgs& args) { MouseMove.Raise(*this, args); }
    virtual void OnScrollWheel(MouseMoveEventArgs& args) { ScrollWheel.Raise(*this, args); }
    /// Calls whichever of the last five the event stands for, and uses the event when that handled it.
    void DeliverMouseEvent(GuiEvent& event);
    /// True while a control in a scroll view is being offered an event from outside it.
    bool DefersEvents() const { return IsInScrollView && !m_IsHandlingEventInternal; }

    /// Once, in its first GUI pass, where the skin is known.
    virtual void LoadStyles() {}
    virtual void BeginRender();
    virtual void Render() = 0;
    virtual void EndRender();
    virtual void ApplyGUIEnable(bool enable);
    virtual void RestoreGUIEnable();

private:
    template <class T>
    void SetLayoutValue(T& member, const T& value)
    {
        if (std::exchange(member, value) != value)
            OnLayoutChanged();
    }
    void SetCellValue(int& member, int value, int least);
    void TrackMouse(GuiEvent& event);

    Ref<IControl> m_Parent;
    Rect m_Position{0, 0, 300, 16};
    Rect m_RenderArea;
    Thickness m_Margin;
    float m_ScaleFactor = 1;
    int m_Row = 0;
    int m_Column = 0;
    int m_RowSpan = 1;
    int m_ColumnSpan = 1;
    VerticalAlignment m_VerticalAlignment = VerticalAlignment::Stretch;
    HorizontalAlignment m_HorizontalAlignment = HorizontalAlignment::Stretch;
    Dock m_Dock = Dock::Top;
    Visibility m_Visibility = Visibility::Visible;
    bool m_IsEnabled = true;
    bool m_IsMouseOver = false;
    bool m_IsHandlingEventInternal = false;
    bool m_AreStylesLoaded = false;
    bool m_IsEnableApplied = false;
};

}  // namespace Thalor::Framework::GUI
