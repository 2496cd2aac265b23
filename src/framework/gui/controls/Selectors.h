#pragma once

#include "framework/gui/controls/Control.h"

#include <span>

namespace Thalor::Framework::GUI {

/// One of the buttons of a Selector.
class SelectorItem : public Object {
public:
    GuiContent Content;
    std::string Name;
    std::any UserData;

    Event<SelectorItem&> Selected;
    Event<SelectorItem&> Unselected;

    /// -1 while it is in no collection.
    int Index() const { return m_Index; }
    bool IsSelected() const { return m_IsSelected; }

protected:
    SelectorItem(std::string text, std::string name) : Content{std::move(text)}, Name(std::move(name)) {}

    virtual void OnSelected() { Selected.Raise(*this); }
    virtual void OnUnselected() { Unselected.Raise(*this); }

private:
    friend class Selector;
    friend class SelectorItems;

    void SetSelected(bool selected);

    int m_Index = -1;
    bool m_IsSelected = false;
};

/// Adding and removing items leaves the control's SelectedIndex alone, so it may then name another item or none.
class SelectorItems {
public:
    SelectorItems() = default;
    SelectorItems(const SelectorItems&) = delete;
    SelectorItems& operator=(const SelectorItems&) = delete;
    ~SelectorItems();

    int Count() const { return int(m_Items.size()); }
    /// Null outside the items.
    std::shared_ptr<SelectorItem> Find(int index) const;
    bool Contains(const SelectorItem& item) const { return Find(item.Index()).get() == &item; }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

    bool Remove(const SelectorItem& item);
    void Clear();

    /// What the items show now, in order.
    std::span<const GuiContent> Contents();

protected:
    void Append(std::shared_ptr<SelectorItem> item, std::string_view kind);

private:
    std::vector<std::shared_ptr<SelectorItem>> m_Items;
    std::vector<GuiContent> m_Contents;
};

template <class Item>
class ItemCollection : public SelectorItems {
public:
    /// Throws std::invalid_argument for null, and std::logic_error for an item that is in a collection already.
    void Add(std::shared_ptr<Item> item) { Append(std::move(item), Item::Kind); }
};

/// Buttons of which one at most is chosen. It takes neither the focus nor keys.
class Selector : public Control {
public:
    /// One that names no item means that nothing is selected.
    int SelectedIndex() const { return m_SelectedIndex; }
    void SetSelectedIndex(int index);
    SelectorItem* SelectedOption() { return GetItems().Find(m_SelectedIndex).get(); }
    /// Null selects the first item, and an item that is not its own selects none.
    void SetSelectedOption(const SelectorItem* item);

protected:
    virtual SelectorItems& GetItems() = 0;
    /// Between the old item's Unselected and the new one's Selected.
    virtual void OnSelectedChanged() {}

private:
    int m_SelectedIndex = -1;
};

class SelectionGridItem : public SelectorItem {
public:
    static constexpr std::string_view Kind = "SelectionGridItem";

    explicit SelectionGridItem(std::string text) : SelectorItem(std::move(text), {}) {}
};

class ToolbarButton : public SelectorItem {
public:
    static constexpr std::string_view Kind = "ToolbarButton";

    explicit ToolbarButton(std::string text = {}) : SelectorItem(std::move(text), std::string(Kind)) {}
};

using SelectionGridItemCollection = ItemCollection<SelectionGridItem>;
using ToolbarButtonCollection = ItemCollection<ToolbarButton>;

class SelectionGrid : public Selector {
public:
    SelectionGridItemCollection Items;
    int XCount = 2;  ///< Items in a row.

    Event<BaseControl&> SelectedChanged;

protected:
    SelectorItems& GetItems() override { return Items; }
    void OnSelectedChanged() override { SelectedChanged.Raise(*this); }
    void Render() override;
};

/// A single row.
class Toolbar : public Selector {
public:
    ToolbarButtonCollection Items;

protected:
    SelectorItems& GetItems() override { return Items; }
    void Render() override;
};

}  // namespace Thalor::Framework::GUI
