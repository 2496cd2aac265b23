/*
 * Drives the battle HUD through injected keys, mouse moves and fingers, then checks what the
 * player, the coin balance and the widgets show for it. Most tests call Begin first, which builds
 * the camera, the HUD and a player in that order, and then look widgets up below Root by type or
 * by name. Time moves just when frames are run, so an expectation placed right after an event
 * checks what that event did at once. Damage, spawners and the end of a game are raised as events,
 * with no real waves behind them. The last test loads a whole battle instead and checks the
 * figures in the frame in which the panel appears.
 */
#include "content/hud/Hud.h"

#include "content/weapons/BattleWeapons.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/time/SlowMotionController.h"
#include "framework/input/DesktopControls.h"
#include "framework/input/InputManager.h"
#include "framework/ui/PauseMenu.h"
#include "game/battle/hud/BloodDropController.h"
#include "game/battle/hud/CoolerNote.h"
#include "game/battle/hud/CountDown.h"
#include "game/battle/hud/EndLifeDamage.h"
#include "game/battle/hud/FillHud.h"
#include "game/battle/hud/HealthHud.h"
#include "game/battle/hud/HudDamage.h"
#include "game/battle/hud/HudDirectionController.h"
#include "game/battle/hud/ItemHudButton.h"
#include "game/battle/hud/Map.h"
#include "game/battle/hud/MapMarks.h"
#include "game/battle/hud/PlayerBulletText.h"
#include "game/battle/hud/PlayerText.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerCamera.h"
#include "game/battle/weapons/BarrelShooter.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/Format.h"
#include "game/core/GameEvents.h"
#include "game/core/GlobalSettings.h"
#include "game/core/Resources.h"
#include "game/enemies/EnemyController.h"
#include "game/menus/tutorials/LearnTutorial.h"
#include "game/menus/widgets/CurrencyText.h"
#include "support/BattleTest.h"

namespace Thalor::Game {
namespace {

using namespace Framework;

// An enemy that ignores the path it is given and stays where AddEnemy or the test puts it, so map
// and bar positions can be worked out exactly.
class Dummy : public EnemyController {
public:
    void Initialize(const Ref<AIPath>&) override {}
};

/// The HUD and a player behind the first weapon, with no waves.
class BattleHud : public GameTest {
protected:
    // A player level for Begin, used by the tests that press the paid items or need their buttons
    // on screen.
    static constexpr int AllUnlocked = 4;
    // Seconds to run after Begin so that the first charge of the paid items is over. Before that
    // their keys do nothing and cost nothing.
    static constexpr double LongestRecharge = 26;

    explicit BattleHud(Display output = Display::None) : GameTest(output)
    {
        // The language is global state and Choose changes it, so it is set here before a test
        // compares texts or sides.
        Localization::SetSelectedLanguage(Language::English);
    }

    // Must run before Find, ImageOf, Named, AreaOf or Hero are used, since it fills Root and Hero.
    void Begin(int level = 0)
    {
        // The level is reached before the HUD is built, so the HUD starts with the right items
        // unlocked. With level 0 there is nothing to add.
        while (Saves().XpToLevel() < level)
            Saves().AddXp(100);
        Spawn<TouchInput::InputManager>(
            [](TouchInput::InputManager& input) { input.MaxTouchesToProcess = TouchBridge::FingerLimit; });
        SceneObject::Create("Camera", [](SceneObject& camera) {
            camera.Tag = Camera::MainTag;
            camera.Add<Camera>().NearClip = 0.1f;
            camera.Add<PlayerCamera>();
        });
        Root = SceneObject::Create("Hud", Content::BuildHud);
        // The weapons are defined first, because the next line loads a template by the path that
        // the first of them gives.
        Content::DefineBattleWeapons();
        Hero = Resources::LoadTemplate(Database().Weapons().front()->GamePrefabPath)->Instantiate().Require<Player>();
        // The new objects get an update before the camera is switched to the player, and four more
        // frames pass before the test acts.
        RunFrames();
        PlayerCamera::Instance()->SetEnablePlayer(true);
        RunFrames(4);
    }

    // Searches inactive objects too, so a hidden widget can be checked. The widget must exist, as
    // the result is dereferenced without a check.
    template <class T>
    T& Find() const
    {
        return *Ref(Root->GetInChildren<T>(Search::IncludeInactive));
    }
    // Takes the image from the very object that holds the widget, not from its children.
    template <class T>
    UiImage& ImageOf() const
    {
        return Find<T>().GetObject().template Require<UiImage>();
    }
    SceneObject& Named(std::string_view name) const { return Root->RequireDescendant(name); }
    Rect AreaOf(std::string_view name) const { return Named(name).Require<RectTransform>().ScreenRect(); }

