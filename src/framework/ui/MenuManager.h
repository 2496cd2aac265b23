#pragma once

#include "framework/ui/MenuPage.h"

namespace Thalor::Framework::UI {

class Dialog;

/// A stack of pages with a stack of dialogs above it. Only the topmost of them all takes input.
///
/// The screen asks one thing of the player at a time: a dialog, or a lesson laid over the menu. A dialog shown while
/// a lesson shows waits for the lesson to end, and dialogs that waited come one after another. A lesson waits while a
/// dialog is stacked or waiting, and while anything has reserved the screen: what must be asked first (the question
/// of the first start) reserves it before the first frame, so that nothing that comes later stands in front of it.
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

    /// No dialog is stacked, waiting or still playing its way out, and no lesson shows.
    bool IsScreenFree() const;
    /// Holds the screen for `owner` until it releases it, or is disabled or destroyed. Reservations queue in order.
    static void Reserve(const Component& owner);
    static void Release(const Component& owner);
    /// Whether another reservation stands before `owner`'s. Without a reservation of its own, any one does.
    static bool IsReservedBefore(const Component* owner = nullptr);
    /// Lets a dialog wait for the lesson on the screen. Dialog::ShowDialog calls it.
    void AwaitScreen(Dialog& dialog);

protected:
    bool NeverEmpty = false;  ///< Back leaves the last page.

    void OnCreate() override;
    /// Opens a dialog that waited, once the screen is free. Derived menus call it from their own.
    void Update() override;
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

    bool HasWaitingDialog() const;
    bool IsDialogLeaving() const;

    static RunWide<std::vector<Ref<const Component>>> s_Reservations;
    Stack m_PageStack;
    Stack m_DialogStack;
    std::vector<Ref<Dialog>> m_Waiting;    ///< Oldest first.
    std::vector<Ref<MenuPage>> m_Leaving;  ///< Dialogs off the stack that are still visible.
    Ref<SceneObject> m_Pages;
    Ref<SceneObject> m_Dialogs;
};

}  // namespace Thalor::Framework::UI
