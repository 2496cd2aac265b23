/*
 * Turns key presses, cut scenes and application events into calls of Show, Hide and Back. Show and
 * Hide act only on a change of visibility, and ApplyPause then switches time, audio, cursor and
 * the global flag together. The menu's Exit event also leads to Hide.
 */
#include "framework/gui/screens/PauseMenu.h"

#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "framework/core/Global.h"

namespace Thalor::Framework::GUI {

void PauseMenu::Start()
{
    GameMenu::Start();
    if (Menu* menu = GetMenu())
        menu->Exit.Add(this, &PauseMenu::Hide);
    // ShowOnAwake may have opened the menu in GameMenu::Start, and then the cursor has to stay.
    if (Cursor && !IsVisible())
        Cursor->SetActive(false);
}

void PauseMenu::Update()
{
    const bool isCutScene = Global::CutSceneEnable;
    const bool isPressed = !isCutScene && UserPressedMenuButton();
    if (isPressed && !IsVisible())
        Show();
    else if ((isPressed || isCutScene) && IsVisible() && GetMenu() && !GetMenu()->TopDialog())
        GetMenu()->Back();
    GameMenu::Update();
}

bool PauseMenu::UserPressedMenuButton() const
{
    return Input::WentDown(Key::Escape);
}

void PauseMenu::Show()
{
    // With PauseTime, a second Show would save the paused scale of 0, and Hide would leave time
    // stopped.
    if (IsVisible())
        return;
    m_SavedTimeScale = Time::Scale();
    ApplyPause(true);
    GameMenu::Show();
}

void PauseMenu::Hide()
{
    if (!IsVisible())
        return;
    ApplyPause(false);
    GameMenu::Hide();
}

void PauseMenu::ApplyPause(bool paused)
{
    if (PauseTime)
        Time::SetScale(paused ? 0 : m_SavedTimeScale);
    Global::IsGamePaused = paused;
    if (PauseAudioListener)
        AudioListener::SetPaused(paused);
    if (Cursor)
        Cursor->SetActive(paused);
}

void PauseMenu::OnApplicationPause(bool paused)
{
    if (IsEnabled() && paused && PauseOnAppPause)
        Show();
}

void PauseMenu::OnApplicationFocus(bool focused)
{
    if (!IsEnabled())
        return;
    // Show would return early here, so the pause is applied directly, and the saved time scale
    // stays.
    if (focused && IsVisible())
        ApplyPause(true);
    else if (!focused && PauseOnAppFocusLoss)
        Show();
}

}  // namespace Thalor::Framework::GUI
