/*
 * Ties the state of the game to a menu: PauseGame applies the pause and opens the start page, and
 * closing the last page reaches OnExit, which lifts it. The menu key, a pause of the application
 * and a loss of focus can all start it. m_IsVisible guards both ways, so repeated calls change
 * nothing.
 */
#include "framework/ui/PauseMenu.h"

#include "engine/audio/AudioListener.h"
#include "framework/core/Global.h"

namespace Thalor::Framework::UI {

void PauseMenu::PauseGame()
{
    if (std::exchange(m_IsVisible, true))
        return;
    // Must precede ApplyPause, which may set the scale to 0. A game running at 0.5 then resumes at
    // 0.5.
    m_SavedTimeScale = Time::Scale();
    ApplyPause(true);
    if (StartPage)
        ShowPage(*StartPage);
}

void PauseMenu::OnApplicationPause(bool paused)
{
    if (IsEnabled() && paused && PauseOnApplicationPause && !m_IsVisible)
        PauseGame();
}

void PauseMenu::OnApplicationFocus(bool focused)
{
    if (!IsEnabled())
        return;
    // Regaining focus applies the pause again without saving the time scale, so the value to
    // resume with survives.
    if (focused && m_IsVisible)
        ApplyPause(true);
    else if (!focused && !m_IsVisible && PauseOnApplicationLostFocus)
        PauseGame();
}

void PauseMenu::OnCreate()
{
    // A second menu leaves before the base call and so builds no layers.
    if (s_Instance)
        return GetObject().Destroy();
    s_Instance = this;
    MenuManager::OnCreate();
}

void PauseMenu::Start()
{
    PutAwayPages();
}

void PauseMenu::Update()
{
    MenuManager::Update();
    if (!UserPressedMenuButton())
        return;
    if (!m_IsVisible)
        PauseGame();
    else if (!TopDialog())
        Back();
}

void PauseMenu::OnDestroy()
{
    MenuManager::OnDestroy();
    // The check keeps a destroyed duplicate from clearing the instance in use.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void PauseMenu::OnExit()
{
    MenuManager::OnExit();
    UnPauseGame();
}

bool PauseMenu::UserPressedMenuButton()
{
    // A cutscene holds back only the opening; a menu that is already open still answers the key.
    const bool heldBack = !m_IsVisible && !PauseOnCutscene && Global::CutSceneEnable;
    return !heldBack && MenuKeyWentDown();
}

void PauseMenu::ApplyPause(bool paused)
{
    if (PauseTime)
        Time::SetScale(paused ? 0 : m_SavedTimeScale);
    Global::IsGamePaused = paused;
    if (PauseAudioListener)
        AudioListener::SetPaused(paused);
}

void PauseMenu::UnPauseGame()
{
    if (std::exchange(m_IsVisible, false))
        ApplyPause(false);
}

}  // namespace Thalor::Framework::UI
