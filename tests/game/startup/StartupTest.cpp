/*
 * Drives the game from its first scene to the menu and battle preview, with the real scenes and
 * services running and time advanced frame by frame. StartUp brings up the services itself, so a
 * test can change preferences, cloud saves or announced versions before Open loads the first
 * scene. GraphicsCheck begins in the main menu and follows the one-time question about picture
 * quality. MenuStart and Preview cover leaving the menu during its fade and the introduction of a
 * new enemy. Many checks wait for a scene with a time limit, and a wait that runs out is often the
 * expected result.
 */
#include "engine/animation/StateMachine.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/storage/Files.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/scenes/Fading.h"
#include "framework/feeds/AppSetting.h"
#include "framework/io/SaveUtil.h"
#include "framework/ui/Tutorial.h"
#include "game/core/GameEvents.h"
#include "game/core/GlobalSettings.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/PrefsData.h"
#include "game/enemies/EnemyPreviewController.h"
#include "game/menus/SharedMenu.h"
#include "game/menus/pages/ChallengesPage.h"
#include "game/menus/showroom/MissionSelect.h"
#include "game/startup/InDelay.h"
#include "game/startup/InitialGraphicPerformance.h"
#include "game/startup/InitializeGame.h"
#include "game/startup/Intro.h"
#include "game/startup/PreviewController.h"
#include "game/startup/ShakeRectTransform.h"
#include "online/servercontrol/AppVersionManager.h"
#include "online/servercontrol/CloudInterface.h"
#include "plugins/GooglePlayServiceInterface.h"
#include "support/GameTest.h"

namespace Thalor {
namespace {

using namespace Game;
using Framework::Localization;
using Framework::UI::DialogResult;
using Plugins::GooglePlayServiceInterface;

bool IsIn(std::string_view scene)
{
    return Scenes::Active().Name() == scene;
}

/// The services are up, but nothing is loaded yet.
class StartUp : public EngineTest {
protected:
    StartUp() { App::StartServices(); }

    // Looked up anew on each call, because the object belongs to the scene. It must be loaded, as
    // the result is dereferenced unchecked.
    static InitializeGame& Flow() { return *Scenes::FindFirst<InitializeGame>(); }
    static SaveGame& Saves() { return *SaveGame::MyInstance(); }
    static GooglePlayServiceInterface& Games() { return *GooglePlayServiceInterface::Instance(); }
    static uint32_t Coins() { return GameDatabase::Instance()->GetCurrencyCount(CurrencyType::Coin); }

    void Open(std::string_view scene = SceneNames::InitGame)
    {
        Scenes::Load(scene);
        RunFrames(2);
    }

    // Returns false when the time runs out, which tests use to show that the start is being held
    // up.
    bool ReachesMenu(double seconds = 5)
    {
        return RunUntil([] { return IsIn(SceneNames::MainMenu); }, seconds);
    }

    /// The cloud copy of a player who is far ahead of this one.
    static std::string AdvancedProfile()
    {
        Profile profile;
        // The copy carries the current player's own id, so it counts as their save and not as
        // somebody else's.
        profile.GoogleId = Games().UserId();
        profile.TotalPlayTime = 1000;
        profile.AttackNumber = 7;
        return Framework::IO::SaveUtil::SaveToXmlContent(profile);
    }

