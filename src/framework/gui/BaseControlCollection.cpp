/*
 * Owns a panel's children and ties them to it. Insert sets the parent and subscribes to the
 * child's layout changes, and Release undoes both. Adding, removing and a child's own change all
 * come out as LayoutChange. Iterators cope with changes to the list by finding their control
 * again.
 */
#include "framework/gui/BaseControlCollection.h"

#include "framework/core/Utility.h"
#include "framework/gui/panels/Panel.h"

namespace Thalor::Framework::GUI {

BaseControlCollection::Iterator& BaseControlCollection::Iterator::operator++()
{
    const int count = m_Controls.Count();
    // If a control is inserted before the one at index 2, that one is found at 3 and the walk goes
    // on with 4.
    if (std::exchange(m_CountSeen, count) != count && m_Current)
        if (const int place = m_Controls.IndexOf(m_Current.get()); place >= 0)
            m_Index = place;
    m_Current = ++m_Index < count ? m_Controls[m_Index] : nullptr;
    return *this;
}

int BaseControlCollection::IndexOf(const BaseControl* control) const
{
    return Utility::IndexOf(m_Items, control);
}

void BaseControlCollection::Insert(int index, std::shared_ptr<BaseControl> control)
{
    if (!control)
        throw std::invalid_argument("BaseControl is null");
    if (Contains(control.get()))
        return;
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count())
        throw std::out_of_range("A control can not be inserted outside its panel's list");

    control->SetParent(&m_Panel);  // First, since a control may refuse its parent.
    control->LayoutChanged.Add(this, [this] { LayoutChange.Raise(); });
    m_Items.insert(m_Items.begin() + index, std::move(control));
    LayoutChange.Raise();
}

bool BaseControlCollection::Remove(const BaseControl& control)
{
    const int index = IndexOf(&control);
    if (index < 0)
        return false;
    // Must come before erase, which may drop the last share and destroy the control.
    Release(*m_Items[size_t(index)]);
    m_Items.erase(m_Items.begin() + index);
    LayoutChange.Raise();
    return true;
}

void BaseControlCollection::Clear()
{
    // The list is emptied first, so code that Release sets off finds no children, while the old
    // list keeps them alive until the loop ends.
    for (const auto& control : std::exchange(m_Items, {}))
        Release(*control);
    LayoutChange.Raise();
}

void BaseControlCollection::BringToFront(const BaseControl& control)
{
    // Of A, B, C, D, bringing B to the front gives A, C, D, B: it is drawn last, over the others.
    if (const int index = IndexOf(&control); index >= 0)
        std::rotate(m_Items.begin() + index, m_Items.begin() + index + 1, m_Items.end());
}

void BaseControlCollection::BringToBack(const BaseControl& control)
{
    if (const int index = IndexOf(&control); index >= 0)
        std::rotate(m_Items.begin(), m_Items.begin() + index, m_Items.begin() + index + 1);
}

void BaseControlCollection::Release(BaseControl& control)
{
    control.SetParent(nullptr);
    control.LayoutChanged.RemoveAll(this);
}

}  // namespace Thalor::Framework::GUI
