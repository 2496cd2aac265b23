/*
 * Builds the rewards page, with a tab of daily cards and a tab of chests, and two shining
 * shortcuts on the start page that open it at the right tab. The daily cards come from a template
 * handed to DailyRewardTab, while the chest cards are made here at once, one for each chest
 * listed. Glow, lock and treasure have no state of their own: ShowWhile conditions derive it from
 * parts such as the claim button. The tabs are made before the shortcuts, which keep references to
 * them.
 */
#include "content/menus/Rewards.h"

#include "content/menus/Balances.h"
#include "content/menus/MainMenu.h"
#include "game/core/Format.h"
#include "game/menus/rewards/CashChests.h"
#include "game/menus/rewards/DailyRewards.h"
#include "game/menus/widgets/TimerText.h"

namespace Thalor::Content {

using namespace Kit;
using namespace Game;

namespace {

// This and ChestTab index the tab panel, so they must follow the order of the keys that AddRewards
// passes to Tabs.
constexpr int DailyTab = 0;
constexpr int ChestTab = 1;
// How many looks there are: the pictures icon_chest1 to icon_chest3 and the names Chest1 to
// Chest3.
constexpr int ChestLooks = 3;
constexpr float RayDegreesPerSecond = 18;

/// Leaves the chests selected once the daily tab has retired.
class TabFallback : public Component {
protected:
    void LateUpdate() override
    {
        auto& tabs = GetObject().Require<UI::TabPanel>();
        // Tested every frame, so the selection goes to the chests whenever the daily tab's own
        // object is off, even if the daily tab has just been chosen.
        if (!tabs.Tabs[DailyTab]->IsActive())
            tabs.SetSelectedTab(ChestTab);
    }
};

UiImage& AddRays(Node parent, const Box& box)
{
    UiImage& rays = Spinner(parent, box, "rays", RayDegreesPerSecond);
    rays.Color = Palette::Gold;
    return rays;
}

/// Gives the row for the tab's cards.
HorizontalLayoutGroup& AddShelf(Node tab, std::string_view hintKey, float spacing)
{
    Label(tab, hintKey, At::TopBand(6, 44, 20), Style::Body.Tinted(Palette::Mist));
    // The hint ends 50 below the top, so the row that starts at 58 keeps clear of it.
    return Row(tab, At::Fill(0, 58, 0, 10), spacing);
}

// The lock, the tick, the timer and the claim button share the foot of the card, and the card's
// state decides which of them is seen.
void BuildDayCard(SceneObject& card)
{
    Place(card, At::Size(154, 380));
    auto& package = card.Add<DailyPackage>();
    Card(card, At::Fill());
    // A second, lit card over the plain one. The condition at the end shows it, rays included,
    // only while the claim button is active.
    SceneObject& ready = Card(card, At::Fill(), true).GetObject();
    AddRays(ready, At::Top(0, 42, 190, 190));

    package.Header = Picture(card, "rounded", At::TopBand(8, 50, 8));
    // A child of the header, so it darkens whatever color the header itself is given.
    Picture(*package.Header, "rounded", At::Fill(), Color::Hex(0x2A2450).WithAlpha(0.55f));
    package.DayName = Value(*package.Header, At::Fill(6, 0, 6, 2));
    package.CurrencyIcon = Icon(card, "icon_coin", At::Top(0, 86, 102, 102));
    package.Reward = Value(card, At::TopBand(204, 52, 8), Style::Title.Sized(36).Tinted(Palette::Gold));

    UiImage& slot = Inset(card, At::BottomBand(18, 64, 12));
    const UiImage& lock = Icon(slot, "icon_lock", At::Size(36, 36), Palette::Mist.WithAlpha(0.5f));
    package.ClaimedMark = Icon(slot, "icon_check", At::Size(48, 48), Palette::Green).GetObject();
    package.Timer = Value(slot, At::Fill(6));
    package.Timer->GetObject().Add<TimerText>();
    package.SuggestButton = Hidden(Group(card, "Suggestion"));
    // Spans 12 to 86 from the bottom and so covers the slot, which spans 18 to 82, with all that
    // is in it.
    UiButton& claim = Button(card, "Claim", At::BottomBand(12, 74, 8), Look::Primary);
    package.GetButton = OnClick(claim, package, &DailyPackage::GetReward).GetObject();

    ShowWhile(card, ready, [&package] { return package.GetButton->IsActive(); });
    // The lock fills the slot when neither the tick nor the timer does. It may be on under the
    // claim button too, where it is covered.
    ShowWhile(card, lock,
              [&package] { return !package.ClaimedMark->IsActive() && !package.Timer->GetObject().IsActive(); });
}

void AddDailyTab(UI::TabPanel& tabs)
{
    SceneObject& object = *tabs.Tabs[DailyTab];
    auto& tab = object.Add<DailyRewardTab>();
    tab.Coin = SpriteOf("icon_coin");
    tab.Diamond = SpriteOf("icon_diamond");
    // Found by the key that AddRewards gives to Tabs, so renaming that key means changing it here
    // as well.
    tab.TabButton = tabs.GetObject().RequireDescendant("RewardsDaily");
    tab.Prefab = Template::Define("Menus/DayCard", BuildDayCard);
    tab.Content = AddShelf(object, "RewardsDailyHint", 10).GetObject();
}

/// What shines out of a full chest.
SceneObject& AddTreasure(Node chest, const Price& reward)
{
    SceneObject& treasure = Group(chest, "Treasure");
    KeepLeftToRight(treasure);
    for (const Vector2& place : {Vector2(-44, 16), Vector2(44, 16), Vector2(-22, 32), Vector2(22, 34), Vector2(0, 18)})
        Icon(treasure, CurrencyIcon(reward.Currency), At::Center(place.x, place.y, 50, 50));
    return treasure;
}

// The look runs from 1 to ChestLooks and decides only the pictures and the name; the entity
// decides the reward.
void AddChest(Node shelf, const CashChestEntity& entity, int look)
{
    UiImage& card = Card(shelf, At::Size(340, 400));
    auto& chest = card.GetObject().Add<CashChest>();
    chest.EntityId = entity.Id;
    // Look 2, for instance, gives icon_chest2_open here, icon_chest2 when closed and the label
    // Chest2.
    chest.Open = SpriteOf(fmt::format("icon_chest{}_open", look));
    chest.Close = SpriteOf(fmt::format("icon_chest{}", look));

    UiImage& ready = Card(card, At::Fill(), true);
    AddRays(ready, At::Top(0, 0, 310, 310));
    Label(card, fmt::format("Chest{}", look), At::TopBand(10, 42, 16), Style::Heading);
    chest.Image = Icon(card, {}, At::Top(0, 50, 204, 204));
    // A child of the chest's image, so it is placed around the picture and goes wherever that
    // goes.
    SceneObject& treasure = AddTreasure(*chest.Image, entity.Reward);
    Amount(card, CurrencyIcon(entity.Reward.Currency), At::TopBand(256, 46), Style::Title).Text.Text =
        Format::ConvertPrice(entity.Reward.Count);

    // Lies 22 to 84 from the bottom, under the button, which spans 14 to 88. The time left comes
    // into view when the button is switched off.
    UiImage& wait = Inset(card, At::BottomBand(22, 62, 36));
    Icon(wait, "icon_timer", At::Left(18, 0, 36, 36));
    chest.Timer = Value(wait, At::Fill(56, 2, 30, 2), Style::Number.Sized(30));
    chest.Button = OnClick(Button(card, "ChestOpen", At::BottomBand(14, 74, 30), Look::Primary, "icon_video"), chest,
                           &CashChest::Click);

    // The button's Interactable is the one sign of a full chest. The button hides itself by it
    // too, so it is never seen in a disabled state.
    for (const Node whenFull : {Node(ready), Node(treasure), Node(*chest.Button)})
        ShowWhile(card, whenFull, [&chest] { return chest.Button->Interactable; });
}

void AddChestTab(SceneObject& tab)
{
    tab.Add<CashChestRewardTab>();
    const HorizontalLayoutGroup& shelf = AddShelf(tab, "RewardsChestsHint", 24);
    // Gives the looks 1, 2, 3, 1 and so on, so a fourth chest looks like the first and differs
    // from it by its EntityId.
    for (int look = 0; const Ref<CashChestEntity>& chest : CashChestRewardTab::Chests())
        AddChest(shelf, *chest, look++ % ChestLooks + 1);
}

/// A shining button that opens a tab. Gives its object.
SceneObject& AddSignal(Node holder, std::string_view key, std::string_view icon, UI::TabPanel& tabs, int tab)
{
    SceneObject& signal = Group(holder, "Signal");
    // Larger than the holder of 72, so that the rays show all around the button.
    AddRays(signal, At::Size(150, 150));
    UiButton& button = MenuButton(signal, key, icon, At::Fill(), Look::Primary);
    Place(IconOf(button), At::Fill(8, 5, 8, 11));
    // One click does two things: this selects the tab, and Opens brings up the page around it.
    OnClick(button, tabs, [&tabs, tab] { tabs.SetSelectedTab(tab); });
    // The page is found by going up from the tabs, so they must already stand inside it.
    Opens(button, *tabs.GetObject().GetInParents<UI::MenuPage>());
    return signal;
}

}  // namespace

void AddRewards(const StartPage& start)
{
    const auto made = AddPage(start.Menu, "RewardsPage", "Rewards", PageLook::Open);
    AddBalances(made.Corner);
    UI::TabPanel& tabs = Tabs(made.Body, At::Fill(-20), {"RewardsDaily", "RewardsChests"});
    // Has to sit on the same object as the TabPanel, which it requires there every frame.
    tabs.GetObject().Add<TabFallback>();
    AddDailyTab(tabs);
    AddChestTab(*tabs.Tabs[ChestTab]);
    Opens(start.AddRailButton("Rewards", "icon_gift"), made.Page);

    // One group holds both shortcuts, so both of their components are enabled afresh when the
    // player returns to the start page.
    SceneObject& signals = start.RefreshedOnReturn(Group(start.Page, "Signals"));
    SceneObject& daily = Group(signals, "Daily", At::TopLeft(160, 196, 72, 72));
    // The component sits on the holder and is given the signal inside it, so the signal can be
    // switched off while the component stays active.
    daily.Add<DailyRewardButton>().Button = AddSignal(daily, "SignalDaily", "icon_coin", tabs, DailyTab);
    SceneObject& chest = Group(signals, "Chest", At::TopLeft(160, 302, 72, 72));
    chest.Add<ChestRewardButton>().Button = AddSignal(chest, "SignalChest", "icon_chest3", tabs, ChestTab);
}

}  // namespace Thalor::Content
