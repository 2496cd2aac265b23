#pragma once

#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework::UI {

class TabButton;

/// Keeps one of its tabs active. The n-th TabButton below it shows the state of the n-th tab.
class TabPanel : public StaticBehaviour {
public:
    std::vector<Ref<SceneObject>> Tabs;

    /// Also raised when the panel is created.
    Event<> SelectedTabChanged;

    /// -1 until it is set or the panel is created.
    int SelectedTab() const { return m_SelectedTab; }
    void SetSelectedTab(int index);

protected:
    void OnCreate() override;
    virtual void OnSelectedTabChanged() { SelectedTabChanged.Raise(); }

private:
    void ApplySelection();

    bool m_Initialized = false;
    int m_SelectedTab = -1;
    std::vector<Ref<TabButton>> m_Buttons;
};

/// Selects a tab of the panel above it when the widget of its object is pressed.
class TabButton : public StaticBehaviour {
public:
    int TabIndex = 0;
    Ref<SceneObject> DeselectedState;
    Ref<SceneObject> SelectedState;

    void SetState(bool selected);
    virtual void OnSelect();

protected:
    void GetReferences() override;
    void HookEvents() override;

private:
    Ref<TabPanel> m_TabPanel;
};

}  // namespace Thalor::Framework::UI
