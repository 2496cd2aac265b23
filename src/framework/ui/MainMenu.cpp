#include "framework/ui/MainMenu.h"

#include "engine/canvas/UiGraphic.h"
#include "engine/platform/Application.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "framework/ui/Tutorial.h"

namespace Thalor::Framework::UI {
namespace {

// Seconds of game time.
constexpr float RevealDelay = 0.5f;
constexpr float SecondPressWindow = 0.3f;
constexpr float QuitDelay = 0.5f;
constexpr float LoaderQuitGrace = 3;  ///< The scene loader should have quit well within this.

}  // namespace

void MainMenu::QuitGame()
{
    if (m_QuitTW.IsEnabled())
        return;
    // The run ends once the screen has faded, but what it waits for the disk counts from the player's answer.
    Application::BeginQuit();
    const float fadeTime = Fading ? Fading->FadeOutTime : 0;
    if (const auto loader = SceneLoadManager::Instance()) {
        if (Fading)
            loader->FadeScreen = Fading;
        loader->Quit();
        return m_QuitTW.Begin(fadeTime + loader->ExtraDelay + LoaderQuitGrace);
    }

    m_QuitTW.Begin(fadeTime + QuitDelay);
    if (!Fading)
        return;
    Fading->FadeToOne();
    if (Fading->UIElement)
        Fading->UIElement->RaycastTarget = true;
}

void MainMenu::OnCreate()
{
    MenuManager::OnCreate();
    if (Fading)
        Fading->SetAlpha(1);
}

void MainMenu::Start()
{
    NeverEmpty = true;
    PutAwayPages(StartPage.Get());
    if (StartPage)
        ShowPage(*StartPage);
    if (Fading)
        Fading->SetAlpha(1);
    StartTask(Startup());
}

void MainMenu::Update()
{
    if (m_QuitTW.IsEnabledAndOver()) {
        m_QuitTW.End();
        Application::Quit();
    }
    if (!Tutorial::IsShowing() && UserPressedMenuButton() && TopPage())
        HandleBackPress();
    MenuManager::Update();
}

Coroutine MainMenu::Startup()
{
    SetLayoutPagesActive(true);
    co_await WaitEndOfFrame();
    SetLayoutPagesActive(false);
    co_await WaitSeconds(RevealDelay);
    // A player quick enough may have left already, and the cover is then fading out for the next scene.
    if (Fading && !SceneLoadManager::IsSceneLeaving())
        Fading->FadeToZero();
}

void MainMenu::SetLayoutPagesActive(bool active)
{
    for (const Ref<MenuPage>& page : LayoutBuildPages)
        if (page)
            page->GetObject().SetActive(active);
}

void MainMenu::HandleBackPress()
{
    if (PageStackCount() > 1 || TopDialog())
        return Back();
    if (StartPage != TopPage())
        return;
    if (m_EscapeTW.IsEnabledButNotOver())
        QuitGame();
    else
        m_EscapeTW.Begin(SecondPressWindow);
}

}  // namespace Thalor::Framework::UI
