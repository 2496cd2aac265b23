/*
 * Selection is held twice, as the selector's index and as a flag in the item, and SetSelectedIndex
 * updates both. Render passes the current index to an immediate-mode call and feeds the returned
 * one back, so a click takes the same path as a write from code. An item's own index ties it to
 * one collection at a time.
 */
#include "framework/gui/controls/Selectors.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

void SelectorItem::SetSelected(bool selected)
{
    if (std::exchange(m_IsSelected, selected) != selected)
        selected ? OnSelected() : OnUnselected();
}

/// An item that outlives the collection is free to join another.
SelectorItems::~SelectorItems()
{
    for (const auto& item : m_Items)
        item->m_Index = -1;
}

std::shared_ptr<SelectorItem> SelectorItems::Find(int index) const
{
    return index >= 0 && index < Count() ? m_Items[size_t(index)] : nullptr;
}

void SelectorItems::Append(std::shared_ptr<SelectorItem> item, std::string_view kind)
{
    if (!item)
        throw std::invalid_argument(fmt::format("{} is null", kind));
    if (item->m_Index != -1)
        throw std::logic_error(fmt::format("Can not add {} to more than one collection", kind));
    item->m_Index = Count();
    // An item that outlived its former collection may still be marked as selected.
    item->SetSelected(false);
    m_Items.push_back(std::move(item));
}

bool SelectorItems::Remove(const SelectorItem& item)
{
    if (!Contains(item))
        return false;
    // Holds the item through the erase, since the collection may be its last owner and `item`
    // would then dangle.
    const std::shared_ptr<SelectorItem> removed = Find(item.Index());
    m_Items.erase(m_Items.begin() + std::exchange(removed->m_Index, -1));
    removed->SetSelected(false);
    for (size_t index = 0; index < m_Items.size(); ++index)
        m_Items[index]->m_Index = int(index);
    return true;
}

void SelectorItems::Clear()
{
    // A copy, since an Unselected listener may look at the collection.
    const std::vector<std::shared_ptr<SelectorItem>> items = m_Items;
    for (const auto& item : items)
        item->SetSelected(false);
    // The indices are dropped only after the unselecting, so a listener can still find its item by
    // index.
    for (const auto& item : items)
        item->m_Index = -1;
    m_Items.clear();
}

std::span<const GuiContent> SelectorItems::Contents()
{
    // The returned span points into m_Contents, so it is good only until the next call refills
    // that.
    m_Contents.resize(m_Items.size());
    for (size_t index = 0; index < m_Items.size(); ++index)
        m_Contents[index] = m_Items[index]->Content;
    return m_Contents;
}

void Selector::SetSelectedIndex(int index)
{
    if (index == m_SelectedIndex)
        return;
    if (const auto old = GetItems().Find(m_SelectedIndex))
        old->SetSelected(false);
    // Stored before the event, so a listener that asks for SelectedOption() gets the new item,
    // which is not yet marked as selected.
    m_SelectedIndex = index;
    OnSelectedChanged();
    // Looked up by the member, not by `index`, because a listener may have moved the selection on.
    if (const auto chosen = GetItems().Find(m_SelectedIndex))
        chosen->SetSelected(true);
}

void Selector::SetSelectedOption(const SelectorItem* item)
{
    if (!item)
        SetSelectedIndex(0);
    else
        SetSelectedIndex(GetItems().Contains(*item) ? item->Index() : -1);
}

void SelectionGrid::Render()
{
    SetSelectedIndex(Gui::SelectionGrid(RenderArea(), SelectedIndex(), Items.Contents(), XCount, Style.get()));
}

void Toolbar::Render()
{
    SetSelectedIndex(Gui::Toolbar(RenderArea(), SelectedIndex(), Items.Contents(), Style.get()));
}

}  // namespace Thalor::Framework::GUI