    /// The coins that a press of the key takes.
    int64_t CostOf(Key key)
    {
        // Signed and wide, so a balance that rose would give a negative cost instead of wrapping
        // round.
        const int64_t before = Coins();
        Tap(key);
        return before - Coins();
    }

    // Down and up are queued at one point before a frame runs, so this is a tap with finger 0 and
    // not a hold.
    void Touch(Vector2 at)
    {
        Input::Inject(InputEvent::Finger(InputEvent::Kind::FingerDown, 0, at));
        Input::Inject(InputEvent::Finger(InputEvent::Kind::FingerUp, 0, at));
        RunFrames(4);
    }

    static Dummy& AddEnemy(Vector3 position, int type = 0)
    {
        return SceneObject::Create("Enemy",
                                   [&](SceneObject& enemy) {
                                       // The place is set before the components are added, so they
                                       // find the enemy where it belongs. Events and health go on
                                       // before the enemy itself.
                                       enemy.GetTransform().SetPosition(position);
                                       enemy.Add<EventManager>();
                                       enemy.Add<Health>();
                                       auto& dummy = enemy.Add<Dummy>();
                                       dummy.EnemyType = EnemyType(type);
                                       dummy.FireTarget = enemy.GetTransform();
                                   })
            .Require<Dummy>();
    }

    // Raises the hit through the victim's own events instead of changing its health, so whatever
    // listens for hits reacts as well.
    static void Hit(const Actor& victim, float damage, HitType type = HitType::Bullet, Vector3 point = {})
    {
        HitEventArgs hit({}, type, HitSource::None, {});
        hit.Damage = damage;
        hit.Point = point;
        victim.Events()->RaiseHit(nullptr, hit);
    }

    static void Choose(Language language, bool leftHand)
    {
        Localization::SetSelectedLanguage(language);
        GlobalSettings::MyInstance()->LeftHand() = leftHand;
        // Both settings are stored first, because this call lays the HUD out by them. Without it
        // the new hand would not show in the positions.
        HudDirectionController::Apply();
    }

