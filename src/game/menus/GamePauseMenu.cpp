/*
 * Ties the battle's pause menu to the HUD and the sound, and lets the player leave the battle.
 * Opening and exiting both pass through ApplySilence, which derives the volume from the menu's
 * visibility. Leaving takes the path from Quit through a question to LeaveBattle, which closes the
 * menu before the results come up.
 */
#include "game/menus/GamePauseMenu.h"

#include "engine/audio/AudioListener.h"
#include "framework/core/localization/Localization.h"
#include "game/battle/hud/Hud.h"
#include "game/battle/results/ResultsScreen.h"
#include "game/core/ActorManager.h"
#include "game/menus/IfYes.h"
#include "game/menus/SettingsPage.h"
#include "game/menus/SharedMenu.h"

namespace Thalor::Game {

using namespace Framework;

Ref<GamePauseMenu> GamePauseMenu::MyInstance()
{
    return dynamic_cast<GamePauseMenu*>(Instance().Get());
}

void GamePauseMenu::PauseGame()
{
    // Just a HUD with a hidden panel blocks the pause; without a HUD it goes ahead.
    if (const Ref<Hud> hud = Hud::Instance(); hud && !hud->Panel->IsActive())
        return;
    PauseMenu::PauseGame();
    ApplySilence();
}

void GamePauseMenu::Unpause()
{
    // A dialog is closed before the page below it.
    const auto topmost = [this] { return TopDialog() ? TopDialog() : TopPage(); };
    while (const UI::MenuPage* closing = topmost()) {
        Back();
        // The same one is still on top, so it refused to close. Without this return the loop would
        // never end.
        if (topmost() == closing)
            return;
    }
}

void GamePauseMenu::OnExit()
{
    PauseMenu::OnExit();
    // The volume follows IsVisible, so the base class has to handle the exit first.
    ApplySilence();
}

void GamePauseMenu::ApplySilence() const
{
    AudioListener::SetVolume(IsVisible() ? 0 : 1);
}

void PausePage::ShowSettings()
{
    Menu->ShowPage(*SharedMenu::Instance()->Settings);
}

void PausePage::Quit()
{
    SharedMenu::Instance()->AskDialog->ShowDialog({}, Localization::GetText("QuitMsg"),
                                                  IfYes(*this, [this] { LeaveBattle(); }));
}

void PausePage::LeaveBattle()
{
    Menu->Back();
    GamePauseMenu::MyInstance()->Unpause();
    Hud::Instance()->ResultsScreen->Show();
    ActorManager::KillAllEnemies(true);
}

}  // namespace Thalor::Game
