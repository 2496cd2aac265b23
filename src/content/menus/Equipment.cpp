/*
 * Builds the equipment page: a row with one card for each entry of Offers. A card's builder reads
 * the item's amounts per level from the tuning, makes the widgets and stores them in the fields of
 * its EquipmentItem. Handlers added to the item's Refreshed event then redraw the level, the
 * effect, the price and the dimming from the current entity. The dock at the foot of a card stacks
 * the upgrade offer, the running upgrade, the top-level crown and the lock in one place, so their
 * visibility has to be kept in step.
 */
#include "content/menus/Equipment.h"

#include "content/catalogue/Tuning.h"
#include "content/menus/Balances.h"
#include "content/ui/Kit.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/menus/shop/EquipmentItem.h"

namespace Thalor::Content {

using namespace Kit;
using namespace Game;

namespace {

constexpr float CardPadding = 14;  ///< Inside a card.
constexpr Color Dimmed{0.42f, 0.45f, 0.6f};

// ItemId must exist in the database, and the name of that entity's object is also the key of its
// entry in the tuning.
struct Offer {
    int ItemId;
    std::string_view Effect;     ///< The entry of its levels in the tuning that says what it does...
    std::string_view EffectKey;  ///< ...and the caption of that.
    Color Glow;
    bool IsInEveryBattle = false;  ///< Its battle button has no unlock level: the level holds back only upgrades.
};

constexpr std::array<Offer, 4> Offers{{
    {ArmorEntity::CatalogueId, "health", "ItemProtection", Palette::Gold, true},
    {CoolerEntity::CatalogueId, "seconds", "ItemSeconds", Palette::Ice},
    {ExpBarrelEntity::CatalogueId, "damage", "ItemDamage", Palette::Ember},
    {SlowMotionEntity::CatalogueId, "seconds", "ItemSeconds", Palette::Turquoise},
}};

void AddPortrait(SceneObject& card, EquipmentItem& item, const Offer& offer)
{
    item.Name = Value(card, At::TopBand(12, 40, CardPadding), Style::Heading);
    Picture(card, "glow", At::Top(0, 34, 230, 200), offer.Glow.WithAlpha(0.4f));
    item.Icon = Icon(card, {}, At::Top(0, 54, 160, 160));
    item.Icon->GetObject().Add<EquipmentImage>().EntityId = offer.ItemId;
    OnClick(IconButton(card, "icon_info", At::TopRight(6, 156, 64, 64)), item, &EquipmentItem::ShowInfo);
    const bool mayDim = !offer.IsInEveryBattle;
    // A locked item is dimmed unless it can be used in battle anyway. The handler reads Lock,
    // which AddLock sets last, so the event must not fire before the card is complete.
    item.Refreshed.Add([&item, mayDim] { item.Icon->Color = mayDim && item.Lock->IsActive() ? Dimmed : Color::White; });
}

SceneObject& AddLine(Node card, std::string_view key, float y)
{
    SceneObject& line = Inset(card, At::TopBand(y, 42, CardPadding)).GetObject();
    Label(line, key, At::LeftBand(12, 116, 2), Style::Small.Start());
    return line;
}

void AddLevel(SceneObject& card, EquipmentItem& item, int levels)
{
    item.Level = Value(card, At::TopLeft(CardPadding + 4, 226, 90, 32), Style::Number.Sized(21).Start());
    item.Refreshed.Add([cells = CellBar(card, At::TopRight(CardPadding + 2, 232, 138, 22), levels)](
                           const EquipmentItemEntity& entity) {
        // Levels count from 0, so a new item already lights one cell, and one at level 2 lights
        // three.
        for (size_t level = 0; level < cells.size(); ++level)
            cells[level]->GetObject().SetActive(int(level) <= entity.Upgrade().CurrentLevel());
    });
}

/// What it does now, and how much more it would do one level up.
void AddEffect(SceneObject& line, EquipmentItem& item, std::vector<int> amounts)
{
    HorizontalLayoutGroup& row = Row(line, At::RightBand(12, 120), 8, Align::End);
    row.ControlChildWidth = true;
    UiText& now = Value(row, At::Size(60, 36), Style::Number.Sized(22));
    UiText& gain = Value(row, At::Size(60, 36), Style::Number.Sized(19).Tinted(Palette::Green));
    // The handler owns its amounts, but refers to the two texts, which must live as long as the
    // item can refresh.
    item.Refreshed.Add([&now, &gain, amounts = std::move(amounts)](const EquipmentItemEntity& entity) {
        const size_t level = size_t(entity.Upgrade().CurrentLevel());
        // The level is used directly as an index, so the tuning needs an entry for every level an
        // item can reach.
        now.Text = Format::Convert(amounts[level]);
        gain.GetObject().SetActive(entity.Upgrade().CanLevelUp());
        // At the top level there is no next amount to read. With amounts of 100 and 150, level 0
        // shows 100 and +50, and level 1 shows 150 alone.
        if (entity.Upgrade().CanLevelUp())
            gain.Text = fmt::format("{:+}", amounts[level + 1] - amounts[level]);
    });
}

void AddUpgradeOffer(SceneObject& dock, EquipmentItem& item)
{
    SceneObject& offer = Group(dock, "Offer");
    // Holds the whole group, so the upgrade's duration is shown and hidden together with the
    // button.
    item.UpgradeButton = offer;
    UiText& time = Amount(offer, "icon_timer", At::TopBand(22, 30), Style::Small.Sized(21)).Text;
    const PriceButtonParts button = PriceButton(offer, "Upgrade", At::BottomBand(0, 96));
    OnClick(button.Button, item, &EquipmentItem::Upgrade);

    SceneObject& crown = Group(dock, "TopLevel");
    Icon(crown, "icon_star_on", At::Center(0, 22, 64, 64));
    Label(crown, "TopLevel", At::MiddleBand(-34, 36), Style::Heading.Sized(23));

    item.Refreshed.Add([&item, &time, &crown, button](const EquipmentItemEntity& entity) {
        // The crown and the lock have the same place and size, so an item at its top level shows
        // the crown only while it is not locked.
        crown.SetActive(!entity.Upgrade().CanLevelUp() && !item.Lock->IsActive());
        // Without a further level there is no price or duration to ask for. The old texts stay as
        // they were.
        if (!entity.Upgrade().CanLevelUp())
            return;
        const Price price = item.UpgradePrice();
        button.Price.Text = Format::Convert(price.Count);
        button.Currency.Sprite = SpriteOf(CurrencyIcon(price.Currency));
        time.Text = Format::Time(entity.Upgrade().NextLevel().Duration);
    });
}

void AddUpgradeProgress(SceneObject& dock, EquipmentItem& item)
{
    SceneObject& progress = Group(dock, "Progress");
    item.UpgradeInfo = progress;
    // The right margin of 68 leaves room for the 64 wide cancel button, and the 90 at the bottom
    // clear the row of buttons, which reaches up to 72.
    UiImage& hollow = Inset(progress, At::Fill(0, 14, 68, 90));
    item.UpgradeTimer = Amount(hollow, "icon_upgrade", At::MiddleBand(0, 32), Style::Heading.Sized(24)).Text;
    UiButton& cancel = IconButton(progress, "icon_close", At::TopRight(0, 10, 64, 64));
    OnClick(cancel, item, &EquipmentItem::CancelUpgrade);

    // The buttons fill the dock exactly: 182 + 2 + 64 is 248, the card's 276 less its padding on
    // both sides. Widening one means narrowing the other.
    HorizontalLayoutGroup& ways = Row(progress, At::BottomBand(4, 68), 2);
    OnClick(Button(ways, "FinishNow", At::Size(182, 68), Look::Gold, "icon_diamond"), item,
            &EquipmentItem::FastUpgrade);
    UiButton& video = IconButton(ways, "icon_video", At::Size(64, 64), Look::Primary);
    // Kept apart from the group, so the video button can be hidden while the one beside it stays.
    item.VideoChance = OnClick(video, item, &EquipmentItem::ShowVideoChance).GetObject();
}

void AddLock(SceneObject& dock, EquipmentItem& item)
{
    item.Lock = Group(dock, "Lock");
    Icon(*item.Lock, "icon_lock", At::Center(0, 22, 64, 64));
    item.UnlockLevel = Value(*item.Lock, At::MiddleBand(-34, 36), Style::Heading.Sized(23));
}

void AddItemCard(Node row, const Offer& offer, const DataNode& tuning)
{
    // The same name finds the tuning entry and names the card, so renaming the entity's object
    // also means renaming the entry.
    const std::string& name = GameDatabase::Instance()->Find<EquipmentItemEntity>(offer.ItemId)->GetObject().Name;
    std::vector<int> amounts;
    // Amounts are cut to whole numbers, not rounded: 7.9 is shown as 7.
    for (const DataNode& level : tuning[name]["levels"].Items())
        amounts.push_back(int(level[offer.Effect].AsFloat()));

    SceneObject& card = Card(row, At::Size(276, 540)).GetObject();
    card.Name = name;
    auto& item = card.Add<EquipmentItem>();
    item.ItemId = offer.ItemId;
    // For such an item the unlock level holds back upgrades alone, so the lock's caption has a
    // different wording.
    if (offer.IsInEveryBattle)
        item.UnlockFormatKey = "UpgradeAtXp";
    AddPortrait(card, item, offer);
    // Takes the number of levels before the next line moves the amounts away; swapping the two
    // would leave no reliable count.
    AddLevel(card, item, int(amounts.size()));
    AddEffect(AddLine(card, offer.EffectKey, 268), item, std::move(amounts));
    item.PriceText = Amount(AddLine(card, "ItemUsePrice", 316), "icon_coin", At::Right(12, 0, 110, 28),
                            Style::Number.Sized(22).End())
                         .Text;

    // Starts 370 from the card's top, 12 below the price line, which ends at 358.
    SceneObject& dock = Group(card, "Dock", At::BottomBand(12, 158, CardPadding));
    AddUpgradeOffer(dock, item);
    AddUpgradeProgress(dock, item);
    AddLock(dock, item);
}

}  // namespace

UI::MenuPage& AddEquipmentPage(UI::MenuManager& menu)
{
    const auto page = AddPage(menu, "EquipmentPage", "Equipment");
    AddBalances(page.Corner);
    HorizontalLayoutGroup& row = Row(page.Body, At::Fill(), 12);
    // Loaded once for all the cards. They copy the numbers they need, so nothing refers to it
    // after the page is built.
    const DataNode tuning = Tuning::Load("equipment");
    for (const Offer& offer : Offers)
        AddItemCard(row, offer, tuning);
    return page.Page;
}

}  // namespace Thalor::Content