    // Both are empty until Begin has run.
    Ref<SceneObject> Root;
    Ref<Player> Hero;
};

TEST_F(BattleHud, TheMouseAimsWhileItFiresAndTheKeysWorkThePost)
{
    Begin();
    // The button stays down while the mouse moves 60 to the right, so aiming and firing overlap.
    Input::Inject(InputEvent::Press(Key::MouseLeft));
    Input::Inject(InputEvent::MouseBy({60, 0}));
    RunSeconds(0.2);
    EXPECT_GT(Hero->WP->SilverShootCount(), 0);
    // The difference is taken as an angle, because a plain comparison would go wrong where Euler
    // angles wrap at 360.
    EXPECT_GT(Math::DeltaAngle(0, Hero->AroundHandle->LocalEulerAngles().y), 1);
    EXPECT_GT(ImageOf<WpHotFillHud>().FillAmount(), 0);

    // A press between two shots is not lost.
    const int shots = Hero->WP->SilverShootCount();
    // No frame runs between the release and the new press, so the game meets both in the same
    // update.
    Input::Inject(InputEvent::Release(Key::MouseLeft));
    Input::Inject(InputEvent::Press(Key::MouseLeft));
    EXPECT_TRUE(RunUntil([&] { return Hero->WP->SilverShootCount() > shots; }, 1));
    Input::Inject(InputEvent::Release(Key::MouseLeft));

    // The first pair is spelled out because the element type is deduced from it; the braced ones
    // then convert to it.
    for (const auto& [key, direction] : {std::pair(Key::A, -1), {Key::D, 1}, {Key::LeftArrow, -1}}) {
        Input::Inject(InputEvent::Press(key));
        RunFrames(2);
        EXPECT_EQ(Hero->Rotator()->Direction, direction);
        Input::Inject(InputEvent::Release(key));
        RunFrames(2);
        EXPECT_EQ(Hero->Rotator()->Direction, 0);
    }

    Tap(Key::MouseRight);
    EXPECT_TRUE(Hero->IsAim() && Hero->GetObject().RequireDescendant("Sights").IsActive());
    // Taking cover has to end the aiming as well: the right button is not pressed again, yet IsAim
    // must be false below, and a press of the fire button must not start the gun.
    Tap(Key::C);
    RunSeconds(1);
    Input::Inject(InputEvent::Press(Key::MouseLeft));
    RunFrames(2);
    EXPECT_TRUE(Hero->IsInCover());
    EXPECT_FALSE(Hero->IsAim() || Hero->WP->IsFiring());
}

TEST_F(BattleHud, AHeldButtonOrFingerFiresAgainOnceTheGunCan)
{
    Begin();
    GunnerWeapon& gun = *Hero->WP;
    WeaponEntity& entity = *gun.Entity();
    // The heat figures are set on the live gun's entity, so that heating up, waiting and cooling
    // down fit the time limits below.
    entity.HotPerShoot = 25;
    entity.CoolDelay = 1;
    entity.CoolSpeed = 100;
    const Vector2 fire = AreaOf("Fire").Center();
    const Vector2 golden = AreaOf("GoldenBullet").Center();
    const auto finger = [](InputEvent::Kind kind, int id, Vector2 at) {
        Input::Inject(InputEvent::Finger(kind, id, at));
    };
    // One way of working the gun. The same steps run for the mouse and for a finger, so both must
    // behave alike.
    struct Hand {
        std::string_view Name;
        std::function<void()> Hold, SwitchToGolden, Release;
    };
    const Hand hands[] = {
        {"mouse", [] { Input::Inject(InputEvent::Press(Key::MouseLeft)); }, [this] { Tap(Key::Digit1); },
         [] { Input::Inject(InputEvent::Release(Key::MouseLeft)); }},
        {"finger", [&] { finger(InputEvent::Kind::FingerDown, 0, fire); },
         [&] {
             // A second finger, with id 1, taps the bullet button while finger 0 keeps the fire
             // button down. Two frames pass between its down and up so that the press is seen.
             finger(InputEvent::Kind::FingerDown, 1, golden);
             RunFrames(2);
             finger(InputEvent::Kind::FingerUp, 1, golden);
         },
         [&] { finger(InputEvent::Kind::FingerUp, 0, fire); }},
    };
    for (const Hand& hand : hands) {
        SCOPED_TRACE(hand.Name);
        hand.Hold();
        // Full heat alone is not enough: the gun must also have stopped, or the silent phase
        // measured below would not have begun.
        ASSERT_TRUE(RunUntil([&] { return gun.HotPercent() == 1 && !gun.IsFiring(); }, 5));

        // Still held, it stays silent while the lock holds, and fires again once the heat is back to 0.
        const int shots = gun.SilverShootCount();
        // Keeps the heat of the last silent frame, as the frame in which firing resumes does not
        // overwrite it. Starting at 1 makes the check fail if no silent frame is seen.
        float heatWhileSilent = 1;
        EXPECT_TRUE(RunUntil(
            [&] {
                if (!gun.IsFiring())
                    heatWhileSilent = gun.HotPercent();
                return gun.IsFiring();
            },
            5));
        EXPECT_LT(heatWhileSilent, 0.05f);
        EXPECT_TRUE(RunUntil([&] { return gun.SilverShootCount() > shots; }, 1));

        // A change of bullets stops the fire, and the held button starts it again with the new ones.
        const int goldenShots = gun.GoldenShootCount();
        hand.SwitchToGolden();
        EXPECT_TRUE(gun.IsGoldenFireEnable());
        EXPECT_TRUE(RunUntil([&] { return gun.GoldenShootCount() > goldenShots; }, 2));
        // Back to silver bullets, so the second hand counts silver shots from the same starting
        // state.
        gun.SetIsGoldenFireEnable(false);

        hand.Release();
        RunFrames(3);
        EXPECT_FALSE(gun.IsFiring());
        // The next hand needs a cold gun that is ready to fire, or its first wait would start half
        // heated.
        ASSERT_TRUE(RunUntil([&] { return gun.HotPercent() == 0 && gun.State() == Weapons::WeaponState::Ready; }, 5));
    }
}

TEST_F(BattleHud, EveryItemIsPaidForOnceWhenItIsCharged)
{
    Begin(AllUnlocked);
    const GameDatabase& catalogue = Database();
    int shots = 0;
    // The big gun and the barrel share one counter.
    Hero->BigWP->Shoot.Add([&] { ++shots; });
    Hero->Barrel->Shoot.Add([&] { ++shots; });
    const std::pair<Key, Price> items[] = {
        {Key::Q, Hero->WP->Entity()->BigBullet().Price},
        {Key::Digit3, catalogue.Cooler()->GetPrice()},
        {Key::Digit4, catalogue.ExpBarrel()->GetPrice()},
        {Key::Digit5, catalogue.SlowMotion()->GetPrice()},
    };
    // Right after Begin the items are still charging, so a press must take no coins.
    for (const auto& [key, price] : items)
        EXPECT_EQ(CostOf(key), 0);

    RunSeconds(LongestRecharge);
    for (const auto& [key, price] : items) {
        EXPECT_EQ(CostOf(key), price.Count);
        // Half a second lets the use take effect; the item is then charging again, so the second
        // press is free.
        RunSeconds(0.5);
        EXPECT_EQ(CostOf(key), 0);
    }
    EXPECT_TRUE(Hero->WP->IsFreezed() && SlowMotionController::Instance()->IsSlowingMotion());
    // Q and Digit4 were pressed three times each, before the charge, after it and once more, yet
    // the two launchers fired twice in total.
    EXPECT_EQ(shots, 2);

    EXPECT_EQ(CostOf(Key::Digit2), catalogue.Armor()->GetPrice().Count);
    // The armour is full after the first purchase, so a second press takes nothing.
    EXPECT_EQ(CostOf(Key::Digit2), 0);
    EXPECT_EQ(ImageOf<ArmorFillHud>().FillAmount(), 1);
    // Digit1 chooses the golden bullets; the choice itself costs nothing.
    EXPECT_EQ(CostOf(Key::Digit1), 0);
    EXPECT_TRUE(Hero->WP->IsGoldenFireEnable() && Find<GoldenBulletHudButton>().Active->IsActive());

    // What was spent must stay spent after a restart.
    const uint32_t left = Coins();
    RestartGame();
    EXPECT_EQ(Coins(), left);
}

TEST_F(BattleHud, NothingIsPaidForAUseThatComesToNothingAndNothingIsUsedWithoutMoney)
{
    Begin(AllUnlocked);
    RunSeconds(LongestRecharge);
    // Both launchers are kept busy and slow motion is already running, so none of the three keys
    // below can have an effect.
    Hero->BigWP->SetBusy(1);
    Hero->Barrel->SetBusy(1);
    RunFrames(3);
    SlowMotionController::RaiseSlowAll(nullptr, {.Duration = 1});
    for (const Key key : {Key::Q, Key::Digit4, Key::Digit5})
        EXPECT_EQ(CostOf(key), 0);
    // A use that failed must not start a recharge either, or the player would lose the time
    // instead of the coins.
    EXPECT_FALSE(Find<BigBulletHudButton>().IsReloading() || Find<SlowMotionHudButton>().IsReloading());

    // The items are charged by now, so an empty purse is what stops these three.
    Database().SetCurrencyCount(CurrencyType::Coin, 0);
    for (const Key key : {Key::Digit1, Key::Digit2, Key::Digit3})
        Tap(key);
    EXPECT_FALSE(Hero->WP->IsGoldenFireEnable() || Hero->GetHealth()->Armor > 0 || Hero->WP->IsFreezed());
}

TEST_F(BattleHud, ItemsThatAreLockedOrBeingUpgradedAreOutOfUse)
{
    // The upgrade is under way before Begin builds the HUD, so the armour button meets it from its
    // first frame.
    Database().CreateTask("UpgradeItem", Database().Armor()->Upgrade().Id, 1, Managers::TaskAction::UpgradeEntity, 1,
                          Managers::TaskPriceMode::BuyAtBegin, {}, 600);
    // Exactly the level that unlocks the cooler, at which the barrel is still hidden.
    Begin(Database().Cooler()->UnlockLevel);
    RunSeconds(LongestRecharge);
    EXPECT_TRUE(Named("Cooler").IsActive() && !Named("Barrel").IsActive());
    EXPECT_TRUE(Named("Armor").Require<ItemCheckUpgrading>().Upgrading->IsActive());
    EXPECT_EQ(CostOf(Key::Digit2) + CostOf(Key::Digit4), 0);

    const SceneObject& hint = *Find<CoolerNote>().Button;
    Input::Inject(InputEvent::Press(Key::MouseLeft));
    // The trigger is held until the gun is hot enough for the hint; using the cooler must then
    // take the hint away within a second.
    ASSERT_TRUE(RunUntil([&] { return hint.IsActive(); }, 30));
    EXPECT_GT(CostOf(Key::Digit3), 0);
    EXPECT_TRUE(RunUntil([&] { return !hint.IsActive(); }, 1));
}

TEST_F(BattleHud, TheFirstOverheatBringsALessonAndLessonsAndPausesFreeTheMouse)
{
    Begin(AllUnlocked);
    // The lesson is put together by hand and given to the note, which shows it at the first
    // overheat.
    SceneObject::Create("Lessons", [&](SceneObject& lessons) {
        auto& lesson = lessons.AddChild("Heat").Add<LearnTutorial>();
        lesson.Manager = lessons.Add<MainTutorials>();
        lesson.Pages = {lesson.GetObject().AddChild("Page").Add<UI::TutorialPage>()};
        Find<CoolerNote>().Tutorial = lesson;
    });
    Input::Inject(InputEvent::Press(Key::MouseLeft));
    ASSERT_TRUE(RunUntil(UI::Tutorial::IsShowing, 30));
    RunFrames(2);
    // While the lesson shows, the mouse is free and the cooler's hint stays hidden, so the two do
    // not compete.
    EXPECT_FALSE(Input::IsMouseCaptured() || Find<CoolerNote>().Button->IsActive());
    Input::Inject(InputEvent::Release(Key::MouseLeft));
    EXPECT_TRUE(RunUntil(Input::IsMouseCaptured, 30));

    const auto& pause = Spawn<UI::PauseMenu>();
    Touch(AreaOf("Pause").Center());
    // Even a small mouse move after the pause opens must not capture the mouse again.
    Input::Inject(InputEvent::MouseBy({1, 0}));
    RunFrames();
    EXPECT_TRUE(pause.IsVisible() && !Input::IsMouseCaptured());
}

TEST_F(BattleHud, TheCoolersLessonWaitsWhileTheCoolerRechargesAndItsKeyThenCoolsTheGun)
{
    Begin(AllUnlocked);
    SceneObject::Create("Lessons", [&](SceneObject& lessons) {
        auto& lesson = lessons.AddChild("Heat").Add<LearnTutorial>();
        lesson.Manager = lessons.Add<MainTutorials>();
        auto& page = lesson.GetObject().AddChild("Page").Add<UI::TutorialPage>();
        // Digit3 is both the page's key and the cooler's, so one tap has to answer the lesson and
        // cool the gun.
        page.Keys = {Key::Digit3};
        lesson.Pages = {page};
        Find<CoolerNote>().Tutorial = lesson;
    });
    const auto& cooler = Find<CoolerHudButton>();
    const GunnerWeapon& gun = *Hero->WP;
    Input::Inject(InputEvent::Press(Key::MouseLeft));
    ASSERT_TRUE(RunUntil([&] { return gun.IsOverheated(); }, 30));
    // The first overheat comes before the cooler's first charge is over.
    ASSERT_TRUE(cooler.IsReloading());
    bool isShownWhileCharging = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Remembers whether the lesson was up in a frame in which the cooler was still
            // charging. Such a lesson would ask for a key that does nothing.
            isShownWhileCharging = isShownWhileCharging || (UI::Tutorial::IsShowing() && cooler.IsReloading());
            return UI::Tutorial::IsShowing();
        },
        30));
    EXPECT_FALSE(isShownWhileCharging);
    // The heat has to outlast the wait, or the key would have nothing left to cool.
    EXPECT_TRUE(gun.IsOverheated());

    Tap(Key::Digit3);
    EXPECT_TRUE(gun.IsFreezed());
    EXPECT_TRUE(RunUntil([] { return !UI::Tutorial::IsShowing(); }, 1));
}

