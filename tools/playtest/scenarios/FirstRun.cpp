#include "common/Gunner.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/SaveGame.h"
#include "playtest/Journey.h"
#include "playtest/Report.h"
#include "playtest/Scenario.h"

namespace Thalor::Playtest {
namespace {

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
    }
};

const Registered<FirstRun> s_FirstRun("first-run", "A newcomer's way from the splash through wave 1 and back");

}  // namespace
}  // namespace Thalor::Playtest
