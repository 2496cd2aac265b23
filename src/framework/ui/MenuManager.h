#pragma once

#include "framework/ui/MenuPage.h"

namespace Thalor::Framework::UI {

/// A stack of pages with a stack of dialogs above it. Only the topmost of them all takes input.
class MenuManager : public DynamicBehaviour {
public:
    /// Active while a dialog shows, between the pages and the dialogs. A direct child of the canvas.
    Ref<SceneObject> DialogBlockScreen;

    /// Back has emptied both stacks.
    Event<> Exit;

    /// Under a dialog, or for a page that is lower in the stack, it logs an error and still pushes.
    virtual void ShowPage(MenuPage& page);
    /// Dialog::ShowDialog adds texts, a callback and queueing to this. Throws std::logic_error for a covered dialog.
    virtual void ShowDialog(MenuPage& dialog);
    /// Closes the top dialog, or else the top page, if it allows that. A requester closes only itself.
    void Back(const MenuPage* requester = nullptr);

    bool IsInStack(const MenuPage& page) const;
    /// Null when there is none.
    MenuPage* TopPage() const { return TopOf(m_PageStack); }
    MenuPage* TopDialog() const { return TopOf(m_DialogStack); }
    int PageStackCount() const { return int(m_PageStack.size()); }

protected:
    bool NeverEmpty = false;  ///< Back leaves the last page.

    void OnCreate() override;
    virtual void OnExit() { Exit.Raise(); }

    /// Whether Escape, which is also the back key, or the device's menu key went down in this frame.
    static bool MenuKeyWentDown();
    /// Deactivates the pages that are direct children.
    void PutAwayPages(const MenuPage* except = nullptr);

private:
    using Stack = std::vector<Ref<MenuPage>>;

    static MenuPage* TopOf(const Stack& stack) { return stack.empty() ? nullptr : stack.back().Get(); }
    MenuPage* Topmost() const { return m_DialogStack.empty() ? TopPage() : TopDialog(); }
    void CloseTopmost();
    void UpdateBlockScreen();

    Stack m_PageStack;
    Stack m_DialogStack;
    Ref<SceneObject> m_Pages;
    Ref<SceneObject> m_Dialogs;
};

}  // namespace Thalor::Framework::UI
