/*
 * Leads the player through a list of pages while holding the shared showing slot and the global
 * time scale. A click on the target button, a touch inside the mask or the end of a page's life
 * all lead to ShowNextPage, which leaves one page before it enters the next. After the last page
 * the slot and the time scale are given back. One timer measures a page's life, and another puts
 * the mask on its target again.
 */
#include "framework/ui/Tutorial.h"

#include "engine/input/Input.h"

namespace Thalor::Framework::UI {
namespace {

/// In a tutorial slower than this, pages live by the real clock.
constexpr float SlowTimeScale = 0.9f;

// Real seconds after which the hole is put on its element again, which may have moved.
constexpr float FirstMaskUpdate = 0.2f;
constexpr float MaskUpdateInterval = 1;

}  // namespace

void Tutorial::Show()
{
    if (IsShowing())
        return;
    GetObject().SetActive(true);
    m_SavedTimeScale = Time::Scale();
    Time::SetScale(TimeScale);
    s_Showing = this;
    HideInfos();
    m_NextPageIndex = 0;
    ShowNextPage();
}

void Tutorial::Update()
{
    if (m_CurrentPage && IsTargetTouched())
        ShowNextPage();
    // The touch above may have ended the last page, so the page is tested again before it is used.
    if (!m_CurrentPage)
        return;
    if (m_UpdateMaskTW.IsEnabledAndOver()) {
        // The first refresh comes 0.2 seconds after the page is entered, and later ones a second
        // apart.
        m_UpdateMaskTW.Begin(MaskUpdateInterval, true);
        MaskTarget();
    }
    // Presses held from before go on, so that a held trigger is not lost to the page.
    if (m_PageLifeTW.IsEnabled()) {
        Input::SpendNewPresses(m_CurrentPage->Keys, PassedArea());
        // A press counts as begun in one frame only, so it is remembered until the least time has
        // passed.
        m_IsPageDone = m_IsPageDone || IsTaughtPressBegun();
    }
    if (IsPageLifeOver())
        ShowNextPage();
}

/// The time scale is restored only while it is still the tutorial's: a scene change has already reset it.
void Tutorial::OnDestroy()
{
    // After a normal finish the slot is already empty, and it may since belong to another
    // tutorial, whose time scale must be left alone.
    if (s_Showing != this)
        return;
    s_Showing = nullptr;
    if (Time::Scale() == TimeScale)
        Time::SetScale(m_SavedTimeScale);
}

void Tutorial::HideInfos()
{
    for (const Ref<TutorialPage>& page : Pages)
        if (page && page->Info)
            page->Info->SetActive(false);
}

void Tutorial::LeavePage()
{
    // The page is cleared before OnHide runs, so ShowingPage is already empty there. On the call
    // from Show there is no page to leave.
    if (const auto page = std::exchange(m_CurrentPage, nullptr)) {
        if (page->TargetButton)
            page->TargetButton->Clicked.Remove(this, &Tutorial::ShowNextPage);
        page->OnHide();
    }
    if (Mask)
        Mask->Unmask();
    m_UpdateMaskTW.End();
    m_PageLifeTW.End();
    m_IsPageDone = false;
}

void Tutorial::EnterPage(TutorialPage& page)
{
    m_CurrentPage = page;
    if (page.TargetButton)
        page.TargetButton->Clicked.Add(this, &Tutorial::ShowNextPage);
    // Without a life timer a page spends no presses and ends only by its button or a touch on its
    // target. At a TimeScale of 0.5 the timer runs on real time, at 1 on game time.
    if (page.IsTimed())
        m_PageLifeTW.Begin(page.MaxDuration, TimeScale < SlowTimeScale);
    MaskTarget();
    page.OnShow();
    m_UpdateMaskTW.Begin(FirstMaskUpdate, true);
}

void Tutorial::ShowNextPage()
{
    LeavePage();
    // The index moves on before the page is entered. With no pages at all, Show goes straight to
    // Finish.
    if (m_NextPageIndex < Pages.size())
        EnterPage(*Pages[m_NextPageIndex++]);
    else
        Finish();
}

void Tutorial::Finish()
{
    s_Showing = nullptr;
    Time::SetScale(m_SavedTimeScale);
}

void Tutorial::MaskTarget()
{
    if (Mask && m_CurrentPage->TargetMask)
        Mask->Mask(m_CurrentPage->TargetMask);
}

bool Tutorial::IsTargetTouched() const
{
    // Only a touch that begins in this frame counts, so a finger still down from the page before
    // does not end this one.
    return Mask && m_CurrentPage->EndsOnTouchInside() &&
           std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
               return !touch.IsVirtual && touch.Phase == TouchPhase::Began &&
                      Mask->MaskedRect().Contains(touch.Position);
           });
}

std::optional<Rect> Tutorial::PassedArea() const
{
    if (!m_CurrentPage || !m_CurrentPage->TargetTakesTouches || !m_CurrentPage->TargetMask || !Mask)
        return std::nullopt;
    return Mask->MaskedRect();
}

bool Tutorial::IsTaughtPressBegun() const
{
    const auto isKeyDown = [](Key key) { return Input::WentDown(key); };
    const std::optional<Rect> area = PassedArea();
    const auto isOnControl = [&](const Touch& touch) {
        return !touch.IsVirtual && touch.Phase == TouchPhase::Began && area->Contains(touch.Position);
    };
    // The area must be tested first, because isOnControl dereferences it.
    return std::ranges::any_of(m_CurrentPage->Keys, isKeyDown) ||
           (area && std::ranges::any_of(Input::Touches(), isOnControl));
}

bool Tutorial::IsPageLifeOver() const
{
    // With a least time of 2 and a maximum of 10, nothing ends the page here up to 2 seconds.
    // After that a held key, a real touch or a remembered press does, and otherwise the timer does
    // at 10.
    if (!m_PageLifeTW.IsEnabled() || m_PageLifeTW.ElapsedTime() <= m_CurrentPage->MinDuration)
        return false;
    return m_PageLifeTW.IsOver() || m_IsPageDone || Input::AnyKeyHeld() ||
           !std::ranges::all_of(Input::Touches(), &Touch::IsVirtual);
}

}  // namespace Thalor::Framework::UI
