/*
 * Links buttons to tabs by index. A pressed button passes its index to the panel above it, which
 * switches tabs and button states together and then raises its event.
 */
#include "framework/ui/TabPanel.h"

#include "engine/canvas/UiSelectable.h"

namespace Thalor::Framework::UI {

void TabPanel::SetSelectedTab(int index)
{
    // The index is stored even before creation, and OnCreate applies it. Selecting the current tab
    // again raises no event.
    if (std::exchange(m_SelectedTab, index) != index && m_Initialized)
        ApplySelection();
}

void TabPanel::OnCreate()
{
    StaticBehaviour::OnCreate();
    for (TabButton* button : GetObject().GetAllInChildren<TabButton>())
        m_Buttons.emplace_back(button);
    m_Initialized = true;
    // Turns the unset -1 into the first tab but keeps an index that was set earlier.
    m_SelectedTab = std::max(m_SelectedTab, 0);
    ApplySelection();
}

void TabPanel::ApplySelection()
{
    for (int i = 0; i < std::ssize(Tabs); ++i) {
        if (Tabs[i])
            Tabs[i]->SetActive(i == m_SelectedTab);
        // Buttons are matched by the order in which they were found, whereas a press sends
        // TabIndex, so the two must agree. There may be fewer buttons than tabs.
        if (i < std::ssize(m_Buttons) && m_Buttons[i])
            m_Buttons[i]->SetState(i == m_SelectedTab);
    }
    OnSelectedTabChanged();
}

void TabButton::SetState(bool selected)
{
    if (SelectedState)
        SelectedState->SetActive(selected);
    if (DeselectedState)
        DeselectedState->SetActive(!selected);
}

void TabButton::OnSelect()
{
    if (m_TabPanel)
        m_TabPanel->SetSelectedTab(TabIndex);
}

void TabButton::GetReferences()
{
    StaticBehaviour::GetReferences();
    m_TabPanel = GetObject().GetInParents<TabPanel>();
    if (!m_TabPanel)
        Log::Error("TabButton must be a child of TabPanel");
}

void TabButton::HookEvents()
{
    if (auto* widget = GetObject().Get<UiSelectable>())
        widget->Selected.Add(this, &TabButton::OnSelect);
}

}  // namespace Thalor::Framework::UI