    // Stores a version list that names 900 as the newest version, then has the manager read it.
    // With a lowestAllowed of 0 the update is optional, and with 900 it is forced. Call it before
    // Open, so the list is in place when the start looks at it.
    static void AnnounceVersion(int lowestAllowed)
    {
        Prefs::SetString("APPVSKS", fmt::format(R"(<Root><Apps Lenght="1"><I0><Id>{}</Id><MinVersion V="{}"/>)"
                                                R"(<Versions Lenght="1"><I0><VersionCode V="900"/></I0></Versions>)"
                                                R"(</I0></Apps></Root>)",
                                                Framework::AppSetting::Instance()->AppId, lowestAllowed));
        ServerControl::AppVersionManager::Instance()->LoadData();
    }
};

TEST_F(StartUp, GivesANewPlayerTheirCoinsOnceAndFindsThemAgain)
{
    int idRequests = 0;
    // Counts the answers to the id request, to show that a first start gets exactly one.
    ServerControl::CloudInterface::Instance()->RequestIdResult.Add(&Saves(),
                                                                   [&](bool, const std::string&) { ++idRequests; });
    Open();
    ASSERT_TRUE(ReachesMenu());
    EXPECT_EQ(Coins(), 2000u);
    EXPECT_EQ(idRequests, 1);
    EXPECT_FALSE(PrefsData::FirstTime);
    // Copied into a string of its own, since the profile it comes from does not outlive the
    // Restart below.
    const std::string player = Saves().GetProfile().GoogleId;
    EXPECT_EQ(player, Games().UserId());

    GameDatabase::Instance()->AddCurrency(CurrencyType::Coin, 5);
    Saves().Save();
    Restart();
    // Restart leaves the services down, so they are started again before the scene is opened.
    App::StartServices();
    Open();
    ASSERT_TRUE(ReachesMenu());
    // The stored 2000 + 5 coins come back. A second welcome gift would show up here as a larger
    // sum.
    EXPECT_EQ(Coins(), 2005u);
    EXPECT_EQ(*Saves().GetProfile().GoogleId, player);
}

TEST_F(StartUp, StaysItsLeastTimeAndSignsNobodyInWhenThatIsOff)
{
    PrefsData::AutoSignIn = false;
    // Loaded directly, not through Open, so that MinDuration is changed as soon as the scene's
    // object can be found.
    Scenes::Load(SceneNames::InitGame);
    RunFrames();
    Flow().MinDuration = 5;
    // The two waits add up: nothing after the first 5 seconds, then the menu within one more.
    EXPECT_FALSE(ReachesMenu(5));
    EXPECT_TRUE(ReachesMenu(1));
    EXPECT_FALSE(Games().IsAuthenticated());
    EXPECT_EQ(Coins(), 2000u);
}

TEST_F(StartUp, TakesACloudProfileThatIsAhead)
{
    // Puts the advanced save into the cloud before the start looks there. Frames run after each
    // call so that its answer has arrived before the next step.
    Games().SignIn();
    RunFrames(2);
    Games().LoadGame(Saves().SaveSlot());
    RunFrames(4);
    Games().SaveGame(Saves().SaveSlot(), AsBytes(AdvancedProfile()), "");
    RunFrames(4);

    Open();
    ASSERT_TRUE(ReachesMenu());
    EXPECT_EQ(*Saves().GetProfile().AttackNumber, 7);
}

TEST_F(StartUp, GivesUpOnASilentServiceAndIgnoresItsLateAnswers)
{
    Open();
    // With its listener removed, the flow does not hear the sign-in result, just as if the service
    // had not answered.
    Games().AuthenticateResult.RemoveAll(&Flow());
    EXPECT_FALSE(ReachesMenu(InitializeGame::SignInTimeOut));
    EXPECT_EQ(Flow().Info->Text, Localization::GetText("Authenticating"));
    // Once the time-out has passed, the flow goes on with local data within a second.
    ASSERT_TRUE(RunUntil([] { return Saves().IsDatabaseLoaded(); }, 1));

    // Giving the profile the same id as the late save rules out a mismatch of players as the
    // reason for ignoring it. What remains is that the answer came too late, so the attack number
    // stays at 1.
    Saves().GetProfile().GoogleId = Games().UserId();
    Games().GameLoaded.Raise(SavedGameRequestStatus::Success, {}, AsBytes(AdvancedProfile()));
    ASSERT_TRUE(ReachesMenu());
    EXPECT_EQ(*Saves().GetProfile().AttackNumber, 1);
    EXPECT_EQ(Coins(), 2000u);
}

TEST_F(StartUp, OffersAnOptionalUpdateOnce)
{
    AnnounceVersion(0);
    Open();
    // The start stands still behind the question until it is answered, and No is enough to go on.
    EXPECT_FALSE(ReachesMenu());
    EXPECT_EQ(Flow().AskDialog->Message->Text, Localization::GetText("NewVersionMSG"));
    Flow().AskDialog->Close(DialogResult::No);
    EXPECT_TRUE(ReachesMenu());
}

TEST_F(StartUp, LetsNobodyPastAForcedUpdate)
{
    Options.ConfigFile = DataDir / "deployment.toml";
    // Fills in the store host in a copy of the shipped settings, so that a Yes has a page to open.
    // The text searched for must match the key in that file exactly. The .invalid ending is
    // reserved and belongs to no real site.
    std::string deployment = Files::ReadText(Assets::Path("deployment.toml"));
    const std::string_view host = "BazaarHost = \"";
    Files::Write(Options.ConfigFile, deployment.insert(deployment.find(host) + host.size(), "market.invalid"));

    // Both answers end the application, so each gets a run of its own. Yes opens one page before
    // quitting, and No opens none.
    for (const DialogResult answer : {DialogResult::Yes, DialogResult::No}) {
        Restart();
        App::StartServices();
        AnnounceVersion(900);
        Open();
        RunSeconds(1);
        int pages = 0;
        Device::UrlOpened.Add(&Flow(), [&](std::string_view) { ++pages; });
        Flow().AskDialog->Close(answer);
        EXPECT_FALSE(ReachesMenu());
        EXPECT_TRUE(Application::IsQuitting());
        EXPECT_EQ(pages, answer == DialogResult::Yes ? 1 : 0);
    }
}

TEST_F(StartUp, OnlyATouchOnThePadTakesTheOath)
{
    Open(SceneNames::Intro);
    const Intro& intro = *Scenes::FindFirst<Intro>();
    const RectTransform& frame = intro.Shake->GetObject().Require<RectTransform>();
    // Kept so that the shake can be seen to move the frame and then to bring it back to exactly
    // this place.
    const Vector2 rest = frame.AnchorMin();
    Screen::ResizeWindow(1920, 1080);
    RunSeconds(0.5);
    // A click in the corner, away from the pad, must leave the oath untaken.
    Click({5, 5});
    EXPECT_FALSE(*Saves().GetProfile().FingerPrint);

    const Vector2 touch = intro.FingerArea->ScreenRect().Center();
    Click(touch);
    EXPECT_TRUE(*Saves().GetProfile().FingerPrint);
    // The finger mark jumps to the touch itself, within a pixel.
    EXPECT_LT(glm::distance(intro.Finger->ScreenRect().Center(), touch), 1);
    EXPECT_NE(frame.AnchorMin(), rest);
    RunSeconds(0.7);
    EXPECT_EQ(frame.AnchorMin(), rest);
    EXPECT_TRUE(RunUntil([] { return IsIn(SceneNames::InitGame); }, 1));
}

TEST_F(StartUp, InDelayRaisesTheFlagLate)
{
    const auto machine = std::make_shared<StateMachine>();
    // The parameter is declared on the machine before the animator gets it, so InDelay has a flag
    // to raise.
    machine->Bool("In");
    auto& animator = Spawn<Animator>();
    animator.SetMachine(machine);
    animator.GetObject().Add<InDelay>().Delay = 1;
    // With a delay of 1 second, the flag is still down at 0.9 and up at 1.1.
    RunSeconds(0.9);
    EXPECT_FALSE(animator.GetBool("In"));
    RunSeconds(0.2);
    EXPECT_TRUE(animator.GetBool("In"));
}

class GraphicsCheck : public GameTest {
protected:
    GraphicsCheck()
    {
        Scenes::Load(SceneNames::MainMenu);
        RunFrames(2);
    }

