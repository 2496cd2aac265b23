/*
 * Steps through the pages on two watches: m_PageTW while a page is up, m_TransitionTW while the
 * cover closes. ShowNext starts a transition; GoToNextPage ends it, switches the page objects and
 * starts the next page's time. Begin sets this off and then starts the load, whose activation is
 * held back until ReleaseScene. Once the index passes the last page, Update reports completion
 * once and then keeps trying to release the scene.
 */
#include "framework/gui/screens/SplashScreen.h"

#include "engine/input/Input.h"
#include "framework/core/Utility.h"
#include "framework/core/scenes/Fading.h"
#include "framework/gui/controls/Image.h"

namespace Thalor::Framework {

namespace {

constexpr float SettleTime = 0.1f;   ///< Lets the long first frames go by under the cover.
constexpr float CoveredTime = 0.2f;  ///< Between two pages.
constexpr float ShortestPage = 0.1f;

}  // namespace

void SplashScreen::OnCreate()
{
    DynamicBehaviour::OnCreate();
    Utility::Activate(Pages, false);
    m_Fading = GetObject().Get<Fading>();
    if (m_Fading)
        m_Fading->SetAlpha(1);
}

void SplashScreen::Start()
{
    Time::SetScale(1);
    auto& cover = m_Frame.Controls().Add<GUI::Image>();
    cover.Texture = FadeTexture;
    cover.TintColor = FadeColor;
    cover.Scale = ScaleMode::StretchToFill;
    cover.AlphaFading = m_Fading;
    StartTask(Begin());
}

Coroutine SplashScreen::Begin()
{
    co_await WaitEndOfFrame();
    co_await WaitSeconds(SettleTime);
    ShowNext();
    if (m_Fading)
        co_await WaitSeconds(m_Fading->FadeInTime);
    LoadScene();
}

void SplashScreen::LoadScene()
{
    // Without a registered scene m_Load stays empty, so no page is held and ReleaseScene does
    // nothing.
    if (!Scenes::IsRegistered(SceneToLoad))
        return;
    m_Load = Scenes::LoadAsync(SceneToLoad);
    m_Load->SetAllowActivation(false);
}

/// A load may start, or get far enough, only after the last page, so this is tried in every frame from then on.
void SplashScreen::ReleaseScene()
{
    if (m_Load && m_Load->Progress() >= std::min(MaxLoadProgress, SceneLoad::ReadyProgress))
        m_Load->SetAllowActivation(true);
}

void SplashScreen::Update()
{
    // The starting index of -1 counts as pages left, so even an empty list goes through one
    // transition before it completes.
    if (HasPagesLeft()) {
        if (m_TransitionTW.IsEnabled()) {
            if (m_TransitionTW.IsOver() || (FastEscape && Escape()))
                GoToNextPage();
        } else if (m_PageTW.IsEnabled() && !IsHeldByLoad()) {
            UpdatePage();
        }
        m_Frame.Update();
    } else if (!std::exchange(m_IsCompleted, true)) {
        OnCompleted();
    } else {
        ReleaseScene();
    }
}

void SplashScreen::UpdatePage()
{
    const SplashPage* page = CurrentPage();
    if (m_PageTW.IsOver() || !page)
        ShowNext();
    else if (m_PageTW.ElapsedTime() > page->MinDuration && Escape())
        FastEscape ? GoToNextPage() : ShowNext();
}

SplashPage* SplashScreen::CurrentPage() const
{
    return m_PageIndex >= 0 && HasPagesLeft() ? Pages[size_t(m_PageIndex)].Get() : nullptr;
}

bool SplashScreen::IsHeldByLoad() const
{
    // While this holds, UpdatePage is not called, so neither the timer nor Escape ends the last
    // page. A load that has not started holds nothing.
    return Stretch && m_Load && m_PageIndex == int(Pages.size()) - 1 &&
           m_Load->Progress() < std::min(MaxLoadProgress, SceneLoad::ReadyProgress);
}

void SplashScreen::ShowNext()
{
    m_PageTW.End();
    const bool fadesOut = m_Fading && m_PageIndex >= 0;
    if (fadesOut)
        m_Fading->FadeToOne(false);
    else if (m_Fading)
        m_Fading->SetAlpha(1);
    // Before the first page there is nothing to fade out, so this is 0.2 seconds; later, a
    // FadeOutTime of 0.5 makes it 0.7.
    m_TransitionTW.Begin((fadesOut ? m_Fading->FadeOutTime : 0) + CoveredTime);
}

void SplashScreen::GoToNextPage()
{
    // This has to come before the index moves, since CurrentPage reads it.
    if (SplashPage* page = CurrentPage())
        page->GetObject().SetActive(false);
    m_TransitionTW.End();
    ++m_PageIndex;

    if (!HasPagesLeft()) {
        if (m_Fading) {
            m_Fading->SetAlpha(1);
            m_Fading->SetIsFadeIn(false);  // A page that was cut short may still be fading in.
        }
        return;
    }

    SplashPage& page = *Pages[size_t(m_PageIndex)];
    if (m_Fading) {
        m_Fading->FadeToZero(true);
        // With a FadeOutTime of 0.5, a page of 4 seconds gets 3.5, which leaves the rest to the
        // fade-out; one of 0.6 gets 0.6 instead of 0.1.
        m_PageTW.Begin(std::max(page.MaxDuration - m_Fading->FadeOutTime, m_Fading->FadeOutTime + ShortestPage));
    } else {
        m_PageTW.Begin(std::max(page.MaxDuration - ShortestPage, ShortestPage));
    }
    page.GetObject().SetActive(true);
}

bool SplashScreen::Escape() const
{
    return Input::WentDown(Key::Escape);
}

void SplashScreen::OnCompleted()
{
    ReleaseScene();
    Completed.Raise(*this);
}

void SplashScreen::OnGui()
{
    Gui::SetDepth(GUIDepth);
    m_Frame.SetPosition(Utility::ScreenRect());
    m_Frame.Grid().SetVisible(!m_Fading || m_Fading->Alpha() > 0);
    m_Frame.OnGuiPass();
}

}  // namespace Thalor::Framework
