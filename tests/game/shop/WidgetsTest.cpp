/*
 * Runs the shop's widgets in a live scene and checks them through what a player would see: label
 * text, bar fill and open dialogs. The first two tests build a widget by hand on a bare object,
 * while the others open the real menu and look for text or components in it. Prices, shots and
 * weapon data go into the shared fixture before OpenMenu, so that the page is built from them.
 * Waiting is done by running frames for a stretch of game time.
 */
#include "ShopTest.h"
#include "game/menus/CostDialog.h"
#include "game/menus/SharedMenu.h"
#include "game/menus/showroom/WeaponWidgets.h"
#include "game/menus/widgets/Bars.h"
#include "game/menus/widgets/CounterAnimation.h"
#include "game/menus/widgets/TimerText.h"

namespace Thalor {
namespace {

using namespace Game;

class WidgetsTest : public ShopTest {
protected:
    // The label is added before T, so T finds a UiText beside it from the moment it is added.
    template <class T>
    static T& OnText(SceneObject& object)
    {
        object.Add<UiText>();
        return object.Add<T>();
    }
    static const std::string& TextOf(const Component& widget) { return widget.GetObject().Require<UiText>().Text; }
};

TEST_F(WidgetsTest, ATimerTicksOnWholeSecondsAndMayBeSetAgainAsItFinishes)
{
    auto& timer = OnText<TimerText>(SceneObject::Create("Timer"));
    std::vector<double> finishes;
    // The callback sets the timer again from inside its own Finish event, which must start a
    // second countdown. Times are rounded to tenths because a frame rarely falls exactly on the
    // second.
    timer.Finish.Add([&] {
        EXPECT_EQ(TextOf(timer), "00:00:00");
        finishes.push_back(std::round(Time::Now() * 10) / 10);
        if (finishes.size() == 1)
            timer.Set(1.5);
    });
    RunUntil([] { return Time::Now() >= 1.25; });
    // Set at 1.25 for 3.5 seconds, the time is up at 4.75 and the tick at 5 reports it. The 1.5
    // seconds set there run out at 6.5 and are reported at 7.
    timer.Set(3.5);
    RunSeconds(1);
    EXPECT_EQ(TextOf(timer), "00:00:02");
    RunSeconds(8);
    EXPECT_EQ(finishes, (std::vector<double>{5, 7}));
    EXPECT_FALSE(timer.IsEnabled());
}

TEST_F(WidgetsTest, BalancesCountUpAndThenHide)
{
    auto& increase = Spawn<VisualIncrease>();
    increase.Coins = OnText<CounterAnimation>(increase.GetObject().AddChild("Coins"));
    increase.Diamonds = OnText<CounterAnimation>(increase.GetObject().AddChild("Diamonds"));
    increase.Animate(1, 2, 100, 1100);
    RunSeconds(0.5);
    // Half a second in, the count from 100 to 1,100 is about halfway, at 600. That is still below
    // the thousands comma, where stoi would stop reading.
    EXPECT_NEAR(std::stoi(TextOf(*increase.Coins)), 600, 20);
    RunSeconds(0.6);
    EXPECT_EQ(TextOf(*increase.Coins), "1,100");
    EXPECT_TRUE(increase.GetObject().IsActive());
    RunSeconds(0.4);
    EXPECT_FALSE(increase.GetObject().IsActive());
}

TEST_F(WidgetsTest, TheStartPageShowsTheWeaponsRatingsAndFollowsTheLanguage)
{
    OpenMenu();
    const WeaponEntity& weapon = Weapon(Crossbow);
    EXPECT_EQ(std::ssize(Top().GetAllInChildren<SplitedBarCell>()), weapon.Power + weapon.RateOfFire + weapon.Strength);

    const auto isShown = [](std::string_view words) { return Shows(words); };
    const std::array<std::string, 4> english{"Level 0", "Wave 1", "Attack 1", weapon.GetName()};
    EXPECT_TRUE(std::ranges::all_of(english, isShown));
    Framework::Localization::SetSelectedLanguage(Framework::Language::Persian);
    EXPECT_TRUE(std::ranges::none_of(english, isShown));
}

TEST_F(WidgetsTest, TheLifeBarLooksFullUntilAHundredthOfTheShotsAreFired)
{
    Weapon(Crossbow).MaxShoot = 10'000;
    Own(Crossbow, 50);
    OpenMenu();
    MenuWeaponHealth& life = *Scenes::FindFirst<MenuWeaponHealth>();
    EXPECT_EQ(life.Fill->FillAmount(), 1);

    // With 50 of 10,000 shots fired the bar still reads 1. Another 51 make 101, past the
    // hundredth, and the fill becomes 1 - 101 / 10,000 = 0.9899.
    Weapon(Crossbow).AddShoot(51);
    life.UpdateState();
    EXPECT_NEAR(life.Fill->FillAmount(), 0.9899f, 1e-5f);
}

TEST_F(WidgetsTest, TheCostDialogShowsTheCurrencyOfEachPriceAndLetsWhatIsFreeThrough)
{
    Give(0, 111, 22);
    OpenMenu();
    CostDialog& dialog = *SharedMenu::Instance()->CostDialog;
    int yeses = 0;
    const auto count = [&](Framework::UI::DialogResult result) { yeses += result == Framework::UI::DialogResult::Yes; };
    // A price of 0 calls back with Yes at once and opens no dialog.
    dialog.ShowDialog({0, CurrencyType::Coin}, "Free", count);
    EXPECT_EQ(yeses, 1);
    EXPECT_FALSE(Menu().TopDialog());

    dialog.ShowDialog({9, CurrencyType::Coin}, 5, dialog.DiamondIcon, count);
    RunSeconds(0.25);
    EXPECT_TRUE(Shows("9") && Shows("5") && Shows("111"));
    Press("Yes");
    dialog.ShowDialog({3, CurrencyType::Diamond}, "Sure?", count);
    RunSeconds(0.25);
    // The dialog is reused, so the 5 from the earlier offer must be gone and the balance must have
    // changed from coins to diamonds.
    EXPECT_TRUE(Shows("Sure?") && Shows("22") && !Shows("5"));
    EXPECT_EQ(dialog.PriceImage->Sprite, dialog.DiamondIcon);
    Tap(Key::Escape);
    // Escape closes the dialog without a Yes, so the count stays at the two from the free item and
    // the button.
    EXPECT_EQ(yeses, 2);
}

}  // namespace
}  // namespace Thalor
