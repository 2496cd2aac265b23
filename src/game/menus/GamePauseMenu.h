#pragma once

#include "framework/ui/PauseMenu.h"

namespace Thalor::Game {

/// The battle's pause menu. It opens only while the HUD is up, and silences the game.
class GamePauseMenu : public Framework::UI::PauseMenu {
public:
    static Ref<GamePauseMenu> MyInstance();

    void PauseGame() override;
    /// Closes every page, which resumes the game. It stops at one that refuses.
    void Unpause();

protected:
    void OnExit() override;

private:
    void ApplySilence() const;
};

/// The pause menu's first page.
class PausePage : public Framework::UI::MenuPage {
public:
    void ShowSettings();
    /// Asks, and then ends the battle through its results.
    void Quit();

private:
    void LeaveBattle();
};

}  // namespace Thalor::Game
