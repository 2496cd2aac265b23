/*
 * Checks who gets a press when several things could take it: the gun, a HUD control, a lesson, a
 * dialog or a menu. Mouse, key and finger events are injected as the window would send them, and
 * the tests then compare shots, coins, armour and what is showing with values noted before the
 * press. Most tests run a table of cases and restart the game for each, so that nothing carries
 * over from one to the next. Timing is part of what is tested: a lesson has a least reading time,
 * and a press may begin before it, outlast it or last a single frame.
 */
#include "PageTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiImage.h"
#include "framework/ui/PauseMenu.h"
#include "framework/ui/Tutorial.h"
#include "game/battle/hud/ItemHudButton.h"
#include "game/battle/player/CloseKillCamera.h"
#include "game/battle/results/Counter.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/GameEvents.h"
#include "game/menus/GameMainMenu.h"
#include "game/startup/InitialGraphicPerformance.h"

namespace Thalor::Game {
namespace {

using Framework::HitType;
using Framework::UI::Tutorial;
using Kind = InputEvent::Kind;
namespace LessonIds = Content::LessonIds;

/// A player's hand on the battle and the menus: mouse, keys and fingers, through the window's own events.
class Presses : public PageTest {
protected:
    // Gives the name of the object that holds the lesson's page, or an empty string when no lesson
    // shows; the waits below rely on both.
    static std::string Showing()
    {
        return Tutorial::IsShowing() ? Tutorial::ShowingPage()->GetObject().Parent()->Name : "";
    }

    // Needs a HUD in the scene. The area is read at the time of the call, so callers ask again
    // after a restart.
    static Rect HudArea(std::string_view name)
    {
        return Hud::Instance()->GetObject().RequireDescendant(name).Require<RectTransform>().ScreenRect();
    }

    // Adds both kinds of bullet, so a shot counts whether or not golden fire is on.
    static int Shots()
    {
        const GunnerWeapon& gun = *ThePlayer().WP;
        return gun.SilverShootCount() + gun.GoldenShootCount();
    }

    /// Whether the gun fires within a second.
    bool Fires()
    {
        // Compared with a count taken now, so earlier shots do not matter; the wait gives up after
        // one second.
        const int before = Shots();
        return RunUntil([&] { return Shots() > before; }, 1);
    }

    /// A battle with no attack, whose fire lesson has not been seen.
    void StartWithFireLesson()
    {
        // The lesson must count as unseen before the battle starts.
        Profile().RemoveId(LessonIds::Fire);
        StartPeace();
    }

    /// Until the fire lesson may be ended by a press.
    void BringFireLesson()
    {
        GameEvents::RaiseAttackBegin(1);
        ASSERT_TRUE(RunUntil([] { return Showing() == "Fire"; }, 4));
        // Outlasts the page's least reading time, during which a press does not close it.
        RunSeconds(2.2);
    }

    // The id tells fingers apart, so one finger can hold the trigger while another presses a
    // button.
    static void Finger(Kind kind, int id, Vector2 at) { Input::Inject(InputEvent::Finger(kind, id, at)); }

    // Puts the pointer in place a frame before the press and keeps it still until after the
    // release, so the press and the lift fall on the same spot.
    void ClickWithoutMoving(Vector2 at)
    {
        Input::Inject(InputEvent::MouseTo(at));
        RunFrames();
        Input::Inject(InputEvent::Press(Key::MouseLeft));
        RunFrames(3);
        Input::Inject(InputEvent::Release(Key::MouseLeft));
        RunFrames(3);
    }