TEST_F(BattleHud, HitsShowTheirSideAndStrengthAndDeathHidesThePanelUntilARevive)
{
    Begin();
    RunSeconds(2);
    const Transform& eye = Camera::Main()->GetTransform();
    // Inactive marks are included because they are hidden until a hit. The hits use them in turn,
    // so the fourth, with i = 3, is back at mark 3 % 3 = 0.
    const auto marks = Root->GetAllInChildren<HudDamageDirection>(Search::IncludeInactive);
    // Place is relative to the camera and is turned into a world point before the hit. Angle is
    // the mark's turn about z, and Flash the opacity of the red screen.
    struct Case {
        Vector3 Place;
        HitType Type;
        float Angle, Flash;
    };
    // The side follows x: 1 gives -90, -1 gives 90 even from behind, and 0 gives 0. A bullet that
    // is also an explosion flashes at 0.3, not at the 0.6 of a plain explosion, so the bullet flag
    // decides.
    const Case cases[] = {
        {{1, 0, 2}, HitType::Bullet | HitType::Explosion, -90, 0.3f},
        {{-1, 0, 2}, HitType::Hit2, 90, 0.9f},
        {{0, 1, 2}, HitType::Collision, 0, 1},
        {{-1, 0, -2}, HitType::Explosion, 90, 0.6f},
    };
    for (size_t i = 0; const Case& hit : cases) {
        Hit(*Hero, 22.5f, hit.Type, eye.TransformPoint(hit.Place));
        EXPECT_NEAR(Math::DeltaAngle(hit.Angle, marks[i++ % 3]->GetTransform().LocalEulerAngles().z), 0, 0.1f);
        // Read with no frame in between, before the flash can fade.
        EXPECT_EQ(Find<HudDamage>().RedScreen->Alpha(), hit.Flash);
    }
    RunSeconds(2);
    // This search skips inactive objects, so an empty result means that the marks are all hidden
    // again.
    EXPECT_FALSE(Root->GetInChildren<HudDamageDirection>() || Find<HudDamage>().RedScreen->Alpha() > 0);
    // Four hits of 22.5 make 90, which leaves a tenth of a full health of 100.
    EXPECT_NEAR(ImageOf<HealthFillHud>().FillAmount(), 0.1f, 1e-4f);
    EXPECT_NEAR(ImageOf<EndLifeDamage>().Color.A, 0.75f, 1e-4f);

    Hit(*Hero, 100);
    EXPECT_FALSE(Named("Panel").IsActive() || Input::IsMouseCaptured());
    // Health is restored before the revive is announced; the panel and the mouse capture come back
    // through the event.
    Hero->GetHealth()->Restore();
    GameEvents::RaisePlayerAlived();
    RunFrames();
    EXPECT_TRUE(Named("Panel").IsActive() && Input::IsMouseCaptured());
    GameEvents::RaiseGameEnded();
    EXPECT_FALSE(Named("Panel").IsActive());
}