    static InitialGraphicPerformance& Check()
    {
        // Inactive objects are included, so the check is found even while it is switched off.
        return *Scenes::FindFirst<InitialGraphicPerformance>(Search::IncludeInactive);
    }
    static Framework::UI::Dialog& Question() { return *SharedMenu::Instance()->AskDialog; }

    // Runs frames for the given real time and steps back out of whatever dialog is on top, one per
    // frame. This clears the menu's own opening dialogs out of the way of the question.
    void CloseDialogsFor(double seconds)
    {
        Framework::UI::MenuManager& menu = *SharedMenu::Instance()->ActiveMenu();
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end; RunFrames())
            if (menu.TopDialog())
                menu.Back();
    }
};

TEST_F(GraphicsCheck, WaitsForOpenDialogsAndAppliesTheEntryThatFits)
{
    // The ranges do not overlap, so one entry at most fits. The test's frame rate falls into 51 to
    // 60, which picks level 2 and with it the wording for richer pictures.
    Check().Qualities = {{.MinFps = 0, .MaxFps = 50, .QualityLevel = 0},
                         {.MinFps = 51, .MaxFps = 60, .QualityLevel = 2}};
    CloseDialogsFor(3);
    // Another question occupies the dialog, so the check has to hold back and must not mark itself
    // as done.
    Question().ShowDialog({}, "Something else", {});
    RunSeconds(5);
    EXPECT_FALSE(PrefsData::PerformanceChecked);

    Question().Close(DialogResult::No);
    RunSeconds(1);
    EXPECT_TRUE(PrefsData::PerformanceChecked);
    EXPECT_EQ(Question().Message->Text, Localization::GetText("AskPrfRicherMSG"));
    Question().Close(DialogResult::Yes);
    RunSeconds(1);

    // Copied before the restart, which takes the scene and its list away. After it, the saved
    // settings must already match the accepted entry.
    const InitialGraphicPerformance::Quality chosen = Check().Qualities.back();
    RestartGame();
    EXPECT_FALSE(chosen.IsDifferentWithSettings());
}

TEST_F(GraphicsCheck, AnOfferOfSimplerPicturesSaysSo)
{
    // A range up to the largest integer fits whatever frame rate is measured, so the outcome does
    // not depend on the machine.
    Check().Qualities = {{.MinFps = 0, .MaxFps = std::numeric_limits<int32_t>::max(), .QualityLevel = 0}};
    CloseDialogsFor(3);
    ASSERT_TRUE(RunUntil([] { return Question().IsBusy(); }, 10));
    EXPECT_EQ(Question().Message->Text, Localization::GetText("AskPrfMSG"));
}

TEST_F(GraphicsCheck, NeverComesUpUnderAPressAndLetsItReachBattle)
{
    Check().Qualities = {{.MinFps = 0, .MaxFps = 60, .QualityLevel = 0}};
    CloseDialogsFor(3);
    const auto& battle = Scenes::FindFirst<MenuMissionsButton>()->GetObject().Require<RectTransform>();
    // The pointer is moved first so that the press lands on the Battle button, and the press is
    // then held for longer than the question would need to appear.
    Input::Inject(InputEvent::MouseTo(battle.ScreenRect().Center()));
    Input::Inject(InputEvent::Press(Key::MouseLeft));
    RunSeconds(6);
    EXPECT_FALSE(Question().IsBusy());

    Input::Inject(InputEvent::Release(Key::MouseLeft));
    EXPECT_TRUE(RunUntil([] { return !IsIn(SceneNames::MainMenu); }, 3));
    // The press still starts the battle, and the check stays open for a later visit to the menu.
    EXPECT_FALSE(PrefsData::PerformanceChecked);
}

TEST_F(GraphicsCheck, AsksNothingWhenNoEntryFits)
{
    // No entry covers the measured rate, so the check finishes for good without asking.
    Check().Qualities = {{.MinFps = 0, .MaxFps = 10}};
    CloseDialogsFor(5);
    RunSeconds(2);
    EXPECT_TRUE(PrefsData::PerformanceChecked);
    EXPECT_FALSE(Question().IsBusy());
}

/// A beginner's menu after the first won battle: the question is still to come, and a challenge waits to be claimed.
TEST_F(GraphicsCheck, TheChallengesLessonWaitsForTheQuestionAndABeginnerGetsThroughBoth)
{
    using Framework::UI::Tutorial;
    GameEvents::RaiseCombo(1000);
    // The menu is loaded again after the combo, so that it opens with the challenge already
    // waiting.
    Scenes::Load(SceneNames::MainMenu);
    RunFrames(2);
    Check().Qualities = {{.MinFps = 0, .MaxFps = std::numeric_limits<int32_t>::max(), .QualityLevel = 0}};
    bool together = false;
    // Waits up to 10 seconds for something to show, and on each poll also notes whether lesson and
    // question were up together. The comma expression does both: it updates the flag, then returns
    // shown(). Once set, the flag stays set, so even a single frame of overlap fails the test at
    // the end.
    const auto first = [&](const std::function<bool()>& shown) {
        return RunUntil([&] { return (together |= Tutorial::IsShowing() && Question().IsVisible(), shown()); }, 10);
    };
    const auto middleOf = [](const SceneObject& element) {
        return element.Require<RectTransform>().ScreenRect().Center();
    };

    ASSERT_TRUE(first([] { return Question().IsVisible(); }));
    RunSeconds(1);
    EXPECT_FALSE(Tutorial::IsShowing()) << "the question first, and alone";
    const auto buttons = Question().GetObject().GetAllInChildren<Framework::UI::DialogButton>();
    // The button is found by its result and clicked at its place on screen, so whatever covered it
    // would take the click instead.
    const auto no = std::ranges::find(buttons, DialogResult::No, &Framework::UI::DialogButton::Result);
    ASSERT_NE(no, buttons.end());
    Click(middleOf((*no)->GetObject()));

    ASSERT_TRUE(first(Tutorial::IsShowing));
    const Ref<Framework::UI::TutorialPage> lesson = Tutorial::ShowingPage();
    ASSERT_TRUE(lesson && lesson->TargetButton);
    // The lesson has a shortest showing time, so the click on its target waits until that has
    // passed.
    RunSeconds(lesson->MinDuration);
    Click(middleOf(lesson->TargetButton->GetObject()));
    EXPECT_TRUE(first([] { return Scenes::FindFirst<ChallengesPage>(Search::IncludeInactive)->IsVisible(); }));
    EXPECT_FALSE(together) << "the lesson and the question at once";
    EXPECT_TRUE(PrefsData::PerformanceChecked && !Question().IsBusy() && !Tutorial::IsShowing());
}

class MenuStart : public GameTest {};

TEST_F(MenuStart, ABattleChosenWhileTheMenuFadesInIsNotTakenBack)
{
    Scenes::Load(SceneNames::MainMenu);
    RunFrames(2);
    const Framework::Fading& cover = *SharedMenu::Instance()->Fading;
    // The cover has begun to clear but still hides part of the menu, so the click falls in the
    // middle of the fade.
    ASSERT_TRUE(RunUntil([&] { return cover.Alpha() < 0.9f; }, 2));
    Click(Scenes::FindFirst<MenuMissionsButton>()->GetObject().Require<RectTransform>().ScreenRect().Center());

    float darkest = cover.Alpha();
    const bool hasLeft = RunUntil(
        [&] {
            // From the click on, the cover may only grow darker. If it went from 0.8 to 0.9 and
            // then to 0.85, the last value would fail against the 0.9 kept in darkest. The check
            // stops with the menu scene, as the next one has a fade of its own.
            if (IsIn(SceneNames::MainMenu)) {
                EXPECT_GE(cover.Alpha(), darkest) << "The menu came back into view after Battle was pressed";
                darkest = cover.Alpha();
            }
            return !IsIn(SceneNames::MainMenu);
        },
        3);
    EXPECT_TRUE(hasLeft);
}

class Preview : public GameTest {
protected:
    static PreviewController& Stage() { return *Scenes::FindFirst<PreviewController>(); }

