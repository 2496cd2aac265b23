/*
 * Fights one battle with no gunner, so that the player falls, is revived for a price and falls
 * again, then checks the report's tally against that course.
 */
#include "playtest/Journey.h"
#include "playtest/Report.h"
#include "playtest/Scenario.h"

namespace Thalor::Playtest {
namespace {

class Idle : public Scenario {
    void Play(Driver& driver, Report& report) override
    {
        StartUp(driver);
        EnterBattle(driver);
        Expect(Fight(driver, nullptr) == Outcome::Fallen, "an idle player to fall");
        PayForRevive(driver);
        Expect(Fight(driver, nullptr) == Outcome::Fallen, "an idle player to fall again");
        GiveUp(driver);
        LeaveResults(driver);
        // The fall before the revive counts as a defeat too, so giving up must not add a third.
        Expect(report.Defeats == 2 && report.Revives == 1 && report.Kills == 0, "two defeats, one revive and no kills");
    }
};

const Registered<Idle> s_Idle("idle", "Never fires, falls, pays for one revive, falls again and gives up");

}  // namespace
}  // namespace Thalor::Playtest
