/*
 * Uses the main menu as a player would and checks the showroom, weapon repairs and equipment
 * upgrades. A typical test fills the profile, opens the menu, presses buttons and then compares
 * balances, levels and the buttons left on show. Reopen restarts the game in between, which shows
 * what was saved and lets repairs and upgrades run on while it is closed. Balances are often set
 * one unit off a price, so that a wrong charge or a wrong refusal shows.
 */
#include "ShopTest.h"
#include "engine/platform/Application.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "game/menus/CostDialog.h"
#include "game/menus/SharedMenu.h"
#include "game/menus/shop/EquipmentItem.h"
#include "game/menus/shop/MenuWeaponRepair.h"
#include "game/menus/showroom/MenuCamera.h"
#include "game/menus/showroom/MenuWeapon.h"
#include "game/menus/showroom/MissionSelect.h"
#include "plugins/GooglePlayServiceInterface.h"

namespace Thalor {
namespace {

using namespace Game;

class ShowroomTest : public ShopTest {
protected:
    static MenuCamera& Orbit() { return *Scenes::FindFirst<MenuCamera>(); }

    /// The degrees by which a drag from there turns the camera.
    float Drag(Vector2 from)
    {
        const float before = Orbit().AngleX();
        Input::Inject(InputEvent::MouseTo(from));
        Input::Inject(InputEvent::Press(Key::MouseLeft));
        // The pointer moves 20 further in each step, 100 in all, with a frame between steps so
        // that they arrive as separate moves.
        for (int step = 1; step <= 5; ++step) {
            RunFrames();
            Input::Inject(InputEvent::MouseTo(from + Vector2(20 * step, 0)));
        }
        // The last move needs a frame of its own before the button is let go.
        RunFrames();
        Input::Inject(InputEvent::Release(Key::MouseLeft));
        RunFrames(2);
        return Orbit().AngleX() - before;
    }
};

TEST_F(ShowroomTest, TheArrowsBringInEveryWeaponOneAtATime)
{
    // No weapon has this id, so the menu has to fall back to the first one.
    Profile().SelectedWP = 999;
    OpenMenu();
    EXPECT_EQ(Selected(), Crossbow);
    EXPECT_FALSE(FindButton("PreviousWeapon")->Interactable);

    // Counts on the ids from 102 to 107 having no gaps and following the order of the arrows.
    for (int id = Catapult; id <= RailGun; ++id) {
        Press("NextWeapon");
        Browse("NextWeapon");  // Too soon: the first swap is still running.
        // Two presses moved the selection by one only, as the second came during the swap.
        EXPECT_EQ(Profile().SelectedWP, id);
        EXPECT_TRUE(Shows(Weapon(id).GetName()));
        // The weapon that was swapped out must be gone, not just out of sight.
        EXPECT_EQ(Scenes::FindAll<MenuWeapon>().size(), 1u);
        EXPECT_FALSE(FindButton("Battle")->Interactable);
    }
    EXPECT_FALSE(FindButton("NextWeapon")->Interactable);
    Browse("PreviousWeapon");
    EXPECT_EQ(Selected(), RailGun - 1);
}

TEST_F(ShowroomTest, TheCameraFollowsADragOnTheWeaponAndThenTurnsByItself)
{
    OpenMenu();
    const Vector2 weapon{600, 400};
    EXPECT_NEAR(Drag(weapon), 100 * Orbit().XSpeed, 1);
    // This drag starts beside the weapon and must leave the camera alone. The exact 0 also means
    // that the camera does not yet turn by itself.
    EXPECT_EQ(Drag({180, 300}), 0);
    Press("icon_quit");
    // The same drag that worked before does nothing while the quit question is open.
    EXPECT_EQ(Drag(weapon), 0);

    const float resting = Orbit().AngleX();
    RunSeconds(6);
    // The direction of the idle turn is left open, hence the absolute value.
    EXPECT_GT(std::abs(Orbit().AngleX() - resting), 3);
}

TEST_F(ShowroomTest, WeaponsAreBoughtInOrderAndEarlyForDiamonds)
{
    const int price = Weapon(Catapult).BuyPrice.Count;
    // One coin too few for the Catapult and one diamond more than the Cannon needs, so the refusal
    // below can only come from the order of buying.
    Give(Weapon(Catapult).UnlockLevel, price - 1, Weapon(Cannon).EarlyAccessPrice.Count + 1);
    Profile().SelectedWP = Cannon;
    OpenMenu();
    EXPECT_FALSE(FindButton("BuyWeapon"));
    Press("EarlyAccess");
    EXPECT_TRUE(Shows("Buy the Catapult first."));
    Press("OK");

    Browse("PreviousWeapon");
    EXPECT_FALSE(FindButton("EarlyAccess"));
    Press("BuyWeapon");
    EXPECT_TRUE(Shows("You need 1 more coin for this."));
    EXPECT_FALSE(FindButton("Yes")->Interactable);
    // Pressing the disabled Yes must neither buy nor close the question.
    Press("Yes");
    EXPECT_TRUE(Shows("You need 1 more coin for this."));
    Press("No");
    // The balance was one short, so 8 more leave 7 after the purchase, the number expected after
    // the restart.
    Database().AddCurrency(CurrencyType::Coin, 8);
    Press("BuyWeapon");
    // The same dialog showed a shortage a moment ago, and that line must be hidden again.
    EXPECT_FALSE(SharedMenu::Instance()->CostDialog->Shortage->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(FindButton("Yes")->Interactable);
    Press("No");
    EXPECT_FALSE(Database().IsBought(Catapult));

    Confirm("BuyWeapon");
    EXPECT_FALSE(FindButton("BuyWeapon"));
    EXPECT_TRUE(FindButton("Battle")->Interactable);
    Browse("NextWeapon");
    const int earlyPrice = Weapon(Cannon).EarlyAccessPrice.Count;
    Database().SetCurrencyCount(CurrencyType::Diamond, earlyPrice - 3);
    // The Yes pressed here is disabled, so the question stays open with its shortage and has to be
    // turned down.
    Confirm("EarlyAccess");
    EXPECT_TRUE(Shows("You need 3 more diamonds for this."));
    Press("No");
    EXPECT_FALSE(Database().IsBought(Cannon));
    EXPECT_EQ(int(Diamonds()), earlyPrice - 3);
    // One diamond more than the price, which leaves the 1 that is checked after the restart.
    Database().SetCurrencyCount(CurrencyType::Diamond, earlyPrice + 1);
    Confirm("EarlyAccess");

    Reopen();
    EXPECT_TRUE(Database().IsBought(Catapult) && Database().IsBought(Cannon));
    EXPECT_EQ(Selected(), Cannon);
    EXPECT_EQ(Coins(), 7u);
    EXPECT_EQ(Diamonds(), 1u);
}

TEST_F(ShowroomTest, AWeaponOnSaleBehindAnUnownedOneHidesItsPriceAndNamesThatOne)
{
    // Level and coins are more than enough, so the unowned Catapult is all that stands in the way.
    Give(Weapon(Cannon).UnlockLevel, 1'000'000, 0);
    Profile().SelectedWP = Cannon;
    OpenMenu();
    EXPECT_FALSE(FindButton("EarlyAccess"));
    EXPECT_TRUE(Shows("???"));
    Press("BuyWeapon");
    EXPECT_TRUE(Shows("Buy the Catapult first."));
    EXPECT_FALSE(FindButton("Yes"));
    Press("OK");
    EXPECT_FALSE(Database().IsBought(Cannon));
    EXPECT_EQ(Coins(), 1'000'000u);
}

TEST_F(ShowroomTest, OnlyASoundWeaponGoesIntoBattle)
{
    Own(Crossbow, Weapon(Crossbow).MaxShoot);
    OpenMenu();
    bool isLeaving = false;
    // Raised when the menu starts to load another scene, which tells a battle that begins from a
    // press that was refused.
    Framework::SceneLoadManager::Instance()->PrepareLoadScene.Add([&] { isLeaving = true; });
    const SceneObject& smoke = *Scenes::FindFirst<DamagedParticle>()->Particle;
    EXPECT_TRUE(smoke.IsActive());
    Press("Battle");
    EXPECT_TRUE(Says("WpNeedRepairMsg"));
    Press("OK");

    Press("Repair");  // Free, so nothing is asked.
    Press("Battle");
    EXPECT_TRUE(Says("WpIsRepairingMsg"));
    Press("OK");
    EXPECT_FALSE(isLeaving);

    // The repair takes RepairTime; the 2 seconds on top let the menu catch up.
    RunSeconds(Weapon(Crossbow).RepairTime + 2);
    EXPECT_FALSE(smoke.IsActive());
    Press("Repair");
    EXPECT_TRUE(Says("NoNeedRepaire"));
    Press("OK");
    Press("Battle");
    EXPECT_TRUE(isLeaving);
}

TEST_F(ShowroomTest, OnlyTheStoryMissionCanBeStarted)
{
    SceneObject& chooser = SceneObject::Create("Missions", [](SceneObject& root) {
        root.Add<MissionSelect>().StartButton = root.Add<UiButton>();
        // The order matters: the online mission becomes buttons[0] and the story buttons[1].
        for (const MissionType type : {MissionType::Online, MissionType::Story}) {
            auto& button = root.AddChild("Mission").Add<MissionSelectButton>();
            button.MissionType = type;
            button.ActiveSign = button.GetObject().AddChild("Sign");
        }
    });
    const auto buttons = chooser.GetAllInChildren<MissionSelectButton>();
    EXPECT_TRUE(buttons[1]->IsActive());
    // Choosing the online mission takes the sign from the story and must leave the start button
    // disabled.
    buttons[0]->Click();
    EXPECT_FALSE(buttons[1]->ActiveSign->IsActive());
    EXPECT_FALSE(chooser.Require<UiButton>().Interactable);
}

TEST_F(ShowroomTest, EveryQuitSavesAndOnlyYesLeaves)
{
    OpenMenu();
    // After two Escapes the quit question must still be open, since its No is pressed next.
    Tap(Key::Escape);
    Tap(Key::Escape);
    RunSeconds(0.25);
    Press("No");
    RunSeconds(2);
    EXPECT_FALSE(Application::IsQuitting());

    // Nothing but the quit itself follows this change, so the 77 coins found after the restart
    // were saved by quitting.
    Give(0, 77, 0);
    Confirm("icon_quit");
    EXPECT_TRUE(RunUntil(Application::IsQuitting));
    RestartGame();
    EXPECT_EQ(Coins(), 77u);
}

TEST_F(ShowroomTest, TheScoreIsReportedFromTheSecondMenuOfARunOn)
{
    const auto service = Plugins::GooglePlayServiceInterface::Instance();
    std::vector<int64_t> scores;
    service->ReportScoreResult.Add([&](auto&, int64_t score, auto&, bool) { scores.push_back(score); });
    service->SignIn();
    ASSERT_TRUE(RunUntil([&] { return service->IsAuthenticated(); }));
    OpenMenu();
    // Changed between the two menus: a report from the first one would add a second entry to the
    // list.
    Profile().XP = 420;
    OpenMenu();
    EXPECT_EQ(scores, std::vector<int64_t>{420});
}

using RepairTest = ShopTest;

TEST_F(RepairTest, PriceAndTimeGoByTheWear)
{
    // With 10000 shots as the limit and 300 seconds for a full repair, 2500 shots are a quarter of
    // the wear: 250 of 1000 coins and 75 seconds. 12000 shots cost no more than a full repair. One
    // shot at a price of 10 would come to 0.01 coins and 0.03 seconds, but is raised to 1 coin and
    // 0.1 seconds.
    const struct {
        int Shots, FullPrice, Price;
        float Seconds;
    } cases[] = {{2500, 1000, 250, 75}, {12000, 1000, 1000, 300}, {1, 10, 1, 0.1f}, {10, 1000, 1, 0.3f}};

    WeaponEntity& weapon = Weapon(Catapult);
    weapon.MaxShoot = 10000;
    weapon.RepairTime = 300;
    Own(Catapult);
    OpenMenu();
    for (const auto& expected : cases) {
        // Sets the balance back for each case, so that the price is simply 1000 less what is left.
        Give(0, 1000, 0);
        weapon.RepairPrice.Count = expected.FullPrice;
        weapon.Shoots().SetCount(expected.Shots);
        Press("Repair");
        FindButton("Yes")->Clicked.Raise();  // Without a frame, in which the shortest would be over.
        EXPECT_EQ(1000 - int(Coins()), expected.Price);
        ASSERT_TRUE(weapon.IsRepairing());
        EXPECT_FLOAT_EQ(weapon.GetRepairTask()->Duration(), expected.Seconds);
        // Ends the repair at once; the wait after it lets the menu offer Repair again for the next
        // case.
        weapon.GetRepairTask()->FinishNow();
        RunSeconds(1.2);
    }
}

TEST_F(RepairTest, ItIsPaidOnceAndGoesOnWhileTheGameIsClosed)
{
    const WeaponEntity& weapon = Weapon(Catapult);
    Own(Catapult, weapon.MaxShoot);
    // Price and time are copied here, because after the restarts the weapon is looked up anew.
    const int price = weapon.RepairPrice.Count;
    const float seconds = weapon.RepairTime;
    Give(0, price - 1, 0);
    OpenMenu();
    AskShort("Repair");
    EXPECT_FALSE(weapon.IsRepairing());

    // Enough for two repairs, so that paying twice would show at the end, where exactly one price
    // must be left.
    Give(0, 2 * price, 0);
    Confirm("Repair");
    // Called directly, past the buttons: a repair that is already running must not ask again.
    Scenes::FindFirst<MenuWeaponRepair>()->Repair();
    EXPECT_FALSE(Menu().TopDialog());
    AskShort("FinishNow");  // Without diamonds.
    Browse("NextWeapon");
    // The repair belongs to the Catapult, so the next weapon, which is not owned, offers neither
    // button.
    EXPECT_FALSE(FindButton("FinishNow") || FindButton("Repair"));

    // Halfway through, the repair is still running; the second half finishes it and clears the
    // wear.
    Reopen(seconds / 2);
    EXPECT_TRUE(FindButton("FinishNow"));
    Reopen(seconds / 2);
    EXPECT_TRUE(FindButton("Repair"));
    EXPECT_EQ(Weapon(Catapult).Shoots().Count(), 0);
    EXPECT_EQ(int(Coins()), price);
}

TEST_F(RepairTest, AVideoHalvesItOnceAndDiamondsEndIt)
{
    Own(RailGun, Weapon(RailGun).MaxShoot);
    Give(0, 5000, 50);
    OpenMenu();
    Confirm("Repair");
    Press("icon_video");
    EXPECT_TRUE(Says("DoubleRepairByVideo"));
    WatchVideo();

    Reopen();
    // Fetched after the restart, so the halved duration is the saved one, and the video is not
    // offered a second time.
    const auto task = Weapon(RailGun).GetRepairTask();
    ASSERT_TRUE(task);
    EXPECT_FLOAT_EQ(task->Duration(), Weapon(RailGun).RepairTime / 2);
    EXPECT_FALSE(FindButton("icon_video"));
    // Worked out before the purchase, while the task still has time left to be priced.
    const int price = Database().TimeToDiamond(task->TimeLeftToComplete());
    Confirm("FinishNow");

    Reopen();
    EXPECT_EQ(Weapon(RailGun).Shoots().Count(), 0);
    EXPECT_EQ(int(Diamonds()), 50 - price);
}

TEST_F(RepairTest, ItsOffersStayWithItsWeaponAndAVideoNeedsAMediation)
{
    Own(RailGun, Weapon(RailGun).MaxShoot);
    Give(0, 5000, 50);
    OpenMenu();
    Confirm("Repair");
    ASSERT_TRUE(FindButton("icon_video"));
    const float duration = Weapon(RailGun).GetRepairTask()->Duration();

    Browse("PreviousWeapon");  // One that is not owned.
    EXPECT_FALSE(FindButton("icon_video"));
    auto& repair = *Scenes::FindFirst<MenuWeaponRepair>();
    // Both calls go past the hidden buttons and must open nothing while another weapon is on show.
    repair.FastRepair();
    repair.ShowVideoChance();
    RunSeconds(0.25);
    EXPECT_FALSE(Menu().TopDialog());
    Browse("NextWeapon");

    // Without a mediation the offer stays, but its Yes has nothing to show.
    InterstitialUI::MyInstance()->GetObject().Destroy();
    RunFrames(2);
    Press("icon_video");
    Press("Yes");
    RunSeconds(1);
    EXPECT_FALSE(Menu().TopDialog());
    // Neither time nor diamonds may change when there was no video to watch.
    EXPECT_FLOAT_EQ(Weapon(RailGun).GetRepairTask()->Duration(), duration);
    EXPECT_EQ(Diamonds(), 50u);
}

TEST_F(RepairTest, ASkipThatIsConfirmedTooLateCostsNothing)
{
    // Light wear makes for a short repair, which will end while the question below is open. The
    // Crossbow is repaired for free, so no coins are needed.
    Own(Crossbow, 40);
    Give(0, 0, 5);
    OpenMenu();
    Press("Repair");
    Press("FinishNow");
    ASSERT_TRUE(RunUntil([] { return !Weapon(Crossbow).IsRepairing(); }));
    // The weapon is already repaired, so this late Yes must not take any of the 5 diamonds.
    Press("Yes");
    EXPECT_EQ(Diamonds(), 5u);
}

class EquipmentTest : public ShopTest {
protected:
    void OpenPage()
    {
        OpenMenu();
        Press("Equipment");
    }
    static SceneObject& Card(std::string_view name) { return Top().RequireDescendant(name); }
    static EntityUpgrade& Armor() { return Database().Armor()->Upgrade(); }
};

TEST_F(EquipmentTest, EachItemIsUpgradedAndShowsItsNewLevel)
{
    Give(4, 10000, 10);
    OpenPage();
    for (const char* name : {"Armor", "Cooler", "Barrel", "SlowMotion"}) {
        const EquipmentItem& item = Card(name).Require<EquipmentItem>();
        const auto firstPicture = item.Icon->Sprite;
        // Every card has a button of this name, so the search is kept to the one card.
        Confirm("Upgrade", Card(name));
        Confirm("FinishNow", Card(name));
        RunSeconds(1.1);
        // Levels count from 0 in the data and from 1 on the card: "Level 2" is a CurrentLevel of
        // 1.
        EXPECT_EQ(item.Level->Text, "Level 2") << name;
        EXPECT_NE(item.Icon->Sprite, firstPicture);
    }
    const uint32_t coins = Coins();
    EXPECT_LT(coins, 10000u);

    Reopen();
    EXPECT_EQ(Database().SlowMotion()->Upgrade().CurrentLevel(), 1);
    EXPECT_EQ(Coins(), coins);
    // Four items were finished early for one diamond each, which leaves 6 of 10.
    EXPECT_EQ(Diamonds(), 6u);
}

TEST_F(EquipmentTest, ALockedCardSaysWhetherTheItemOrOnlyItsUpgradesWait)
{
    Give(0, 10000, 0);
    OpenPage();
    // Armour is in every battle; the cooler's button waits for the same level as its upgrades.
    EXPECT_EQ(Card("Armor").Require<EquipmentItem>().UnlockLevel->Text,
              fmt::format("Upgrades unlock at level {}", Database().Armor()->UnlockLevel));
    EXPECT_EQ(Card("Cooler").Require<EquipmentItem>().UnlockLevel->Text,
              fmt::format("Unlocks at level {}", Database().Cooler()->UnlockLevel));
}

TEST_F(EquipmentTest, AnUpgradePaysForHeldUnitsAndCancellingGivesItAllBack)
{
    // Units already held are upgraded too, each at its own price: with 500 for the level and 20 a
    // unit, 3 units make it 560.
    const int price = Armor().NextLevel().Prices[0].Count + 3 * Database().Armor()->Prices[1].Count;
    Database().Armor()->SetCount(3);
    Give(1, price - 1, 0);
    OpenPage();
    EXPECT_FALSE(FindButton("Upgrade", Card("Cooler")));
    // Without a card named, the first Upgrade button on the page is taken, which is the armour's.
    AskShort("Upgrade");
    EXPECT_FALSE(FindButton("icon_close"));

    Give(1, price, 0);
    Confirm("Upgrade");
    EXPECT_EQ(Coins(), 0u);
    AskShort("FinishNow");  // Without diamonds.
    EXPECT_TRUE(FindButton("icon_close"));
    Confirm("icon_close");
    EXPECT_TRUE(FindButton("Upgrade"));

    // An hour later a cancelled upgrade must not have finished after all, and the coins for level
    // and units are all back.
    Reopen(3600);
    EXPECT_EQ(int(Coins()), price);
    EXPECT_EQ(Armor().CurrentLevel(), 0);
}

TEST_F(EquipmentTest, ATaskMayEndUnderAQuestionOrAfterThePageIsGone)
{
    // Two seconds for each of the first three levels, so that waiting 3 is sure to outlast an
    // upgrade.
    for (int level = 0; level < 3; ++level)
        Armor().Levels[size_t(level)].Duration = 2;
    Give(1, 100'000, 5);  // Enough for the first three upgrades.
    OpenPage();
    Confirm("Upgrade");
    const uint32_t coins = Coins();
    Press("icon_close");
    RunSeconds(3);
    // The upgrade ended behind the cancel question, so this Yes must neither pay back the coins
    // nor take the level away.
    Press("Yes");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Armor().CurrentLevel(), 1);

    Confirm("Upgrade");
    Press("FinishNow");
    RunSeconds(3);
    // The same with the question about finishing early: nothing is left to skip, so no diamonds
    // are spent.
    Press("Yes");
    EXPECT_EQ(Diamonds(), 5u);
    EXPECT_EQ(Armor().CurrentLevel(), 2);

    Confirm("Upgrade");
    // Loading the menu again takes the equipment page away, and the upgrade has to finish without
    // it.
    OpenMenu();
    RunSeconds(2);
    EXPECT_EQ(Armor().CurrentLevel(), 3);
}

TEST_F(EquipmentTest, AVideoEndsAShortUpgradeAndTheLastLevelOffersNoMore)
{
    Armor().SetCurrentLevel(3);
    // Set to the longest duration at which a video still ends the whole task, so the limit itself
    // is included.
    Armor().Levels[3].Duration = Database().MaxDurationOfFullSkipTaskByVideo;
    Give(1, 100'000, 0);  // Enough for the dearest upgrade.
    OpenPage();
    Confirm("Upgrade");
    Press("icon_video");
    EXPECT_TRUE(Says("FinishUpgradeByVideo"));
    WatchVideo();
    // Level 3 was the last that could be upgraded, so the card now says so and has no Upgrade
    // button.
    EXPECT_TRUE(Says("TopLevel"));
    EXPECT_FALSE(FindButton("Upgrade"));

    Reopen();
    EXPECT_EQ(Armor().CurrentLevel(), 4);
}

}  // namespace
}  // namespace Thalor
