#include "framework/ui/TutorialManager.h"

#include "framework/ui/MenuManager.h"

namespace Thalor::Framework::UI {
namespace {

constexpr float PollInterval = 0.2f;   ///< Game seconds.
constexpr double FreshPageTime = 0.4;  ///< Real seconds for which a page counts as just shown.

/// Whether the lesson's page is where the player is. A dialog over it does not count here: the lesson waits for it.
bool IsOnItsPage(const Tutorial& tutorial)
{
    if (Time::Scale() <= 0)
        return false;
    const MenuPage* page = tutorial.StartPage.Get();
    if (!page)
        return true;
    // A page that has just been left, or has another over it, does not count as fresh: the lesson would stand over
    // the other page, pointing at what it hides.
    const bool isCovered = page->Menu && page->Menu->TopPage() && page->Menu->TopPage() != page;
    if (!isCovered && page->IsVisible() && Time::RealNow() - page->LastShowTime() <= FreshPageTime)
        return true;
    return page->Menu && page->Menu->TopPage() == page;
}

/// A lesson over a dialog would hide it, and its mask would keep the player from answering it.
bool HasTheScreen(const Tutorial& tutorial)
{
    if (MenuManager::IsReservedBefore())
        return false;
    const MenuPage* page = tutorial.StartPage.Get();
    return !page || !page->Menu || page->Menu->IsScreenFree();
}

bool CanShow(const Tutorial& tutorial)
{
    return IsOnItsPage(tutorial) && HasTheScreen(tutorial);
}

}  // namespace

void TutorialManager::ShowIfAvailable()
{
    if (m_IsChecking || m_AllSeen || !GetObject().IsActiveInHierarchy())
        return;
    m_IsChecking = true;
    StartTask(ShowAvailable());
}

void TutorialManager::OnCreate()
{
    m_AllSeen = true;
    for (Tutorial* tutorial : GetObject().GetAllInChildren<Tutorial>()) {
        m_Tutorials.emplace_back(tutorial);
        if (IsViewed(tutorial->Id))
            tutorial->GetObject().SetActive(false);
        else
            m_AllSeen = false;
    }
    if (m_AllSeen)
        GetObject().SetActive(false);
}

void TutorialManager::Start()
{
    if (ShowOnStart)
        ShowIfAvailable();
}

/// Deactivation ends the sequence wherever it stands.
void TutorialManager::OnDisable()
{
    if (!GetObject().IsActiveInHierarchy())
        m_IsChecking = false;
}

std::vector<Ref<Tutorial>> TutorialManager::FindAvailable()
{
    std::vector<Ref<Tutorial>> available;
    for (Ref<Tutorial>& tutorial : m_Tutorials) {
        if (!tutorial || !IsOnItsPage(*tutorial))
            continue;
        if (IsViewed(tutorial->Id))
            std::exchange(tutorial, nullptr)->GetObject().SetActive(false);
        else if (tutorial->IsAvailable())
            available.push_back(tutorial);
    }
    std::erase(m_Tutorials, nullptr);
    return available;
}

Coroutine TutorialManager::ShowAvailable()
{
    const std::vector<Ref<Tutorial>> available = FindAvailable();
    for (const Ref<Tutorial>& tutorial : available) {
        while (tutorial && (Tutorial::IsShowing() || !CanShow(*tutorial)))
            co_await WaitSeconds(PollInterval);
        if (!tutorial)
            continue;
        tutorial->Show();
        SetAsViewed(tutorial->Id);
        while (Tutorial::IsShowing())
            co_await WaitSeconds(PollInterval);
    }
    m_IsChecking = false;
}

}  // namespace Thalor::Framework::UI