    // Stays down for three frames, so that the game sees the touch held, and then runs three more
    // for what the lift sets off.
    void TapWithFinger(Vector2 at)
    {
        Finger(Kind::FingerDown, 0, at);
        RunFrames(3);
        Finger(Kind::FingerUp, 0, at);
        RunFrames(3);
    }
};

// Each case brings up something that a press closes, makes that press over a control or button,
// and checks that nothing but the closing came of it.
TEST_F(Presses, TheClickOrTouchThatEndsSomethingActsOnNothingBeneathIt)
{
    const auto lessonShows = [] { return !Showing().empty(); };
    const auto paused = [] { return Framework::UI::PauseMenu::Instance()->IsVisible(); };
    const auto offered = [] { return IsShown(Offer()); };
    // Wraps a way of pressing into one aimed at the resume button. The button is looked up only
    // when the press is made, as the table is built before there is a pause page; the press is
    // copied, since the parameter ends with this call.
    const auto onResume = [&](const std::function<void(Vector2)>& press) {
        return [&, press] {
            press(Framework::UI::PauseMenu::Instance()
                      ->GetObject()
                      .RequireDescendant("PauseResume")
                      .Require<RectTransform>()
                      .ScreenRect()
                      .Center());
        };
    };
    struct Case {
        std::string_view Name;
        std::function<void()> Bring;  ///< Until what ends on a press takes one.
        std::function<void()> Press;
        bool InBattle = true;
        // Tells whether the thing to be closed still shows; left empty, it means any lesson.
        std::function<bool()> IsAsking;
        bool KeepsCoins = true;    ///< False where the results credit what the battle earned.
        bool IsGunsPress = false;  ///< The left button, which the fire lesson leaves to the gun.
    };
    const Case cases[] = {
        {"a click on the armour",
         [&] { StartWithFireLesson(), BringFireLesson(); },
         [&] { ClickWithoutMoving(HudArea("Armor").Center()); },
         true,
         {},
         true,
         true},
        {"a finger on the armour", [&] { StartWithFireLesson(), BringFireLesson(); },
         [&] { TapWithFinger(HudArea("Armor").Center()); }},
        // Kept down, the key would buy the armour once the lesson had let the controls have it.
        {"the armour's key, held", [&] { StartWithFireLesson(), BringFireLesson(); },
         [&] {
             // Held for a full second, well past the moment the lesson closes, so a key that is
             // still down gets its chance to act.
             Input::Inject(InputEvent::Press(Key::Digit2));
             RunSeconds(1);
             Input::Inject(InputEvent::Release(Key::Digit2));
             RunFrames(3);
         }},
        {"the escape key", [&] { StartWithFireLesson(), BringFireLesson(); }, [&] { Tap(Key::Escape); }},
        {"a click on the battle button in the menu",
         [&] {
             Profile().AttackNumber = 7 * 3 + 1;  // The eighth wave, at night.
             // The lesson must be unseen before the menu opens, or it would not come up over the
             // battle button.
             Profile().RemoveId(LessonIds::Night);
             OpenMenu();
             ASSERT_TRUE(RunUntil([] { return Showing() == "Night"; }, 4));
             RunSeconds(2.2);
         },
         [&] {
             // The button lies beneath the lesson. Had the click reached it, the battle would
             // start and the check for the menu scene below would fail.
             ClickWithoutMoving(
                 RectTransform::Of(GameMainMenu::Instance()->StartPage->GetObject().RequireDescendant("Battle"))
                     .ScreenRect()
                     .Center());
         },
         false},
        // A dialog's buttons click as the press lifts, over them: nothing is left of it for the HUD.
        {"a click on the pause page's resume",
         [&] {
             StartPeace();
             Tap(Key::Escape);
         },
         onResume([&](Vector2 at) { ClickWithoutMoving(at); }), true, paused},
        {"a finger on the pause page's resume",
         [&] {
             StartPeace();
             Tap(Key::Escape);
         },
         onResume([&](Vector2 at) { TapWithFinger(at); }), true, paused},
        {"a finger on the offer's give-up",
         [&] {
             StartBattle();
             Kill(ThePlayer());
             // The offer is ready for the press once its counter is active, not as soon as it
             // appears.
             ASSERT_TRUE(RunUntil([] { return IsShown(Offer()) && Offer().Counter->IsActiveAndEnabled(); }, 20));
         },
         [&] {
             TapWithFinger(
                 Offer().GetObject().RequireDescendant("GiveUp").Require<RectTransform>().ScreenRect().Center());
         },
         true, offered, false},
        {"a click on the results' continue",
         [&] {
             StartBattle();
             Kill(ThePlayer());
             ASSERT_TRUE(RunUntil([] { return IsShown(Offer()) && Offer().Counter->IsActiveAndEnabled(); }, 20));
             // Giving up the offer is the way to the results.
             Press(Offer(), "GiveUp");
             ASSERT_TRUE(RunUntil(
                 [] {
                     // The button appears later than the results themselves, so both are waited
                     // for.
                     return IsShown(Results()) &&
                            Results().GetObject().RequireDescendant("Continue").IsActiveInHierarchy();
                 },
                 20));
             RunSeconds(1);
         },
         [&] {
             ClickWithoutMoving(
                 RectOf(Results().GetObject().RequireDescendant("Continue").Require<UiButton>()).Center());
         },
         false, [] { return Hud::Instance() && IsShown(Results()); }, false},
        // It opens as the menu is still, and its answer stands where nothing of the menu is.
        {"a click on the graphics question's answer",
         [&] {
             PrefsData::PerformanceChecked = false;
             Scenes::Load(SceneNames::MainMenu);
             // Lets the scene's objects come up before one of them is looked for.
             RunFrames(2);
             // One range from 0 to the largest integer takes in whatever frame rate is measured,
             // so the outcome does not depend on the machine that runs the test.
             Scenes::FindFirst<InitialGraphicPerformance>()->Qualities = {
                 {.MinFps = 0, .MaxFps = std::numeric_limits<int32_t>::max(), .QualityLevel = 0}};
             ASSERT_TRUE(RunUntil([] { return SharedMenu::Instance()->AskDialog->IsBusy(); }, 10));
             RunSeconds(1);
         },
         [&] {
             ClickWithoutMoving(
                 RectOf(SharedMenu::Instance()->AskDialog->GetObject().RequireDescendant("No").Require<UiButton>())
                     .Center());
         },
         false, [] { return SharedMenu::Instance()->AskDialog->IsBusy(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Most cases are lessons and leave the question empty.
        const std::function<bool()> isAsking = test.IsAsking ? test.IsAsking : lessonShows;
        RestartGame();
        test.Bring();
        // Without this, a case that failed to come up would pass the wait for its end. It also
        // catches an assertion that failed inside Bring, which returns from that function alone.
        ASSERT_TRUE(isAsking());
        // Noted after the case is brought up, so only what the press costs or earns can show.
        const uint32_t coins = Coins();
        test.Press();
        EXPECT_TRUE(RunUntil([&] { return !isAsking(); }, 5));
        // Leaves time for a late effect, such as a purchase or a scene change, to show before the
        // checks.
        RunSeconds(2);
        if (test.KeepsCoins) {
            EXPECT_EQ(Coins(), coins);
        }
        // In a battle a stray press would pause the game, buy armour or fire; in the menu it would
        // start the battle or open a dialog.
        if (test.InBattle) {
            EXPECT_FALSE(paused());
            EXPECT_EQ(ThePlayer().GetHealth()->Armor, 0);
            // A left click may rightly reach the gun here, so only the other presses must leave
            // the count of shots at zero.
            if (!test.IsGunsPress) {
                EXPECT_EQ(Shots(), 0);
            }
        } else {
            EXPECT_TRUE(Scenes::Active().Name() == SceneNames::MainMenu && !Menu().TopDialog());
        }
    }
}

TEST_F(Presses, AWidgetTakesItsPressFromTheControlsBeneathIt)
{
    StartPeace();
    // The offer of a revive stands where the fire button is.
    SceneObject& offer = SceneObject::Create("Offer", [&](SceneObject& object) {
        // Sorts the canvas above the HUD, so that the button is the first to be offered the touch.
        object.Add<Canvas>().SortOrder = 1000;
        SceneObject& button = object.AddChild("Button");
        const Rect fire = HudArea("Fire");
        const Vector2 screen = Screen::Size();
        // Anchors are shares of the screen, so the fire button's pixels are divided by its size:
        // from 800 to 900 on a width of 1000 gives 0.8 to 0.9.
        button.Add<RectTransform>().SetAnchors(fire.Min() / screen, fire.Max() / screen);
        button.Add<UiImage>();
        button.Add<UiButton>();
    });
    int clicks = 0;
    offer.RequireDescendant("Button").Require<UiButton>().Clicked.Add([&] { ++clicks; });
    // Lets the new canvas be laid out before it is touched.
    RunFrames();
    TapWithFinger(HudArea("Fire").Center());
    // One click and no shot: the button took the touch, and the fire control beneath it got
    // nothing.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Shots(), 0);
}

// Holds the trigger, interrupts the battle, resumes it, and expects the gun to fire again. Five
// interruptions by two hands, less one pair that is skipped, make nine runs.
TEST_F(Presses, AHeldTriggerFiresAgainAfterEveryPause)
{
    struct Case {
        std::string_view Name;
        // Does nothing unless a case sets it, so the loop can call it without a check.
        std::function<void()> Begin = [] {};  ///< Before the battle.
        std::function<void()> Interrupt;      ///< With the trigger held, and the gun firing.
        std::function<void()> Resume;
        bool IsPeace = true;  ///< No attack comes; else the fallen player is offered a revive.
    };
    const Case cases[] = {
        {"a lesson", [] { Profile().RemoveId(LessonIds::Fire); },
         [&] {
             GameEvents::RaiseAttackBegin(1);
             ASSERT_TRUE(RunUntil([] { return Showing() == "Fire"; }, 4));
         },
         // It goes by itself, as a key is held.
         [&] { ASSERT_TRUE(RunUntil([] { return Showing().empty(); }, 15)); }},
        {"a pause", [] {}, [&] { Tap(Key::Escape); }, [&] { Tap(Key::Escape); }},
        // The game pauses, and the window tells of a mouse button that is still down once it has the focus again.
        {"a lost focus", [] {},
         [&] {
             // The button stays down throughout; no release is sent before the focus goes.
             Input::Inject(InputEvent::Focus(false));
             RunSeconds(0.5);
         },
         [&] {
             Input::Inject(InputEvent::Focus(true));
             Input::Inject(InputEvent::StillHeld(Key::MouseLeft));
             // The loss of focus has paused the game, so the window's news is taken in first and
             // Escape then resumes.
             RunFrames(2);
             Tap(Key::Escape);
         }},
        {"cover", [] {},
         [&] {
             Tap(Key::C);
             RunSeconds(1);
         },
         [&] { Tap(Key::C); }},
        {"a revive", [] {},
         [&] {
             Kill(ThePlayer());
             ASSERT_TRUE(RunUntil([] { return IsShown(Offer()) && Offer().Counter->IsActiveAndEnabled(); }, 20));
         },
         // The mouse clicks to pay, and is pressed again at once; a second finger pays.
         [&] {
             const Vector2 revive =
                 Offer().GetObject().RequireDescendant("Revive").Require<RectTransform>().ScreenRect().Center();
             // Tells which hand holds the trigger: with no real touch, it is the mouse.
             if (!Input::AnyRealTouch()) {
                 // The mouse has a single left button, so it must let go of the trigger to click,
                 // and takes hold again right after.
                 Input::Inject(InputEvent::Release(Key::MouseLeft));
                 Click(revive);
                 Input::Inject(InputEvent::Press(Key::MouseLeft));
             } else {
                 // Finger 0 is still on the fire button, so another id pays.
                 Finger(Kind::FingerDown, 1, revive);
                 RunFrames(2);
                 Finger(Kind::FingerUp, 1, revive);
             }
             // Firing is checked only once the player is alive again.
             ASSERT_TRUE(RunUntil([] { return !ThePlayer().IsDead(); }, 2));
         },
         false},
    };
    struct Hand {
        std::string_view Name;
        std::function<void()> Hold, Release;
    };
    const Hand hands[] = {
        {"mouse", [] { Input::Inject(InputEvent::Press(Key::MouseLeft)); },
         [] { Input::Inject(InputEvent::Release(Key::MouseLeft)); }},
        {"finger", [] { Finger(Kind::FingerDown, 0, HudArea("Fire").Center()); },
         [] { Finger(Kind::FingerUp, 0, HudArea("Fire").Center()); }},
    };
    for (const Hand& hand : hands) {
        for (const Case& test : cases) {
            // That case reports a held mouse button, which says nothing about a finger.
            if (hand.Name == "finger" && test.Name == "a lost focus")
                continue;
            SCOPED_TRACE(fmt::format("{} after {}", hand.Name, test.Name));
            RestartGame();
            // Comes before the battle starts, since a lesson must be marked unseen by then.
            test.Begin();
            test.IsPeace ? StartPeace() : StartBattle();
            hand.Hold();
            // Shows that the trigger works before the interruption; otherwise a failure below
            // could not be put down to it.
            ASSERT_TRUE(Fires());
            test.Interrupt();
            test.Resume();
            EXPECT_TRUE(Fires());
            hand.Release();
            RunFrames(3);
            // The release must still be noticed after the interruption, or the gun would fire on
            // with nothing held.
            EXPECT_FALSE(ThePlayer().WP->IsFiring());
        }
    }
}

// While the game is paused the pointer is free and may come to rest on a HUD control. Two
// interruptions, two ways to resume and four controls make sixteen runs, and in each the held
// button must go back to the gun and not to the control.
TEST_F(Presses, ATriggerHeldThroughALostFocusOrAPauseIsTheGunsWhereverTheFreedPointerStood)
{
    struct Interruption {
        std::string_view Name;
        // End undoes only what the window did; the game is still paused after it, and the
        // resumption takes care of that.
        std::function<void()> Begin, End;
    };
    const Interruption interruptions[] = {
        // The game pauses, and the window tells of the button that is still down once it has the focus again.
        {"a lost focus", [&] { Input::Inject(InputEvent::Focus(false)); },
         [&] {
             Input::Inject(InputEvent::Focus(true));
             Input::Inject(InputEvent::StillHeld(Key::MouseLeft));
         }},
        {"a pause", [&] { Tap(Key::Escape); }, [] {}},
    };
    struct Resumption {
        std::string_view Name;
        std::function<void()> Resume;
    };
    const Resumption resumptions[] = {
        {"escape", [&] { Tap(Key::Escape); }},
        // Another finger, while the hand on the mouse keeps the button down and then moves it on.
        {"the pause menu's button",
         [&] {
             // Looked up when called, at which time the pause page is showing.
             const Vector2 resume = Framework::UI::PauseMenu::Instance()
                                        ->GetObject()
                                        .RequireDescendant("PauseResume")
                                        .Require<RectTransform>()
                                        .ScreenRect()
                                        .Center();
             Finger(Kind::FingerDown, 1, resume);
             RunFrames(2);
             Finger(Kind::FingerUp, 1, resume);
             RunFrames(2);
             // A small move of the mouse, with its button still down, must not turn the press into
             // one on the control under the pointer.
             Input::Inject(InputEvent::MouseBy({3, 0}));
         }},
    };
    const auto paused = [] { return Framework::UI::PauseMenu::Instance()->IsVisible(); };
    for (const Interruption& interruption : interruptions) {
        for (const Resumption& resumption : resumptions) {
            // Each control has a check below that would give it away: armour and coins, aiming,
            // firing on after the release, and golden fire.
            for (const std::string_view control : {"Armor", "Aim", "Fire", "GoldenBullet"}) {
                SCOPED_TRACE(fmt::format("{}, resumed by {}, with the pointer on {}", interruption.Name,
                                         resumption.Name, control));
                RestartGame();
                StartPeace();
                Input::Inject(InputEvent::Press(Key::MouseLeft));
                ASSERT_TRUE(Fires());
                const uint32_t coins = Coins();
                interruption.Begin();
                ASSERT_TRUE(RunUntil(paused, 1));
                RunSeconds(0.5);
                // Sent only while paused, when the pointer is free to stand over a control.
                Input::Inject(InputEvent::MouseTo(HudArea(control).Center()));
                RunFrames(2);
                interruption.End();
                RunFrames(2);
                resumption.Resume();
                ASSERT_TRUE(RunUntil([&] { return !paused(); }, 1));
                // No new press has been sent since the first, so these shots come from the button
                // held all along.
                EXPECT_TRUE(Fires());
                EXPECT_FALSE(ThePlayer().IsAim());
                EXPECT_FALSE(ThePlayer().WP->IsGoldenFireEnable());
                EXPECT_EQ(ThePlayer().GetHealth()->Armor, 0);
                EXPECT_EQ(Coins(), coins);
                Input::Inject(InputEvent::Release(Key::MouseLeft));
                RunFrames(3);
                EXPECT_FALSE(ThePlayer().WP->IsFiring());
            }
        }
    }
}

// Begins a press before the HUD is in play, at a point where one of its buttons will be, and keeps
// it down until the battle runs. Two moments, two hands and two points make eight runs.
TEST_F(Presses, APressBegunBeforeTheHudWorksNoneOfItsControlsButAHeldButtonIsTheGunsAsTheBattleBegins)
{
    StartPeace();
    // Kept as plain points, since the HUD they are read from is gone after the restart and they
    // are needed before the next one is there.
    const Vector2 armour = HudArea("Armor").Center();
    const Vector2 fire = HudArea("Fire").Center();
    // A function and not a point, as the menu is not loaded yet.
    const auto battleButton = [] {
        return RectTransform::Of(GameMainMenu::Instance()->StartPage->GetObject().RequireDescendant("Battle"))
            .ScreenRect()
            .Center();
    };
    struct Moment {
        std::string_view Name;
        std::function<void(bool isFinger)> Before;  ///< Until the press begins.
    };
    const Moment moments[] = {
        {"in the menu, after its battle button",
         [&](bool isFinger) {
             OpenMenu();
             // The press under test comes after this one, with the battle already asked for.
             isFinger ? TapWithFinger(battleButton()) : ClickWithoutMoving(battleButton());
         }},
        {"on the way to the post",
         [&](bool) {
             LoadBattle();
             // The HUD exists but the waves are not enabled: the player is still on the way.
             ASSERT_TRUE(RunUntil([] { return Hud::Instance() && !Waves().IsEnabled(); }, 5));
         }},
    };
    for (const Moment& moment : moments) {
        for (const bool isFinger : {false, true}) {
            for (const Vector2& at : {armour, fire}) {
                SCOPED_TRACE(fmt::format("{} {}, where the {} button will be", isFinger ? "a finger" : "the mouse",
                                         moment.Name, at == armour ? "armour" : "fire"));
                RestartGame();
                moment.Before(isFinger);
                // Noted before the press, so a purchase made at any time while it is held would
                // show.
                const uint32_t coins = Coins();
                if (isFinger) {
                    Finger(Kind::FingerDown, 0, at);
                } else {
                    Input::Inject(InputEvent::MouseTo(at));
                    RunFrames();
                    Input::Inject(InputEvent::Press(Key::MouseLeft));
                }
                // Covers both moments, as the first also has to load the battle.
                ASSERT_TRUE(RunUntil([] { return Hud::Instance() && Waves().IsEnabled(); }, 30));
                // Keeps attacks out while shots, armour and coins are checked.
                Waves().SetEnabled(false);
                // The mouse is the gun's once the battle has it, and a finger works nothing until it lifts.
                EXPECT_EQ(Fires(), !isFinger);
                EXPECT_EQ(ThePlayer().GetHealth()->Armor, 0);
                EXPECT_EQ(Coins(), coins);

                if (isFinger) {
                    // Once the old touch has lifted, a new one on the fire button must work as
                    // usual.
                    Finger(Kind::FingerUp, 0, at);
                    RunFrames(3);
                    Finger(Kind::FingerDown, 0, fire);
                    EXPECT_TRUE(Fires()) << "a new touch";
                    Finger(Kind::FingerUp, 0, fire);
                } else {
                    Input::Inject(InputEvent::Release(Key::MouseLeft));
                }
                RunFrames(3);
            }
        }
    }
}

TEST_F(Presses, AHeldTriggerFiresAgainAfterACloseKill)
{
    StartBattle();
    // Fetched before the first shot, as the kill that sets off the camera has to be that of the
    // last enemy.
    Actor& last = LastEnemy();
    Input::Inject(InputEvent::Press(Key::MouseLeft));
    ASSERT_TRUE(Fires());
    Kill(last);
    ASSERT_TRUE(CloseKillCamera::IsMotionEnable());
    // The body goes while the camera is still on it, and the motion must end all the same. The
    // reference must not be used after this.
    last.GetObject().Destroy();
    ASSERT_TRUE(RunUntil([] { return !CloseKillCamera::IsMotionEnable(); }, 10));
    // The button was pressed once, before the kill, and has been down ever since.
    EXPECT_TRUE(Fires());
}

// Goes through eight lesson rows by key, finger and click with four timings each, and checks that
// the named key and the highlighted control act once, at the right price, while the page closes.
// Each row then runs once more with another item's finger tap and key, which must do nothing but
// close the page.
TEST_F(Presses, ALessonsKeyAndTheControlThatItHighlightsDoWhatTheLessonSaysWheneverTheyArePressed)
{
    const auto item = [](std::string_view name) -> ItemHudReloadButton& {
        return Hud::Instance()->GetObject().RequireDescendant(name).Require<ItemHudReloadButton>();
    };
    // Builds the step that makes a lesson due, so that the table can name the attack by its
    // number.
    const auto attack = [](int number) { return [number] { GameEvents::RaiseAttackBegin(number); }; };
    // The angle is taken the short way round and without its sign, so a turn to 345 degrees counts
    // as 15, and left and right can share one check.
    const auto yaw = [] { return std::abs(Math::DeltaAngle(ThePlayer().Rotator()->Pivot->EulerAngles().y, 0)); };
    const auto gun = [] { return ThePlayer().WP.Get(); };
    const auto armour = [] { return ThePlayer().GetHealth()->Armor; };
    const auto free = [] { return 0; };
    // As the lesson shows.
    uint32_t coins = 0;
    // Both are set anew for each run, and the table's functions read them by reference.
    int shots = 0;

    struct Row {
        // Must match what Showing returns for the page.
        std::string_view Lesson;
        int Id;
        std::function<void()> Bring;  ///< Makes it due, in a battle that has just begun.
        Key Named;                    ///< What its text tells the player to press.
        std::string_view Control;
        std::function<bool()> HasActed;
        std::function<int()> Price;  ///< Coins that one use costs.
        // The map needs it, as its left part turns one way and its right part the other: 0.2 and
        // 0.8 of its width.
        Vector2 Spot{0.5f, 0.5f};    ///< Where on the control a finger goes, as a share of its size.
        int Level = 1;               ///< The player's, which the cooler needs.
    };
    const Row rows[] = {
        {"Fire", LessonIds::Fire, attack(1), Key::MouseLeft, "Fire",
         [&] { return Shots() > shots || gun()->IsFiring(); }, free},
        {"Aim", LessonIds::Aim, attack(2), Key::MouseRight, "Aim", [] { return ThePlayer().IsAim(); }, free},
        {"Map", LessonIds::Map, attack(4), Key::A, "Map", [&] { return yaw() > 10; }, free, {0.2f, 0.5f}},
        {"Map", LessonIds::Map, attack(4), Key::D, "Map", [&] { return yaw() > 10; }, free, {0.8f, 0.5f}},
        {"GoldenFire", LessonIds::GoldenFire, attack(6), Key::Digit1, "GoldenBullet",
         [&] { return gun()->IsGoldenFireEnable(); }, free},
        {"BigFire", LessonIds::BigFire,
         [&] {
             // The lesson waits for a charged item, so the charge is awaited before the attack is
             // announced.
             ASSERT_TRUE(RunUntil([&] { return !item("BigBullet").IsReloading(); }, 20));
             // Makes the current attack the giant's first, which is what brings this lesson.
             Profile().EnemiesStartAttack.Edit()[size_t(EnemyType::Giant1)] = Profile().AttackNumber;
             GameEvents::RaiseAttackBegin(Profile().AttackNumber);
         },
         Key::Q, "BigBullet", [&] { return ThePlayer().BigWP->IsFiring() || Coins() < coins; },
         [&] { return gun()->Entity()->BigBullet().Price.Count; }},
        {"Armor", LessonIds::Armor, [] { Strike(ThePlayer(), ThePlayer().GetHealth()->MaxHealth * 0.6f); }, Key::Digit2,
         "Armor", [&] { return armour() > 0; }, [] { return Database().Armor()->GetPrice().Count; }},
        // The cooler is there from the second level, and ready once it has charged.
        {.Lesson = "WeaponHot",
         .Id = LessonIds::WeaponHot,
         .Bring =
             [&] {
                 ASSERT_TRUE(RunUntil([&] { return !item("Cooler").IsReloading(); }, 30));
                 // Firing without a break heats the gun until the lesson comes; the button is then
                 // let go, so the press under test starts from rest.
                 Input::Inject(InputEvent::Press(Key::MouseLeft));
                 ASSERT_TRUE(RunUntil([] { return Showing() == "WeaponHot"; }, 30));
                 Input::Inject(InputEvent::Release(Key::MouseLeft));
             },
         .Named = Key::Digit3,
         .Control = "Cooler",
         .HasActed = [&] { return gun()->IsFreezed(); },
         .Price = [] { return Database().Cooler()->GetPrice().Count; },
         .Level = 2},
    };

    enum class Hand : uint8_t { Key, Finger, Click };
    // In the order of the enumerators, as the names are picked by their number.
    constexpr std::array HandNames{"key", "finger", "click"};
    struct Timing {
        std::string_view Name;
        double After;  ///< Seconds after the page shows.
        // Zero means to hold on until the page has gone.
        int Frames;    ///< Held for, or until the page has gone and a second more with none.
        /// Seconds after the press lifts by which the page has gone. A brief press before the least reading time has
        /// done what the page asks, and the page goes as that time is over.
        double GoneWithin = 4;
    };
    // The second case lifts about 0.7 seconds after the page shows and allows 1.6 more, so the
    // page must be gone by about 2.3. The late cases begin at 2.5, when the reading time is over.
    const Timing timings[] = {{"early and held", 0.5, 0},
                              {"early for 80 ms", 0.6, 5, 1.6},
                              {"late for a frame", 2.5, 1},
                              {"late for 4 frames", 2.5, 4}};

    // Turns the share into a point: on a control from 100 to 300, a share of 0.2 gives 140.
    const auto spot = [&](const Row& row) {
        const Rect area = HudArea(row.Control);
        return area.Min() + row.Spot * area.Size();
    };
    const auto bring = [&](const Row& row) {
        RestartGame();
        Profile().RemoveId(row.Id);
        // One point past the threshold puts the player safely within the level. It is set before
        // the battle starts, as the cooler depends on it.
        Profile().XP = Saves().LevelToXp(row.Level) + 1;
        StartPeace();
        row.Bring();
        ASSERT_TRUE(RunUntil([&] { return Showing() == row.Lesson; }, 7));
    };
    const auto pressOwn = [&](const Row& row, Hand hand, const Timing& timing) {
        const Vector2 at = spot(row);
        // The pointer has to stand on the control a frame before the button goes down.
        if (hand == Hand::Click) {
            Input::Inject(InputEvent::MouseTo(at));
            RunFrames();
        }
        // Sampled in every frame, since a tap of one frame may act for no longer.
        bool hasActed = false;
        // Does two things at each call: it notes whether the control has acted and tells whether
        // the page is gone. Passed to the waits, it takes the sample as they poll.
        const auto pageIsGone = [&] {
            hasActed = hasActed || row.HasActed();
            return Showing().empty();
        };
        const auto press = [&](bool isDown) {
            // A click uses the left button whatever key the lesson names.
            const Key key = hand == Hand::Key ? row.Named : Key::MouseLeft;
            if (hand == Hand::Finger)
                Finger(isDown ? Kind::FingerDown : Kind::FingerUp, 0, at);
            else
                Input::Inject(isDown ? InputEvent::Press(key) : InputEvent::Release(key));
        };
        press(true);
        if (timing.Frames > 0) {
            for (int i = 0; i < timing.Frames; ++i) {
                RunFrames();
                pageIsGone();
            }
        } else {
            // The page must go while the press is still down, without waiting for the lift.
            EXPECT_TRUE(RunUntil(pageIsGone, 4));
            // Held on for a second with no page, so a press that acted again and again would cost
            // more than one use.
            RunSeconds(1);
        }
        press(false);
        // A brief, early press is over before the reading time is, so the page must still be
        // there.
        if (timing.Frames > 0 && timing.After < 2) {
            EXPECT_FALSE(pageIsGone()) << "the page stays for its least reading time";
        }
        EXPECT_TRUE(RunUntil(pageIsGone, timing.GoneWithin)) << "the page goes";
        // The comma takes a sample and then answers with the flag. The result is dropped, since
        // the next line checks it.
        RunUntil([&] { return pageIsGone(), hasActed; }, 1);
        EXPECT_TRUE(hasActed);
        RunSeconds(0.5);
        // Widened before the subtraction, so a gain shows as a negative number instead of wrapping
        // round. With a price of 50, a second use would give 100 and fail.
        EXPECT_EQ(int64_t(coins) - Coins(), row.Price()) << "one use";
        if (hand == Hand::Click) {
            // The button was the armour's, or the like, and it is not the gun's once the mouse is again.
            EXPECT_EQ(Shots(), shots);
        }
    };
    // A finger on another item, then its key, which ends the page and stays out of play until it is up.
    const auto pressOther = [&](const Row& row) {
        // The other item is the armour, except in the armour's own lesson, where golden fire
        // stands in for it.
        const bool isArmour = row.Lesson == "Armor";
        const Vector2 other = HudArea(isArmour ? "GoldenBullet" : "Armor").Center();
        const Key otherKey = isArmour ? Key::Digit1 : Key::Digit2;
        // Comes half a second after the page shows, within its reading time, and must not use the
        // item.
        TapWithFinger(other);
        RunSeconds(2.2);
        Input::Inject(InputEvent::Press(otherKey));
        EXPECT_TRUE(RunUntil([] { return Showing().empty(); }, 1));
        // The key stays down for a second after the page has gone, and must not buy anything even
        // then.
        RunSeconds(1);
        Input::Inject(InputEvent::Release(otherKey));
        RunFrames(3);
        // Neither the lesson's own control nor the other item may have acted, and no coins may be
        // gone.
        EXPECT_FALSE(row.HasActed());
        EXPECT_FALSE(isArmour ? gun()->IsGoldenFireEnable() : armour() > 0) << "the other item";
        EXPECT_EQ(Coins(), coins);
    };
    const auto begin = [&](const Row& row, double after) {
        RunSeconds(after);
        // Noted after the wait and before the check below, because some rows judge whether they
        // have acted by these two values.
        coins = Coins();
        shots = Shots();
        // The effect must be absent now, so that seeing it later proves the press brought it
        // about.
        ASSERT_FALSE(row.HasActed());
    };

    // The first two rows name mouse buttons and skip the click, so 22 pairs of row and hand with
    // four timings make 88 runs, and the other key adds eight.
    for (const Row& row : rows) {
        for (const Hand hand : {Hand::Key, Hand::Finger, Hand::Click}) {
            // The mouse is the gun's in the lessons on its buttons, and clicks nothing else.
            if (hand == Hand::Click && IsMouseButton(row.Named))
                continue;
            for (const Timing& timing : timings) {
                SCOPED_TRACE(fmt::format("{} (key {}) by {}, {}", row.Lesson, int(row.Named), HandNames[size_t(hand)],
                                         timing.Name));
                bring(row);
                begin(row, timing.After);
                pressOwn(row, hand, timing);
            }
        }
        SCOPED_TRACE(fmt::format("{} by another key and control", row.Lesson));
        bring(row);
        begin(row, 0.5);
        pressOther(row);
    }
}

// Announces the giant's attack while the big bullet is still charging, and checks that its lesson
// holds back until the item can be used.
TEST_F(Presses, AnItemsLessonWaitsUntilTheItemHasRechargedSoThatItsKeyActs)
{
    Profile().RemoveId(LessonIds::BigFire);
    StartPeace();
    const ItemHudReloadButton& item = *Ref(Hud::Instance()->GetObject().GetInChildren<BigBulletHudButton>());
    // A battle's items charge as it begins, and the giant's first attack begins meanwhile.
    ASSERT_TRUE(item.IsReloading());
    Profile().EnemiesStartAttack.Edit()[size_t(EnemyType::Giant1)] = Profile().AttackNumber;
    GameEvents::RaiseAttackBegin(Profile().AttackNumber);

    // Set by the wait below if the page and the charging are ever seen together, so even a brief
    // overlap is kept for the check after it.
    bool isShownWhileCharging = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            isShownWhileCharging = isShownWhileCharging || (Showing() == "BigFire" && item.IsReloading());
            return Showing() == "BigFire";
        },
        30));
    EXPECT_FALSE(isShownWhileCharging);
    // Once it may be ended by a press.
    RunSeconds(2.2);
    const uint32_t coins = Coins();
    // Kept to compare with later, so the wait at the end is met even if another lesson follows
    // this one.
    const auto page = Tutorial::ShowingPage();
    Tap(Key::Q);
    // Either sign will do: the weapon is seen firing, or the price has been paid.
    EXPECT_TRUE(RunUntil([&] { return ThePlayer().BigWP->IsFiring() || Coins() < coins; }, 1));
    EXPECT_TRUE(RunUntil([&] { return Tutorial::ShowingPage() != page; }, 4));
}

}  // namespace
}  // namespace Thalor::Game
