#include "common/Gunner.h"
#include "framework/core/localization/Localization.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Tutorial.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/PrefsData.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/SharedMenu.h"
#include "playtest/Journey.h"
#include "playtest/Report.h"
#include "playtest/Scenario.h"

namespace Thalor::Playtest {
namespace {

/// Seconds in the menu within which whatever the first win brings has come.
constexpr double Homecoming = 20;
constexpr double GlanceTime = 0.5;
/// Seconds for which a newcomer looks at the first thing asked before answering: long enough for anything else that
/// wants the screen, such as the question on the graphics after its measuring, to come.
constexpr double FirstLook = 8;

/// A name for the picture of what asks for an answer now.
std::string NameOfWhatAsks()
{
    if (const Ref<Framework::UI::TutorialPage> page = Framework::UI::Tutorial::ShowingPage())
        return "lesson-" + page->GetObject().Parent()->Name;
    const Framework::UI::Dialog& ask = *Game::SharedMenu::Instance()->AskDialog;
    const bool isGraphicsQuestion =
        ask.IsVisible() && (ask.Message->Text == Framework::Localization::GetText("AskPrfMSG") ||
                            ask.Message->Text == Framework::Localization::GetText("AskPrfRicherMSG"));
    return isGraphicsQuestion ? "graphics-question" : "dialog";
}

class FirstRun : public Scenario {
    void Play(Driver& driver, Report& report) override
    {
        constexpr int KillsBeforePicture = 2;
        const Game::GameDatabase& database = *Game::GameDatabase::Instance();

        StartUp(driver);
        const int wave = database.WaveNumber();
        EnterBattle(driver);

        Gunner gunner;
        FightUntil(driver, &gunner,
                   [&] { return report.Kills >= KillsBeforePicture && Input::IsHeld(Key::MouseLeft); });
        driver.Screenshot("battle");
        Expect(Fight(driver, &gunner) == Outcome::Won, "the wave to be won");

        LeaveResults(driver);
        Expect(database.WaveNumber() == wave + 1, "the next wave to be waiting");
        Expect(Game::SaveGame::MyInstance()->GetProfile().XP > 0, "experience for the win");
        MeetWhatTheWinBrings(driver);
    }

    /// A newcomer who went straight into battle comes back to the question on the graphics, which the machine's
    /// pace may bring, and to the lesson of the challenge that the win completed. They come one after the other.
    static void MeetWhatTheWinBrings(Driver& driver)
    {
        std::vector<std::string> met;
        for (const double end = Time::RealNow() + Homecoming; Time::RealNow() < end;) {
            if (!Driver::IsInterrupted()) {
                driver.Wait(GlanceTime);
                continue;
            }
            driver.Wait(met.empty() ? FirstLook : GlanceTime);
            met.push_back(NameOfWhatAsks());
            driver.Screenshot(met.back());
            driver.Dismiss();
        }
        Expect(Game::PrefsData::PerformanceChecked, "the graphics to have been checked");
        const auto lesson = std::ranges::find(met, "lesson-Challenge");
        Expect(lesson != met.end(), "the lesson of the challenge");
        const auto question = std::ranges::find(met, "graphics-question");
        Expect(question == met.end() || question < lesson, "the question on the graphics first");
    }
};

const Registered<FirstRun> s_FirstRun("first-run", "A newcomer's way from the splash through wave 1 and back");

}  // namespace
}  // namespace Thalor::Playtest
