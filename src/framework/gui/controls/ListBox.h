#pragma once

#include "framework/core/time/TimeWatch.h"
#include "framework/gui/IFocusable.h"
#include "framework/gui/controls/Control.h"
#include "framework/gui/panels/Layouts.h"
#include "framework/gui/panels/Scrolling.h"

namespace Thalor::Framework::GUI {

enum class SelectionMode : uint8_t {
    Single = 0,
    Multiple = 1,  ///< A press toggles an item.
    Extended = 2,  ///< A press selects one item, with Control toggles it, and with Shift selects a run.
};

/// A scrolling stack of any controls, to choose among. A finger drags it, so in Single mode an item is selected only
/// by a release that did not drag.
class ListBox : public Focusable<StackPanel>, public Scrolling {
public:
    GUI::SelectionMode SelectionMode = GUI::SelectionMode::Single;
    bool AutoScroll = true;                   ///< Brings an item that was selected by key into view.
    float DoubleClickInterval = 0.4f;         ///< Real seconds.
    std::shared_ptr<GuiStyle> SelectedStyle;  ///< None is the skin's box.
    Box Background;                           ///< Hidden at first.
    Box FocusedBackground;

    Event<BaseControl&> SelectionChanged;
    // A press on the item that is already selected, in Single mode.
    Event<BaseControl&> SelectedClick;
    Event<BaseControl&> SelectedDoubleClick;

    ListBox();

    BaseControlCollection& Items() { return Controls; }

    bool BackgroundVisible() const { return Background.IsVisible(); }
    void SetBackgroundVisible(bool visible) { Background.SetVisible(visible); }

    /// In the order in which they were selected. Throws std::logic_error in Single mode.
    const std::vector<Ref<BaseControl>>& SelectedItems() const;
    // These four are for Single mode; in the others a write is ignored.
    BaseControl* SelectedItem() const;
    void SetSelectedItem(BaseControl* item);
    int SelectedIndex() const { return m_SelectedIndex; }
    /// Clamped to the items; below 0 is none.
    void SetSelectedIndex(int index);

    /// What there was to scroll over when it was last drawn.
    const Rect& ScrollViewRect() const { return m_ScrollViewRect; }

    /// The room for the scrollbar is kept on the right of a vertical list and at the bottom of a horizontal one.
    Thickness Padding() const override;
    void SetPadding(const Thickness& padding) override;
    /// The room for the scrollbar moves with it.
    void SetOrientation(GUI::Orientation orientation) override;

    bool IsExtendedFocusable() const override { return true; }
    bool HandleCommand(const UICommand& command) override;

protected:
    void KeepPadding(const std::function<void()>& change) override;

    virtual void OnSelectionChanged() { SelectionChanged.Raise(*this); }
    virtual void OnSelectedClick() { SelectedClick.Raise(*this); }
    virtual void OnSelectedDoubleClick() { SelectedDoubleClick.Raise(*this); }

    void BeginRender() override;
    void Render() override;
    void EndRender() override;

private:
    /// An item that was pressed, and is selected if the release comes without a drag.
    struct Candidate {
        Ref<BaseControl> Item;
        Vector2 PressPosition{};
        float DragDistance = 0;
    };

    bool IsSingle() const { return SelectionMode == GUI::SelectionMode::Single; }
    bool KeepsRoomAtBottom() const { return Orientation() == GUI::Orientation::Horizontal; }
    bool IsSelected(int index) const;
    /// The first selected item from `start` on, walking by `step`; -1 when there is none.
    int FindSelected(int start, int step) const;
    /// Adds the items from `from` to `to`, both included, in that order.
    void SelectRun(int from, int to);
    void SelectOnly(int index);

    bool MoveSelection(const UICommand& command);
    bool ExtendSelection(const UICommand& command);

    void DrawBackgrounds();
    void DrawHighlights();
    void ScrollToSelected();
    void ScrollByTouch();

    // These return whether the selection changed.
    bool PurgeSelection();
    bool HandleMouse(const GuiEvent& event);
    bool Press(int index, const GuiEvent& event);
    bool PressWithShift(int index);
    bool Release(Vector2 position);

    void PressInSingleMode(int index, Vector2 position);

    std::vector<Ref<BaseControl>> m_Selection;
    int m_SelectedIndex = -1;
    Candidate m_Candidate;
    TimeWatch m_DoubleClickTW;
    Rect m_ScrollViewRect;
    bool m_WasKeyHandled = false;
    bool m_IsScrollbarHeld = false;
};

}  // namespace Thalor::Framework::GUI
