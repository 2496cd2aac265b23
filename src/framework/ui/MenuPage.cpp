/*
 * Moves a page between shown, covered and closed by means of its object's active state, its
 * group's input and a visible flag. MenuManager drives Show and Hide, and Back passes the page as
 * the requester, so that it cannot close another one.
 */
#include "framework/ui/MenuPage.h"

#include "engine/canvas/CanvasGroup.h"
#include "framework/ui/MenuManager.h"

namespace Thalor::Framework::UI {

void MenuPage::Show(bool /*wasInStack*/)
{
    m_IsVisible = true;
    GetObject().SetActive(true);
    if (m_Group)
        m_Group->Interactable = true;

    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetLocalPosition({0, 0});
    m_LastShowTime = Time::RealNow();
}

void MenuPage::Hide(bool isInStack)
{
    // Covering takes the input away but keeps the page visible by flag; its object stays active
    // unless VisibleOnTop is set.
    if (m_Group)
        m_Group->Interactable = false;
    if (!isInStack)
        m_IsVisible = false;
    if (!isInStack || VisibleOnTop)
        GetObject().SetActive(false);
}

void MenuPage::Back()
{
    if (Menu)
        Menu->Back(this);
}

void MenuPage::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Group = GetObject().Get<CanvasGroup>();
    if (!Menu)
        Menu = GetObject().GetInParents<MenuManager>();
}

}  // namespace Thalor::Framework::UI