    /// Runs until the name is up.
    void Introduce(EnemyType type)
    {
        constexpr int LateAttack = 301;
        Profile().AttackNumber = LateAttack;
        // Each type is set to have started at attack 1, and then the wanted one at 301, the attack
        // about to be played. That makes it the single newcomer and the one to be introduced.
        std::ranges::fill(Profile().EnemiesStartAttack.Edit(), 1);
        Profile().EnemiesStartAttack.Edit()[size_t(type)] = LateAttack;
        Scenes::Load(SceneNames::EnemyPreview);
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return Stage().NameText->GetObject().IsActive(); }, 2));
    }
};

TEST_F(Preview, NamesEveryTypeInSlowMotionAndThenStartsTheBattle)
{
    for (int index = 0; index < int(EnemyTypeCount); ++index) {
        const EnemyEntity& enemy = Database().GetEnemy(EnemyType(index));
        SCOPED_TRACE(enemy.NameKey);
        // An ASSERT inside Introduce leaves just that helper, so this wrapper is what stops the
        // test when the name does not come up.
        ASSERT_NO_FATAL_FAILURE(Introduce(enemy.Type));
        EXPECT_EQ(Stage().NameText->Text, Localization::GetText(enemy.NameKey));
        EXPECT_EQ(Time::Scale(), 0.1f);
    }
    // The loop ends with the last type on stage. Its preview is left to run out: normal speed
    // returns, the colour grading goes off, and the battle starts to load.
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 3));
    EXPECT_FALSE(Camera::Main()->GetObject().Require<PostProcessing>().ColorGrading.Enabled);
    EXPECT_TRUE(RunUntil([] { return IsIn(SceneNames::Loading); }, 4));
}

}  // namespace
}  // namespace Thalor
