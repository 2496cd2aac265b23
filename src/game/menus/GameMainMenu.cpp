/*
 * Runs the main menu's start, its score report and its way out. Quitting saves first and then asks
 * through QuitDialog, while a coroutine keeps QuitMessage up to date with what the store has
 * written. The base class quits once the answer is Yes, or at once when there is no dialog.
 */
#include "game/menus/GameMainMenu.h"

#include "ads/mediation/BannerAdManager.h"
#include "engine/canvas/UiText.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/PrefsStore.h"
#include "framework/core/localization/Localization.h"
#include "framework/io/settings/SettingsManager.h"
#include "framework/ui/AdOffset.h"
#include "game/core/GlobalSettings.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/IfYes.h"
#include "plugins/GooglePlayServiceInterface.h"

namespace Thalor::Game {

std::string GameMainMenu::LeaderboardId()
{
    return Plugins::SettingsManager::Instance().GetString("LeaderboardId", "Experience");
}

void GameMainMenu::ReportScore()
{
    // The counter rises even when nothing is sent, so a first call without a signed-in service
    // still uses up the skipped report.
    const bool isFirst = (*s_Counter)++ == 0;
    const auto service = Plugins::GooglePlayServiceInterface::Instance();
    if (!isFirst && service && service->IsAuthenticated())
        service->ReportScore(LeaderboardId(), SaveGame::MyInstance()->GetProfile().XP);
}

void GameMainMenu::Save()
{
    GlobalSettings::MyInstance()->SaveSettings();
    SaveGame::MyInstance()->Save(true);
}

void GameMainMenu::QuitGame()
{
    // The save comes before the question, so the progress goes to the store even if the player
    // then answers No.
    Save();
    if (!QuitDialog) {
        MainMenu::QuitGame();
        return;
    }
    if (QuitMessage) {
        // A repeated quit request would otherwise leave two tasks writing into the same text.
        StopTask(m_Telling);
        QuitMessage->Text = Framework::Localization::GetText("QuitGameSavingMsg");
        m_Telling = StartTask(TellWhetherSaved());
    }
    QuitDialog->ShowDialog(IfYes(*this, [this] { MainMenu::QuitGame(); }));
}

Coroutine GameMainMenu::TellWhetherSaved()
{
    const double silenceEnd = Time::RealNow() + LongestSilence.count();
    bool isToldNotSaved = false;
    // The menu goes on while the writer finishes. Once it has, the store says whether it holds the progress.
    while (PrefsStore::Get().IsWriting()) {
        // The text can disappear while the task waits for a frame, so it is checked again on each
        // pass and once more after the loop.
        if (!QuitMessage)
            co_return;
        if (!isToldNotSaved && Time::RealNow() >= silenceEnd) {
            TellNotSaved();
            isToldNotSaved = true;
        }
        co_await WaitNextFrame();
    }
    if (!QuitMessage)
        co_return;
    // The writer has stopped by now, so a wait of zero just asks for the result. A success
    // replaces an earlier warning, and a failure is not announced twice.
    if (PrefsStore::Get().Wait(std::chrono::milliseconds(0)))
        QuitMessage->Text = Framework::Localization::GetText("QuitGameMsg");
    else if (!isToldNotSaved)
        TellNotSaved();
}

void GameMainMenu::TellNotSaved()
{
    const std::filesystem::path folder = std::filesystem::absolute(PrefsStore::Get().File()).parent_path();
    QuitMessage->Text = Strings::Format(Framework::Localization::GetText("QuitGameNotSavedMsg"), folder.string());
}

void GameMainMenu::OnCreate()
{
    MainMenu::OnCreate();
    s_Instance = this;
    ActorManager::Clear();
}

void GameMainMenu::Start()
{
    MainMenu::Start();
    const bool isAdFree = SaveGame::MyInstance()->GetProfile().AdDisable;
    if (isAdFree)
        Advertisement::BannerAdManager::DisableBanner();
    else
        Advertisement::BannerAdManager::EnableBanner();
    Framework::UI::AdOffset::SetIsEnable(!isAdFree);
    ReportScore();
}

void GameMainMenu::OnExit()
{
    MainMenu::OnExit();
    // Leaving the menu by its exit ends in the same save and question as the quit button.
    QuitGame();
}

}  // namespace Thalor::Game
