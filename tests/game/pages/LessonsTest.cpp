/*
 * Checks when lessons appear, what ends them and that a lesson once seen stays away, even after a
 * restart. Tests provoke them by raising game events, wounding the player or editing the progress,
 * and recognise the page on show by its parent's name. The profile keeps the ids of lessons
 * already seen. The last two tests go without the lesson pages: one asks the conditions directly,
 * the other leafs through the tip panel.
 */
#include "PageTest.h"

#include "framework/ui/Tutorial.h"
#include "game/core/GameEvents.h"
#include "game/core/profile/PrefsData.h"
#include "game/menus/GameMainMenu.h"
#include "game/menus/tutorials/StateLessons.h"
#include "game/menus/tutorials/Tutorials.h"

namespace Thalor::Game {
namespace {

using Framework::UI::Tutorial;

class LessonsTest : public PageTest {
protected:
    LessonsTest()
    {
        // A lesson whose id is in the profile stays hidden, so the ids are taken out to let each
        // one come again.
        for (const int id : Content::LessonIds::All)
            Profile().RemoveId(id);
    }

    static std::string Showing()
    {
        return Tutorial::IsShowing() ? Tutorial::ShowingPage()->GetObject().Parent()->Name : "";
    }

    /// Clicks the middle of the screen once the page has been read.
    void ClickAway()
    {
        RunSeconds(2.2);
        Click(Vector2(Screen::Size()) / 2.0f);
        RunSeconds(0.3);
    }
};

TEST_F(LessonsTest, EachBattleLessonComesOnceAfterItsEventAndEndsOnAClick)
{
    StartPeace();
    // No lesson belongs to the third attack. Eight seconds outlast the longest delay in the table
    // below, so the silence is conclusive.
    GameEvents::RaiseAttackBegin(3);
    RunSeconds(8);
    EXPECT_EQ(Showing(), "");

    struct Case {
        int Attack;
        std::string_view Lesson;
        double Delay;
    };
    // Each delay is bracketed: for "Aim" nothing may show after 4.5 seconds, and the lesson must
    // be there by 6.5.
    for (const auto& [attack, lesson, delay] : {Case{1, "Fire", 2}, Case{2, "Aim", 5}, Case{4, "Map", 5},
                                                Case{6, "GoldenFire", 5}, Case{Profile().AttackNumber, "BigFire", 5}}) {
        // The giant's lesson hears of any attack, but only of one that brings the first giant.
        if (lesson == "BigFire")
            Profile().EnemiesStartAttack.Edit()[size_t(EnemyType::Giant1)] = Profile().AttackNumber;
        GameEvents::RaiseAttackBegin(attack);
        RunSeconds(delay - 0.5);
        EXPECT_EQ(Showing(), "") << lesson;
        ASSERT_TRUE(RunUntil([&] { return Showing() == lesson; }, 2)) << lesson;
        ClickAway();
        EXPECT_EQ(Showing(), "") << lesson;
    }

    const float health = ThePlayer().GetHealth()->MaxHealth;
    Strike(ThePlayer(), health * 0.3f);
    RunSeconds(1);
    EXPECT_EQ(Showing(), "");
    // One blow of 30% is not enough; the second brings the loss to 60% of full health, and the
    // armor lesson comes.
    Strike(ThePlayer(), health * 0.3f);
    ASSERT_TRUE(RunUntil([] { return Showing() == "Armor"; }, 1));
    ClickAway();

    // The same causes are repeated, followed by another wait longer than the longest delay, to
    // show that no lesson comes twice.
    for (const int attack : {1, 2, 4, 6})
        GameEvents::RaiseAttackBegin(attack);
    Strike(ThePlayer(), 1);
    RunSeconds(8);
    EXPECT_EQ(Showing(), "");
    using namespace Content::LessonIds;
    for (const int id : {Fire, Aim, Map, GoldenFire, BigFire, Armor})
        EXPECT_TRUE(Profile().HasId(id)) << id;

    // What was seen is saved, and never shows again.
    RestartGame();
    StartPeace();
    GameEvents::RaiseAttackBegin(1);
    RunSeconds(4);
    EXPECT_EQ(Showing(), "");
}

TEST_F(LessonsTest, MenuLessonsWaitForTheStartPageAndTheClickOnWhatTheyPointAt)
{
    // The conditions for three lessons are met before the menu opens: a challenge ready to be
    // claimed, and enough experience for a new item and a weapon. They still come one at a time,
    // each after the return to the start page.
    ChallengeEntity& slayer = *Database().Challenges().front();
    slayer.SetCount(slayer.GetNextLevel()->Count);
    Profile().XP = Saves().LevelToXp(2) + 1;
    OpenMenu();

    ASSERT_EQ(Showing(), "Challenge");
    // The click that ends a battle lesson has no effect on this kind.
    ClickAway();
    EXPECT_EQ(Showing(), "Challenge") << "only the highlighted button goes on";
    ClickOn(GameMainMenu::Instance()->StartPage->GetObject().RequireDescendant("Challenges").Require<UiButton>());
    EXPECT_EQ(Top().GetObject().Name, "ChallengesPage");
    EXPECT_EQ(Showing(), "");

    Choose("Back");
    ASSERT_TRUE(RunUntil([] { return Showing() == "ItemUnlocked"; }, 2));
    ClickOn(GameMainMenu::Instance()->StartPage->GetObject().RequireDescendant("Equipment").Require<UiButton>());
    Choose("Back");
    ASSERT_TRUE(RunUntil([] { return Showing() == "WeaponAvailable"; }, 2));
    RunSeconds(1);
    ClickOn(GameMainMenu::Instance()->StartPage->GetObject().RequireDescendant("NextWeapon").Require<UiButton>());
    EXPECT_EQ(Showing(), "");

    RestartGame();
    OpenMenu();
    RunSeconds(2);
    EXPECT_EQ(Showing(), "");
    using namespace Content::LessonIds;
    EXPECT_TRUE(Profile().HasId(Challenge) && Profile().HasId(ItemUnlocked) && Profile().HasId(WeaponAvailable));
}

TEST_F(LessonsTest, StateLessonsFollowTheProgress)
{
    SceneObject& root = SceneObject::Create("Lessons");
    auto& weapon = root.Add<WPIsAvailableTutorial>();
    auto& item = root.Add<ItemUnlockTutorial>();
    auto& night = root.Add<DayLightTutorial>();
    auto& challenge = root.Add<ChallengTutorial>();
    night.Time = GlobalSettings::DayLight::Night;
    item.ItemId = ArmorEntity::CatalogueId;

    EXPECT_FALSE(weapon.IsAvailable()) << "no weapon has the id 0";
    weapon.WeaponId = Database().MinWeaponId() + 1;
    EXPECT_FALSE(weapon.IsAvailable() || item.IsAvailable() || night.IsAvailable() || challenge.IsAvailable());

    // One point above the threshold of the weapon's level, which also unlocks the armor. Buying
    // the weapon then ends its lesson, since it is no longer merely on offer.
    Profile().XP = Saves().LevelToXp(Database().Find<WeaponEntity>(weapon.WeaponId)->UnlockLevel) + 1;
    EXPECT_TRUE(weapon.IsAvailable() && item.IsAvailable());
    Database().Buy(weapon.WeaponId);
    EXPECT_FALSE(weapon.IsAvailable());

    // A wave has three attacks, so 21 of them fill seven waves and attack 22 opens the eighth,
    // which is fought at night.
    Profile().AttackNumber = 7 * 3 + 1;  // The eighth wave.
    EXPECT_TRUE(night.IsAvailable());
    ChallengeEntity& slayer = *Database().Challenges().front();
    slayer.SetCount(slayer.GetNextLevel()->Count);
    EXPECT_TRUE(challenge.IsAvailable());
}

TEST_F(LessonsTest, TheTipPanelShowsTheNextTipOnEachStartRoundAndRound)
{
    // Beyond the five tips on purpose: the panel starts again at the first one, not at 7 % 5 = 2.
    PrefsData::TutorialIndex = 7;
    SceneObject& root = SceneObject::Create("Tips");
    auto& tips = root.Add<Tutorials>();
    tips.Text = root.AddChild("Text").Add<UiText>();
    for (const char* key : {"TipRepair", "TipCombo", "TipGolden", "TipChests", "TipDaily"})
        tips.Data.push_back({key, nullptr, {root.AddChild(key)}});
    RunFrames();

    EXPECT_EQ(tips.Text->Text, Localization::GetText("TipRepair"));
    // The stored index is that of the tip to show next, not of the one on screen.
    EXPECT_EQ(int(PrefsData::TutorialIndex), 1);
    EXPECT_TRUE(tips.Data[0].MoreInfo[0]->IsActive() && !tips.Data[1].MoreInfo[0]->IsActive());
    // Four steps lead from the first tip to the fifth; one more wraps round, shows the first again
    // and leaves the index at 1.
    for (int shown = 1; shown < 5; ++shown)
        tips.Next();
    EXPECT_EQ(tips.Text->Text, Localization::GetText("TipDaily"));
    tips.Next();
    EXPECT_EQ(int(PrefsData::TutorialIndex), 1) << "after the last comes the first";
}

}  // namespace
}  // namespace Thalor::Game
