/*
 * Keeps a stack of pages below a stack of dialogs. A push hides what it covers and shows the new
 * one in its layer; a close pops, shows what lay beneath and then hides the closed one. Dialogs
 * that must wait sit in a queue, from which Update opens one at a time when no dialog is stacked
 * or leaving and no lesson shows. OnCreate has to run before the first push, because it makes the
 * two layers. Reservations are static, so every manager sees the same queue.
 */
#include "framework/ui/MenuManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Tutorial.h"

#include <ranges>

namespace Thalor::Framework::UI {
namespace {

const std::string& NameOf(const MenuPage& page)
{
    return page.GetObject().Name;
}

/// "Top/Below/"
std::string Describe(std::span<const Ref<MenuPage>> stack)
{
    std::string text;
    for (const Ref<MenuPage>& page : stack | std::views::reverse)
        if (page)
            text += NameOf(*page) + "/";
    return text;
}

bool Holds(std::span<const Ref<MenuPage>> stack, const MenuPage& page)
{
    return std::ranges::find(stack, &page, &Ref<MenuPage>::Get) != stack.end();
}

void BringToFront(SceneObject& object)
{
    // Indices start at 0, so among four siblings the front is 3. An object without a parent has no
    // order to change.
    if (const SceneObject* parent = object.Parent())
        object.SetSiblingIndex(parent->ChildCount() - 1);
}

void PutOnTop(MenuPage& page, SceneObject& layer)
{
    page.GetObject().SetParent(&layer);
    BringToFront(page.GetObject());
}

SceneObject& AddLayer(SceneObject& root, std::string name)
{
    return root.AddChild(std::move(name), [](SceneObject& layer) { layer.Add<RectTransform>(); });
}

}  // namespace

RunWide<std::vector<Ref<const Component>>> MenuManager::s_Reservations;

void MenuManager::ShowPage(MenuPage& page)
{
    // Comes before the checks below, so asking again for the page on top is silent, even under a
    // dialog.
    if (TopPage() == &page)
        return;
    if (const MenuPage* dialog = TopDialog())
        Log::Error("can not show a page({}) when showing a dialog({}).(page stack: {})", NameOf(page), NameOf(*dialog),
                   Describe(m_PageStack));
    if (Holds(m_PageStack, page))
        Log::Error("This page({}) is already in stack.(page stack: {})", NameOf(page), Describe(m_PageStack));

    if (MenuPage* covered = TopPage())
        covered->Hide(true);
    m_PageStack.emplace_back(page);
    PutOnTop(page, *m_Pages);
    page.Show(false);
}

void MenuManager::ShowDialog(MenuPage& dialog)
{
    // A dialog is stacked only once. One that is already on top is logged and left as it is; a
    // covered one throws before anything has changed.
    if (Holds(m_DialogStack, dialog)) {
        const std::string problem = fmt::format("This page({}) is already in stack.(page stack: {}, dialog stack: {})",
                                                NameOf(dialog), Describe(m_PageStack), Describe(m_DialogStack));
        if (TopDialog() != &dialog)
            throw std::logic_error(problem);
        return Log::Error("{}", problem);
    }

    // What gets covered is the dialog on top or, without one, the top page.
    if (MenuPage* covered = Topmost())
        covered->Hide(true);
    m_DialogStack.emplace_back(dialog);
    PutOnTop(dialog, *m_Dialogs);
    UpdateBlockScreen();
    dialog.Show(false);
}

void MenuManager::Back(const MenuPage* requester)
{
    // With NeverEmpty, one page and one dialog, this is false and the dialog closes. The next call
    // finds one page and no dialog, and the page stays.
    const bool mustStay = NeverEmpty && m_PageStack.size() == 1 && m_DialogStack.empty();
    MenuPage* candidate = mustStay ? nullptr : Topmost();
    // AllowBack is asked last, so only a page that would really close gets the question.
    if (candidate && (!requester || requester == candidate) && candidate->AllowBack())
        CloseTopmost();
    UpdateBlockScreen();
}

bool MenuManager::IsInStack(const MenuPage& page) const
{
    return Holds(m_PageStack, page) || Holds(m_DialogStack, page);
}

bool MenuManager::IsScreenFree() const
{
    return m_DialogStack.empty() && !HasWaitingDialog() && !IsDialogLeaving() && !Tutorial::IsShowing();
}

void MenuManager::Reserve(const Component& owner)
{
    // Holders that are gone are dropped here. An owner that reserves twice keeps its first place
    // in the queue.
    std::erase(*s_Reservations, nullptr);
    if (std::ranges::find(*s_Reservations, &owner) == s_Reservations->end())
        s_Reservations->emplace_back(&owner);
}

void MenuManager::Release(const Component& owner)
{
    std::erase(*s_Reservations, &owner);
}

bool MenuManager::IsReservedBefore(const Component* owner)
{
    // The first holder that is enabled and active decides. With A disabled and B and C active, the
    // answer is false for B and true for C. A null owner equals no holder, so one active holder is
    // enough for true.
    for (const Ref<const Component>& holder : *s_Reservations)
        if (holder && holder->IsEnabled() && holder->GetObject().IsActiveInHierarchy())
            return holder != owner;
    return false;
}

void MenuManager::AwaitScreen(Dialog& dialog)
{
    if (std::ranges::find(m_Waiting, &dialog) == m_Waiting.end())
        m_Waiting.emplace_back(dialog);
}

void MenuManager::Update()
{
    // Empty entries go first, because the front of the queue is dereferenced below.
    std::erase(m_Waiting, nullptr);
    std::erase_if(m_Leaving, [](const Ref<MenuPage>& dialog) { return !dialog || !dialog->IsVisible(); });
    if (m_Waiting.empty() || !m_DialogStack.empty() || IsDialogLeaving() || Tutorial::IsShowing())
        return;
    // The Ref is copied because the erase ends the life of the entry. The erase comes before the
    // dialog opens, since AwaitScreen ignores one that is still queued and a new request made
    // while opening would be lost.
    const Ref<Dialog> next = m_Waiting.front();
    m_Waiting.erase(m_Waiting.begin());
    next->ShowNextScheduled();
}

void MenuManager::OnCreate()
{
    DynamicBehaviour::OnCreate();
    if (DialogBlockScreen && !DialogBlockScreen->IsWithin(GetObject()))
        Log::Error("DialogBlockScreen must be child of MenuManager");

    const Canvas* canvas = GetObject().GetInChildren<Canvas>();
    SceneObject& root = canvas ? canvas->GetObject() : GetObject();
    // The order of these steps sets the order of the layers: the block screen moves in front of
    // the pages before the dialog layer is added, so it does not cover the dialogs.
    m_Pages = AddLayer(root, "Pages");
    if (DialogBlockScreen)
        BringToFront(*DialogBlockScreen);
    m_Dialogs = AddLayer(root, "Dialogs");
    UpdateBlockScreen();
}

bool MenuManager::MenuKeyWentDown()
{
    return Input::WentDown(Key::Escape) || Input::WentDown(Key::Menu);
}

void MenuManager::PutAwayPages(const MenuPage* except)
{
    // A copy, so that the loop does not depend on the list of children staying unchanged while
    // pages are deactivated.
    const std::vector<SceneObject*> children(GetObject().Children().begin(), GetObject().Children().end());
    for (SceneObject* child : children)
        if (const auto* page = child->Get<MenuPage>(); page && page != except)
            child->SetActive(false);
}

// Needs at least one stacked page or dialog; Back checks this before it calls.
void MenuManager::CloseTopmost()
{
    MenuPage& closed = *Topmost();
    // Read before the pop, which may empty the dialog stack and would then make a closed dialog
    // look like a page.
    const bool isDialog = !m_DialogStack.empty();
    (isDialog ? m_DialogStack : m_PageStack).pop_back();
    if (MenuPage* uncovered = Topmost())
        uncovered->Show(true);
    else
        OnExit();
    // Visibility is asked after Hide: MenuPage::Hide clears it at once, while an override may keep
    // it until its way out has played.
    closed.Hide(false);
    // One that plays its way out is still on the screen.
    if (isDialog && closed.IsVisible())
        m_Leaving.emplace_back(closed);
}

bool MenuManager::HasWaitingDialog() const
{
    return std::ranges::any_of(m_Waiting, [](const Ref<Dialog>& dialog) { return bool(dialog); });
}

bool MenuManager::IsDialogLeaving() const
{
    // A dialog shown again while it was leaving is in both lists. It counts as stacked, not as
    // leaving.
    return std::ranges::any_of(m_Leaving, [this](const Ref<MenuPage>& dialog) {
        return dialog && dialog->IsVisible() && !Holds(m_DialogStack, *dialog);
    });
}

// Reads the dialog stack, so it has to follow each push or pop of a dialog.
void MenuManager::UpdateBlockScreen()
{
    if (DialogBlockScreen)
        DialogBlockScreen->SetActive(!m_DialogStack.empty());
}

}  // namespace Thalor::Framework::UI