TEST_F(BattleHud, TheCountdownShowsThreeTwoOneAndTheAttackEachTime)
{
    Begin();
    const UiText& text = Find<CountDown>().Text->GetObject().Require<UiText>();
    // The second round proves that the countdown starts again from 3 and leaves nothing over from
    // the first.
    for (int round = 0; round < 2; ++round) {
        CountDown::Show();
        // Half a second in, the checks fall in the middle of each step, at 0.5, 1.5, 2.5 and 3.5
        // seconds. The text must be gone by 5.5.
        RunSeconds(0.5);
        for (const char* line : {"3", "2", "1", "Attack 1"}) {
            EXPECT_EQ(text.Text, line);
            EXPECT_TRUE(text.IsActiveAndEnabled());
            RunSeconds(1);
        }
        RunSeconds(1);
        EXPECT_FALSE(text.IsActiveAndEnabled());
    }
}

TEST_F(BattleHud, OnlyABlastThatHurtsNobodyIsBlamedAndLinesKeepTheirDistance)
{
    Begin();
    std::string& line = Find<PlayerText>().Text->Text;
    // Clears the text, does the deed and reports whether a line has appeared 0.6 seconds later.
    // The text is a reference to the live widget's, so clearing it also removes an earlier line.
    const auto says = [&](const std::function<void()>& deed) {
        line.clear();
        deed();
        RunSeconds(0.6);
        return !line.empty();
    };

    EXPECT_FALSE(says(PlayerText::BigExploded)) << "in the opening silence";
    RunSeconds(5);
    // The damage is reported after the blast and still keeps the line back, so the blame must wait
    // a moment. The next check shows that a line held back does not count as spoken.
    EXPECT_FALSE(says([] { PlayerText::BigExploded(), PlayerText::EnemyDamaged(); }));
    EXPECT_TRUE(says(PlayerText::BigExploded));
    EXPECT_FALSE(says(PlayerText::BigExploded)) << "so soon after a line";

    const Dummy& victim = AddEnemy({});
    // Long enough for the last line to disappear and for the distance between lines to have
    // passed.
    RunSeconds(4);
    EXPECT_FALSE(Find<PlayerText>().Text->IsEnabled());
    EXPECT_TRUE(says([&] { Hit(victim, 1000, HitType::Explosion); }));

    // An unknown key must leave one warning in the log.
    PlayerText::Show("NoSuchLine");
    EXPECT_EQ(Logs.Take(LogType::Warning, "Key not found: 'NoSuchLine'"), 1);
}

