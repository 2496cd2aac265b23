#pragma once

#include "framework/ui/Dialog.h"
#include "framework/ui/MainMenu.h"

#include <chrono>

namespace Thalor::Game {

/// The menu between battles. It reports the player's score on the way back from one, and saves before the game quits.
class GameMainMenu : public Framework::UI::MainMenu {
public:
    Ref<Framework::UI::Dialog> QuitDialog;  ///< Without one, quitting asks nothing.
    Ref<UiText> QuitMessage;                ///< In QuitDialog: whether the progress is saved.

    /// Real time that the quit question waits for the disk before it says that the progress is not saved. It goes on
    /// watching, and says so when the disk has taken it after all.
    static constexpr std::chrono::duration<double> LongestSilence{2.0};

    static Ref<GameMainMenu> Instance() { return s_Instance; }
    /// The deployment's board of experience.
    static std::string LeaderboardId();

    /// The first call of a run reports nothing, since no battle has been fought yet.
    static void ReportScore();
    /// The settings, and the game with its cloud copy.
    static void Save();
    void QuitGame() override;

protected:
    void OnCreate() override;
    void Start() override;
    void OnExit() override;

private:
    /// Says in QuitMessage whether the store holds the progress, as soon as the store knows, while the frames go on.
    Coroutine TellWhetherSaved();
    void TellNotSaved();

    TaskId m_Telling = TaskId::None;

    static inline Ref<GameMainMenu> s_Instance;
    static inline RunWide<int> s_Counter;
};

}  // namespace Thalor::Game
