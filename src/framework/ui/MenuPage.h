#pragma once

#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Engine {
class CanvasGroup;
}

namespace Thalor::Framework::UI {

class MenuManager;

/// One screen of a menu. Its manager calls Show and Hide; to open it, call MenuManager::ShowPage.
class MenuPage : public DynamicBehaviour {
public:
    Ref<MenuManager> Menu;      ///< The nearest among the parents, unless another is set.
    bool VisibleOnTop = false;  ///< Visible only on top: its object is deactivated while something covers it.

    /// `wasInStack` is true when what covered it has closed, and false when it is newly pushed.
    virtual void Show(bool wasInStack);
    /// `isInStack` is true when it is being covered, and false when it has left its stack.
    virtual void Hide(bool isInStack);
    virtual bool AllowBack() { return true; }

    /// Closes it, if it is the one on top.
    void Back();

    const Ref<CanvasGroup>& Group() const { return m_Group; }
    /// True also while it is covered.
    bool IsVisible() const { return m_IsVisible; }
    /// Real time.
    double LastShowTime() const { return m_LastShowTime; }

protected:
    void GetReferences() override;

private:
    Ref<CanvasGroup> m_Group;
    bool m_IsVisible = false;
    double m_LastShowTime = 0;
};

}  // namespace Thalor::Framework::UI