TEST_F(BattleHud, TheMapFollowsLivingEnemiesRoundThePlayerAndTurnsThePost)
{
    Begin();
    const float reach = Find<Map>().MaxViewDistance;
    // Far from the origin, so a map that used world positions instead of places relative to the
    // player would fail.
    const Vector3 post(500, 0, 0);
    const Rect map = AreaOf("Map");
    Hero->GetTransform().SetPosition(post);
    const Dummy& close = AddEnemy(post + Vector3(reach / 2, 0, -reach / 4));
    // One unit beyond the reach, so it gets no dot and the count below stays at 1.
    AddEnemy(post + Vector3(0, 0, reach + 1));
    RunFrames(2);
    const auto dots = Root->GetAllInChildren<MapPoint>();
    ASSERT_EQ(dots.size(), 1u);
    // The map's width covers twice the reach. An enemy at reach / 2 to the right lies a quarter of
    // the width from the centre, and one at reach / 4 behind lies an eighth of the height below
    // it.
    const Vector2 expected = map.Center() + map.Size() * Vector2(0.25f, -0.125f);
    EXPECT_LT(glm::distance(dots[0]->RectTransform->ScreenRect().Center(), expected), 0.1f);

    Hit(close, 1000);
    RunFrames();
    EXPECT_FALSE(Root->GetInChildren<MapPoint>());
    AddEnemy(post);
    RunFrames(2);
    // The same dot comes back for the new enemy, so dots are reused and not created again.
    EXPECT_EQ(Root->GetAllInChildren<MapPoint>(), dots);

    const MapAttackBlinker& sides = Find<MapAttackBlinker>();
    // The mark lights 2 seconds after each spawner and is out 3.1 seconds after the second. The
    // second check comes 4 seconds after the first spawner, so the second one must have started
    // the time anew.
    for (int spawner = 0; spawner < 2; ++spawner) {
        GameEvents::RaiseSpawnerBegin({-40, 0, 10});
        RunSeconds(2);
        EXPECT_TRUE(sides.Left->IsActive() && !sides.Top->IsActive());
    }
    RunSeconds(1.1);
    EXPECT_FALSE(sides.Left->IsActive());

    // A touch in the map's corner leaves the post at 0. One at (40, 10) from the centre points
    // about 76 degrees from the top, yet the post turns to 90, so the turn goes to a side and not
    // to the exact point.
    for (const auto& [place, yaw] : {std::pair(map.Min() + 2.0f, 0.0f), {map.Center() + Vector2(40, 10), 90.0f}}) {
        Touch(place);
        RunSeconds(3);
        EXPECT_NEAR(Math::DeltaAngle(yaw, Hero->Rotator()->Pivot->EulerAngles().y), 0, 1);
        // The arrow on the flat map turns about z, where a positive angle runs the other way from
        // the post's yaw, hence the minus.
        EXPECT_NEAR(Math::DeltaAngle(-yaw, Find<MapPlayerDirection>().GetTransform().LocalEulerAngles().z), 0, 1);
    }
}

