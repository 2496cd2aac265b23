/*
 * Moves one share between 0 and 1 towards its goal every frame and turns it into the opacity and
 * offset of an element. OnEnable starts it again at 0, and IsWanted picks the goal anew each frame
 * from the state of the menu.
 */
#include "content/ui/Transition.h"

#include "framework/ui/Dialog.h"
#include "framework/ui/MenuManager.h"

namespace Thalor::Content::Kit {
namespace {

constexpr float RiseDistance = 28;

}  // namespace

void Transition::OnEnable()
{
    m_Group = GetObject().GetOrAdd<CanvasGroup>();
    m_Page = GetObject().Get<Framework::UI::MenuPage>();
    Show(0);
}

void Transition::LateUpdate()
{
    const bool wanted = IsWanted();
    m_Group->BlocksRaycasts = wanted;
    const float share = Math::MoveTowards(m_Share, wanted ? 1.0f : 0.0f, Time::RealDelta() / Duration);
    if (share != m_Share)
        Show(share);
}

bool Transition::IsWanted() const
{
    if (!m_Page || !m_Page->Menu)
        return true;
    const Framework::UI::MenuManager& menu = *m_Page->Menu;
    const bool stays = StaysUnderPages || dynamic_cast<const Framework::UI::Dialog*>(m_Page.Get());
    return stays ? menu.IsInStack(*m_Page) : m_Page == menu.TopPage() || m_Page == menu.TopDialog();
}

void Transition::Show(float share)
{
    m_Share = share;
    m_Group->Alpha = share;
    // Squaring what is left makes the landing soft: 28 units low at share 0, 7 at 0.5 and none at
    // 1.
    if (Rising)
        Rising->SetAnchoredPosition({0, -RiseDistance * (1 - share) * (1 - share)});
}

}  // namespace Thalor::Content::Kit
