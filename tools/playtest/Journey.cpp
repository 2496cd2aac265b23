/*
 * Strings the driver's waits, clicks and screenshots together into the stretches from splash
 * screen to menu, battle, results and back. They have to be called in the order of the game, since
 * each relies on the screen where the one before it stopped. The fight has a loop of its own
 * instead of a driver's wait, because the gunner acts before each frame there. A GoalMissed from
 * the driver is not caught here and ends the stretch.
 */
#include "playtest/Journey.h"

#include "common/Gunner.h"
#include "engine/canvas/UiText.h"
#include "framework/ui/Tutorial.h"
#include "game/battle/WaveManager.h"
#include "game/battle/hud/Hud.h"
#include "game/battle/player/Player.h"
#include "game/battle/results/ContinueScreen.h"
#include "game/battle/results/ResultsScreen.h"
#include "game/core/ActorManager.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/SaveGame.h"
#include "game/startup/PreviewController.h"

namespace Thalor::Playtest {

using namespace Game;

namespace {

// Seconds.
constexpr double Moment = 0.5;
// Counted afresh for each call of FightUntil.
constexpr double LongestFight = 20 * 60;
/// The offer of a revive runs out after ten seconds.
constexpr double LongestLookAtOffer = 4;

// Reads the Hud's instance, so it is to be asked only within a battle.
bool IsFightOver()
{
    return Driver::IsShown(Hud::Instance()->ResultsScreen.Get()) ||
           Driver::IsShown(Hud::Instance()->ContinueScreen.Get());
}

void TakeOath(Driver& driver)
{
    driver.WaitForScene(SceneNames::Intro);
    driver.Screenshot("intro");
    driver.Click(*Driver::Find("Pad"));
    driver.Wait(Moment);
    driver.Screenshot("finger-print");
}

void ArriveInMenu(Driver& driver)
{
    driver.WaitForScene(SceneNames::MainMenu);
    driver.Wait(Moment + driver.Linger);
    driver.Screenshot("menu");
}

void WatchPreview(Driver& driver)
{
    driver.WaitUntil("the new enemy's name",
                     [] { return Driver::IsShown(Scenes::FindFirst<PreviewController>()->NameText.Get()); });
    driver.Wait(Moment);
    driver.Screenshot("preview");
}

void WatchLoading(Driver& driver)
{
    driver.WaitForScene(SceneNames::Loading);
    driver.Wait(Moment);
    driver.Screenshot("loading");
}

}  // namespace

void StartUp(Driver& driver)
{
    driver.WaitForScene(SceneNames::Splash);
    driver.Wait(2 * Moment);
    driver.Screenshot("splash");
    // The profile decides the way: without a finger print the intro is expected before InitGame.
    if (!SaveGame::MyInstance()->GetProfile().FingerPrint)
        TakeOath(driver);

    driver.WaitForScene(SceneNames::InitGame);
    driver.Screenshot("start-up");
    driver.PressOnUntil("the menu", [] { return Driver::IsIn(SceneNames::MainMenu); });
    ArriveInMenu(driver);
}

void EnterBattle(Driver& driver)
{
    driver.Click("Battle");
    // Either the preview or the loading scene may follow, so only the leaving is awaited, and the
    // active scene then tells which it is.
    driver.PressOnUntil("to leave the menu", [] { return !Driver::IsIn(SceneNames::MainMenu); });
    if (Driver::IsIn(SceneNames::EnemyPreview))
        WatchPreview(driver);
    WatchLoading(driver);
    // The instance is tested first, as the question may be asked before there is one.
    driver.WaitUntil("the battle to begin",
                     [] { return WaveManager::Instance() && WaveManager::Instance()->IsEnabled(); });
}

void TakeUpTrigger(Driver& driver)
{
    driver.WaitUntil("the mouse to be captured", Input::IsMouseCaptured);
    // The button stays down after this returns, until Dismiss or the end of the fight in
    // FightUntil lets go of it.
    Driver::Hold(Key::MouseLeft, true);
}

bool FightUntil(Driver& driver, Gunner* gunner, const Driver::Condition& condition)
{
    const double end = Time::RealNow() + LongestFight;
    while (!IsFightOver()) {
        // The end of the fight is looked at first, so when both come in one frame the answer is
        // false. Returning here leaves the trigger as it is, and another call can carry on the
        // same fight.
        if (condition())
            return true;
        Expect(Time::RealNow() < end, "the fight to end");
        // Looking for a dialog walks the whole scene, and whatever interrupts a fight frees the mouse. One who holds
        // the trigger lets a lesson go by itself, and takes the trigger up again after a dialog.
        const bool holdsTrigger = gunner && gunner->HoldsTrigger();
        if (!Input::IsMouseCaptured() && !(holdsTrigger && Framework::UI::Tutorial::IsShowing()) && driver.Dismiss()) {
            if (holdsTrigger)
                Driver::Hold(Key::MouseLeft, true);
            // Dismiss has run frames of its own, so the end and the condition are asked again
            // before the gunner acts.
            continue;
        }
        if (gunner)
            gunner->Act();
        driver.Frame();
    }
    Driver::Hold(Key::MouseLeft, false);
    return false;
}

Outcome Fight(Driver& driver, Gunner* gunner)
{
    // A condition that never holds leaves the end of the fight as the only way to return.
    FightUntil(driver, gunner, [] { return false; });
    return WaveManager::Instance()->IsWaveCompleted() ? Outcome::Won : Outcome::Fallen;
}

void PayForRevive(Driver& driver)
{
    driver.PressOnUntil("a revive that can be paid for", [] { return Driver::CanClick("Offer/Revive"); });
    // With a linger of 10 this is 0.5 + 4 = 4.5 seconds, which leaves time to click before the
    // offer runs out.
    driver.Wait(Moment + std::min(driver.Linger, LongestLookAtOffer));
    driver.Screenshot("continue");
    driver.Click("Offer/Revive");
    // Both are needed: the offer has to be gone and the player alive before a fight can go on.
    driver.WaitUntil("the player to get up", [] { return !IsFightOver() && !ActorManager::MainPlayer()->IsDead(); });
}

void GiveUp(Driver& driver)
{
    // Without a linger this is skipped, since Click below does the same waiting by itself.
    if (driver.Linger > 0) {
        driver.PressOnUntil("a way to give up", [] { return Driver::CanClick("Offer/GiveUp"); });
        driver.Wait(std::min(driver.Linger, LongestLookAtOffer));
    }
    driver.Click("Offer/GiveUp");
}

void LeaveResults(Driver& driver)
{
    driver.PressOnUntil("the results", [] { return Driver::CanClick("Results/Continue"); });
    driver.Wait(Moment + driver.Linger);
    driver.Screenshot("results");
    driver.Click("Results/Continue");
    // Looked for once, after the frames that the click has run.
    if (Driver::Find("RateDialog"))
        driver.Click("RateDialog/RateLater");
    ArriveInMenu(driver);
}

}  // namespace Thalor::Playtest