TEST_F(BattleHud, AFloatingBarFollowsItsEnemyToTheEnd)
{
    Begin();
    const Dummy& enemy = AddEnemy({0, 0, 10});
    const Ref bar = Ref(Content::HealthBarTemplate().Instantiate().Require<HealthHud>());
    bar->SetHealth(enemy.GetHealth(), enemy.GetTransform(), {5, 2, 5});
    Hit(enemy, 25);
    enemy.GetTransform().SetPosition({1, 0, 9});
    RunFrames();
    EXPECT_EQ(bar->Fill->FillAmount(), 0.75f);
    // x and z come from the enemy's new place, and just the height of 2 from the offset given
    // above.
    EXPECT_EQ(bar->GetTransform().Position(), Vector3(1, 2, 9));

    Hit(enemy, 100);
    // Death hides the bar at once, but its object stays until the enemy's own object is destroyed.
    EXPECT_FALSE(bar->Content->IsActive());
    enemy.GetObject().Destroy();
    RunFrames(2);
    EXPECT_FALSE(bar);
}

TEST_F(BattleHud, ControlsFollowTheHandAndNeverMeetEachOtherOrTheMiddle)
{
    Begin(AllUnlocked);
    // Active buttons alone are collected, so all items must be unlocked for them to be compared.
    const auto buttons = Root->GetAllInChildren<TouchInput::JoyButton>();
    const Rect middle{440, 200, 400, 400};
    for (const Language language : {Language::English, Language::Persian}) {
        for (const bool leftHand : {true, false}) {
            Choose(language, leftHand);
            RunFrames();
            // The fire button lies right of the middle exactly when leftHand is set, whichever
            // language is chosen; the vitals follow the language instead.
            EXPECT_EQ(AreaOf("Fire").X > middle.X, leftHand);
            EXPECT_EQ(AreaOf("Vitals").X < middle.X, language == Language::English);
            EXPECT_LT(AreaOf("TurnLeft").X, AreaOf("TurnRight").X);
            for (const TouchInput::JoyButton* button : buttons) {
                SCOPED_TRACE(button->GetObject().Name);
                // The area that the button keeps for itself must match where it is drawn, or
                // touches would miss it after a change of sides.
                EXPECT_EQ(button->Position, AreaOf(button->GetObject().Name));
                EXPECT_FALSE(button->Position.Overlaps(middle));
                const auto meets = [&](const auto* other) { return other->Position.Overlaps(button->Position); };
                // The count includes the button itself, so 1 means that it overlaps no other.
                EXPECT_EQ(std::ranges::count_if(buttons, meets), 1);
            }
        }
    }
}

TEST_F(BattleHud, BloodRunsDownDropByDropAgainEachTimeItIsShown)
{
    // An empty template is enough, as the test looks at when the drops are active and not at what
    // they look like. No HUD is needed, so Begin is not called.
    const Ref<Template> drop(Template::Define("Tests/Drop", [](SceneObject&) {}));
    auto& blood = Spawn<BloodDropController>([&](BloodDropController& drops) {
        drops.Prefab = drop;
        drops.Delays = {0.1f, 0.5f};
    });
    const auto shown = [&] {
        return std::ranges::count_if(blood.GetObject().Children(), &SceneObject::IsActiveInHierarchy);
    };
    for (int showing = 0; showing < 2; ++showing) {
        blood.SetEnabled(true);
        // One drop for each delay, and still 2 in the second showing, so drops are not added
        // again.
        EXPECT_EQ(std::ssize(blood.GetObject().Children()), 2);
        EXPECT_EQ(shown(), 0);
        // At 0.3 seconds just the drop with the delay of 0.1 is due; at 0.7 both are.
        RunSeconds(0.3);
        EXPECT_EQ(shown(), 1);
        RunSeconds(0.4);
        EXPECT_EQ(shown(), 2);
        blood.SetEnabled(false);
    }
}

