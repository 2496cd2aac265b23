/*
 * Runs a scrolling stack of controls of which one or several can be selected. In a GUI pass
 * BeginRender lays out, scrolls and opens the scroll view, Render drops lost items, handles the
 * mouse and draws highlights behind the items, and EndRender closes the view. The selection is a
 * list of references, beside an index that serves single mode. Mouse handlers only report a
 * changed selection, for which Render raises the event; keys and setters raise it at once.
 */
#include "framework/gui/controls/ListBox.h"

#include "engine/imgui/Gui.h"
#include "engine/input/Input.h"

namespace Thalor::Framework::GUI {

namespace {

/// Pixels along the list, beyond which a press is a drag.
constexpr float DragThreshold = 5;
constexpr float HighlightInset = 1;

}  // namespace

ListBox::ListBox() : Scrolling(true)
{
    // Written here, since the panel's constructor cannot reach this class's own SetPadding.
    SetPadding(Thickness::Empty);
    Background.SetParent(this);
    Background.SetVisible(false);
    FocusedBackground.SetParent(this);
}

// The padding

Thickness ListBox::Padding() const
{
    // Undoes the room that SetPadding added, so callers get back what they gave; during the layout
    // in BeginRender the stored value, room included, is used.
    return m_IsIgnoringThickness ? StoredPadding() : WithRoom(StoredPadding(), KeepsRoomAtBottom(), -1);
}

void ListBox::SetPadding(const Thickness& padding)
{
    StorePadding(WithRoom(padding, KeepsRoomAtBottom()));
}

void ListBox::SetOrientation(GUI::Orientation orientation)
{
    KeepPadding([&] { StackPanel::SetOrientation(orientation); });
}

void ListBox::KeepPadding(const std::function<void()>& change)
{
    // Read before the change, because the room to undo is that of the old state; storing it again
    // adds the room of the new one.
    const Thickness given = Padding();
    change();
    SetPadding(given);
}

// The selection

const std::vector<Ref<BaseControl>>& ListBox::SelectedItems() const
{
    if (IsSingle())
        throw std::logic_error("The ListBox.SelectionMode property is set to SelectionMode.Single");
    return m_Selection;
}

BaseControl* ListBox::SelectedItem() const
{
    return IsSingle() && !m_Selection.empty() ? m_Selection.front().Get() : nullptr;
}

void ListBox::SetSelectedItem(BaseControl* item)
{
    if (!item || Controls.Contains(item))
        SetSelectedIndex(Controls.IndexOf(item));
}

void ListBox::SetSelectedIndex(int index)
{
    // In a list of 3, 10 becomes 2; in an empty list every index becomes -1, which means no
    // selection.
    index = Math::Clamp(index, -1, Controls.Count() - 1);
    if (!IsSingle() || (index < 0 ? m_Selection.empty() : SelectedItem() == Controls[index].get()))
        return;
    SelectOnly(index);
    OnSelectionChanged();
}

bool ListBox::IsSelected(int index) const
{
    return std::ranges::count(m_Selection, Ref(Controls[index].get())) > 0;
}

int ListBox::FindSelected(int start, int step) const
{
    // A start outside the list gives -1 at once, so callers may pass index + 1 or index - 1
    // unchecked.
    for (int index = start; index >= 0 && index < Controls.Count(); index += step)
        if (IsSelected(index))
            return index;
    return -1;
}

void ListBox::SelectRun(int from, int to)
{
    // Both ends are included, so 4 to 2 adds 4, 3 and 2. Duplicates are not looked for: callers
    // clear the selection first or pass only unselected items.
    const int step = to < from ? -1 : 1;
    for (int index = from; index != to + step; index += step)
        m_Selection.emplace_back(*Controls[index]);
}

void ListBox::SelectOnly(int index)
{
    m_Selection.clear();
    if (index >= 0)
        SelectRun(index, index);
    if (IsSingle())
        m_SelectedIndex = index;
}

/// Also follows the selected item to its new index when others came or went.
bool ListBox::PurgeSelection()
{
    const bool hasLost = std::erase_if(m_Selection, [&](const auto& item) { return !Controls.Contains(item.Get()); });
    m_SelectedIndex = Controls.IndexOf(SelectedItem());
    return hasLost;
}

// Keys

bool ListBox::HandleCommand(const UICommand& command)
{
    // The next BeginRender spends this flag to scroll to the selected item. An empty list leaves
    // its keys to the panel.
    m_WasKeyHandled = Controls.Count() > 0 && (IsSingle() ? MoveSelection(command) : ExtendSelection(command));
    if (!m_WasKeyHandled)
        return StackPanel::HandleCommand(command);
    Focus();
    return true;
}

bool ListBox::MoveSelection(const UICommand& command)
{
    // Stepping back from 0 would give -1 and clear the selection, so it stays at 0; with nothing
    // selected, either direction selects the first item.
    if (const int step = command.StepAlong(Orientation()); step != 0)
        SetSelectedIndex(std::max(m_SelectedIndex + step, 0));
    else if (command.Key == KeyCommand::End)
        SetSelectedIndex(Controls.Count() - 1);
    else if (command.Key == KeyCommand::Home)
        SetSelectedIndex(std::min(m_SelectedIndex, 0));
    else
        return false;
    return true;
}

bool ListBox::ExtendSelection(const UICommand& command)
{
    const bool isJump = m_Selection.size() == 1 && (command.Key == KeyCommand::Home || command.Key == KeyCommand::End);
    const int step = isJump ? (command.Key == KeyCommand::End ? 1 : -1) : command.StepAlong(Orientation());
    if (!command.Shift || step == 0)
        return false;

    const int end = step > 0 ? Controls.Count() - 1 : 0;
    // The selected item nearest the end: in a vertical list of five with 1 and 2 selected, Shift
    // and Down search 4, 3, 2 and add 3. With 1 alone, Shift and End add 2 to 4.
    const int outermost = FindSelected(end, -step);
    if (outermost >= 0 && outermost != end) {
        SelectRun(outermost + step, isJump ? end : outermost + step);
        OnSelectionChanged();
    }
    return true;
}

// The mouse

bool ListBox::HandleMouse(const GuiEvent& event)
{
    if (!IsEnabled() || ConvertButton(event.Button) != MouseButton::Left)
        return false;
    if (event.Type() == GuiEventType::MouseUp)
        return Release(event.MousePosition);
    if (event.Type() != GuiEventType::MouseDown)
        return false;

    m_Candidate = {};
    // The pointer is in content coordinates here; taking off the scroll gives its place in the
    // view, so items scrolled out of sight cannot be pressed.
    if (RenderAreaShrinksByPadding().Contains(event.MousePosition - ScrollPosition))
        for (int index = 0; index < Controls.Count(); ++index)
            if (Controls[index]->RenderArea().Contains(event.MousePosition))
                return Press(index, event);
    return false;
}

bool ListBox::Press(int index, const GuiEvent& event)
{
    if (IsSingle()) {
        // Selecting a new item waits for the release, so that the press can still turn into a
        // drag.
        PressInSingleMode(index, event.MousePosition);
        return false;
    }
    if (SelectionMode == GUI::SelectionMode::Multiple || event.Modifiers == GuiModifier::Control) {
        if (std::erase(m_Selection, Controls[index].get()) == 0)
            SelectRun(index, index);
        return true;
    }
    if (event.Modifiers == GuiModifier::Shift)
        return PressWithShift(index);

    const bool wasAlone = m_Selection.size() == 1 && IsSelected(index);
    SelectOnly(index);
    return !wasAlone;
}

void ListBox::PressInSingleMode(int index, Vector2 position)
{
    if (IsSelected(index) && m_DoubleClickTW.IsEnabledButNotOver()) {
        // Ended so that a third quick press does not count as another double click.
        m_DoubleClickTW.End();
        return OnSelectedDoubleClick();
    }
    m_DoubleClickTW.Begin(DoubleClickInterval, true);
    if (IsSelected(index))
        OnSelectedClick();
    else
        m_Candidate = {.Item = *Controls[index], .PressPosition = position};
}

bool ListBox::PressWithShift(int index)
{
    // A selected item after the pressed one is preferred to one before it: with 1 and 6 selected,
    // pressing 4 selects 4 to 6 and drops 1.
    const int after = FindSelected(index + 1, 1);
    const int anchor = after >= 0 ? after : FindSelected(index - 1, -1);
    if (anchor < 0)
        return false;
    m_Selection.clear();
    SelectRun(index, anchor);
    return true;
}

bool ListBox::Release(Vector2 position)
{
    const Candidate candidate = std::exchange(m_Candidate, {});
    const int index = Controls.IndexOf(candidate.Item.Get());
    if (index < 0 || !IsSingle())
        return false;
    const float strayed = std::abs(Along(position - candidate.PressPosition, Orientation()));
    // For an item 40 long, straying by 20 or more along the list cancels the selection.
    if (strayed >= Along(candidate.Item->RenderArea(), Orientation()).Length * 0.5f)
        return false;
    SelectOnly(index);
    return true;
}

// The GUI pass

void ListBox::BeginRender()
{
    m_IsIgnoringThickness = true;
    StackPanel::BeginRender();
    m_IsIgnoringThickness = false;

    const Rect visible = RenderAreaShrinksByPadding();
    Vector2 size = glm::max(DesiredSize().Size(), visible.Size());
    // Leaves room for the scroll bar, or the content would be wider than what stays visible beside
    // it.
    size[int(Across(Orientation()))] -= ScrollbarThickness();
    m_ScrollViewRect = {DesiredSize().X, DesiredSize().Y, size.x, size.y};

    DrawBackgrounds();
    if (std::exchange(m_WasKeyHandled, false) && AutoScroll)
        ScrollToSelected();
    ScrollByTouch();

    const GuiEvent& event = Gui::CurrentEvent();
    // Read before BeginScrolling, which may use the event: a press that is used only afterwards
    // was taken by the scroll bar.
    const bool isPress = event.Type() == GuiEventType::MouseDown;
    BeginScrolling(visible, m_ScrollViewRect);
    if (isPress || event.RawType == GuiEventType::MouseUp)
        m_IsScrollbarHeld = isPress && event.IsUsed;
}

void ListBox::Render()
{
    // Done first and apart from the condition below, so that it is not skipped when the mouse
    // changed something, and mouse handling meets no lost items.
    const bool wasPurged = PurgeSelection();
    if (HandleMouse(Gui::CurrentEvent()) || wasPurged) {
        Focus();
        OnSelectionChanged();
    }
    DrawHighlights();
    StackPanel::Render();
}

void ListBox::EndRender()
{
    EndScrolling();
    StackPanel::EndRender();
}

void ListBox::DrawBackgrounds()
{
    Background.SetRenderArea(RenderArea());
    Background.OnGuiPass();
    if (IsFocused()) {
        FocusedBackground.SetRenderArea(RenderArea());
        FocusedBackground.OnGuiPass();
    }
}

void ListBox::DrawHighlights()
{
    const Extent room = Along(RenderAreaShrinksByPadding(), Across(Orientation()));
    const Extent across{room.Start + HighlightInset, room.Length - 2 * HighlightInset};
    for (const Ref<BaseControl>& item : m_Selection) {
        if (!item)
            continue;
        const Extent place = Along(item->RenderArea(), Orientation());
        const float before = item->Margin().Before(Orientation());
        // Margins count as part of the item: one at 30, 20 long, with 5 on either side, is
        // highlighted from 25 to 55.
        const Extent along{place.Start - before, place.Length + before + item->Margin().After(Orientation())};
        Gui::Box(MakeRect(Orientation(), along, across), {}, SelectedStyle.get());
    }
}

/// Brings the item wholly into view once its middle has left it.
void ListBox::ScrollToSelected()
{
    const BaseControl* selected = SelectedItem();
    if (!selected)
        return;
    const Extent view = Along(RenderAreaShrinksByPadding(), Orientation());
    Extent item = Along(selected->RenderArea(), Orientation());
    // Now relative to the start of the view, as scroll is. In a view 100 long at scroll 0, an item
    // from 130 to 150 has its middle at 140, beyond the view, so scroll becomes 50.
    item.Start -= view.Start;

    float& scroll = ScrollPosition[int(Orientation())];
    if (scroll > item.Middle())
        scroll = item.Start;
    else if (item.Middle() > scroll + view.Length)
        scroll = item.End() - view.Length;
}

void ListBox::ScrollByTouch()
{
    const std::span touches = Input::Touches();
    // The pointer is a finger too, and would pull against the thumb that it drags.
    if (touches.empty() || touches.front().Phase != TouchPhase::Moved || m_IsScrollbarHeld)
        return;
    ScrollPosition += touches.front().Delta;
    // Movement adds up whatever its direction: 3 forth and 3 back make 6, which is over the
    // threshold and gives up the pending selection.
    m_Candidate.DragDistance += std::abs(Along(touches.front().Delta, Orientation()));
    if (m_Candidate.DragDistance > DragThreshold)
        m_Candidate = {};
}

}  // namespace Thalor::Framework::GUI