class BattleHudPictures : public BattleHud {
protected:
    // Pictures need an output to be read from, and drawing is suspended for the long stretches in
    // which the test just lets time pass.
    BattleHudPictures() : BattleHud(Display::Offscreen) { Screen::SuspendDrawing(true); }

    Bitmap Snap(std::string_view name)
    {
        Bitmap picture = Snapshot();
        picture.SavePng(PicturePath(name));
        return picture;
    }
};

TEST_F(BattleHudPictures, InTheThickOfBattleThePanelDrawsNothingOverTheRoad)
{
    Scenes::Load(GlobalSettings::SceneOf(GlobalSettings::DayLight::Day));
    RunFrames(2);
    Begin(AllUnlocked);
    RunSeconds(15);
    Tap(Key::Digit1);
    Tap(Key::Digit2);
    Tap(Key::MouseRight);
    RunSeconds(1.5);
    // Saved to be looked at; nothing is compared with it.
    Snap("hud-sights");

    Tap(Key::MouseRight);
    Choose(Language::Persian, false);
    CountDown::Show();
    for (int i = 0; i < 8; ++i) {
        // The enemies stand in columns at x = -4, 0 and 4, ten units further away each time, and i
        // also picks the type. Numbers 5 to 7 are killed by their hit and the earlier ones take no
        // damage.
        const Dummy& enemy = AddEnemy({i % 3 * 4 - 4, 0, 10 * i}, i);
        RunSeconds(0.4);
        Hit(enemy, i > 4 ? 1000 : 0, HitType::Explosion);
    }
    GameEvents::RaiseSpawnerBegin({60, 0, 0});
    RunSeconds(0.3);
    // Time stands still from here, so the two pictures differ by the panel alone and not by moving
    // enemies or effects.
    Time::SetScale(0);
    const Bitmap with = Snap("hud-persian-mirrored");
    Named("Panel").SetActive(false);
    const Bitmap without = Snap("hud-hidden");

    // Counts the pixels that the panel changes; the right and bottom edges are left out.
    const auto changesIn = [&](glm::ivec2 from, glm::ivec2 to) {
        int changes = 0;
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
                changes += with.Pixel(x, y) != without.Pixel(x, y);
        return changes;
    };
    EXPECT_GT(changesIn({610, 330}, {670, 390}), 0) << "the crosshair";
    // The bands left and right of the crosshair, each 310 by 120 pixels, must be the same with and
    // without the panel.
    EXPECT_EQ(changesIn({300, 300}, {610, 420}) + changesIn({670, 300}, {980, 420}), 0);
}

using BattleBegins = BattleTest;

TEST_F(BattleBegins, TheHudShowsItsFiguresFromTheFrameInWhichItFirstShows)
{
    LoadBattle();
    const SceneObject& panel = *Hud::Instance()->Panel;
    // Stops in the first frame in which the panel is active; a further frame here would hide a
    // figure that is filled in late.
    ASSERT_TRUE(RunUntil([&] { return panel.IsActiveInHierarchy(); }, 15));

    // No frame has gone by since it showed, and this one is drawn as it stands.
    const auto shown = [](const Component& text) { return text.GetObject().Require<UiText>().Text; };
    for (const CurrencyText* balance : panel.GetAllInChildren<CurrencyText>())
        EXPECT_EQ(shown(*balance), Format::Convert(Database().GetCurrencyCount(balance->Currency)));
    const WeaponEntity& weapon = *ThePlayer().WP->Entity();
    for (const PlayerBulletPriceText* price : panel.GetAllInChildren<PlayerBulletPriceText>()) {
        const Price& cost = (price->Golden ? weapon.GoldenBullet() : weapon.BigBullet()).Price;
        // A price of 0 would let a text that was not filled in properly pass for a right one.
        ASSERT_GT(cost.Count, 0);
        EXPECT_EQ(shown(*price), Format::Convert(cost.Count)) << "golden: " << price->Golden;
    }
    const HealthFillHud& health = *Ref(panel.GetInChildren<HealthFillHud>());
    // The bar is measured against the health that the armour entity gives and is capped at full:
    // 150 of 100 would still fill 1.
    const float healthShare = ThePlayer().GetHealth()->CurrentHealth() / Database().Armor()->Health();
    ASSERT_GT(healthShare, 0);
    EXPECT_FLOAT_EQ(health.GetObject().Require<UiImage>().FillAmount(), std::min(healthShare, 1.0f));
}

}  // namespace
}  // namespace Thalor::Game
