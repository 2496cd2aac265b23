/*
 * Lays out the start page's controls for the weapon on show. AddWeaponPanels makes a name plate,
 * two arrows and a card; plate and card are sliders that fade and move out, while the arrows stay
 * put. The card stacks figures, two kinds of shot and a dock, from top to bottom at fixed heights.
 * Components added to these elements do the work at run time, and the functions here only connect
 * them to the texts, icons and buttons they use. Purchase and repair share the dock, so their
 * parts start hidden.
 */
#include "content/menus/WeaponPanels.h"

#include "content/ui/Kit.h"
#include "framework/ui/ImageFill.h"
#include "framework/ui/InOutTransform.h"
#include "game/menus/shop/MenuWeaponRepair.h"
#include "game/menus/shop/WeaponPurchase.h"
#include "game/menus/showroom/WeaponWidgets.h"

namespace Thalor::Content {

using namespace Kit;
using namespace Game;

namespace {

constexpr float Margin = 18;  ///< Inside the card.
// Length of every rating bar, and so the number of steps in which a figure can be shown.
constexpr int RatingCells = 10;

/// An element that leaves by `away`, as it is in English, for the length of a swap.
SceneObject& AddSlider(Node parent, std::string name, const Box& box, Vector2 away)
{
    // Two nested groups: the outer one holds the place on the page, the inner one moves. The
    // resting position is then simply a fill of the outer group, whatever its box.
    SceneObject& slider = Group(Group(parent, std::move(name), box), "Slider");
    auto& clock = slider.Add<Framework::Fading>();
    clock.FadeInTime = clock.FadeOutTime = 0.2f;
    clock.SmoothStep = true;
    // Starts transparent, so the element is not seen until it is faded in.
    clock.SetAlpha(0);

    auto& slide = slider.Add<UI::InOutTransform>();
    slide.InData = At::Fill().Placement;
    // Opposite insets of equal size move the box without resizing it. The card's {340, 0} gives
    // 340 on the left and -340 on the right, a shift of 340 to the right; the plate's {0, -220}
    // shifts it down by 220. For a right-to-left language the way out is mirrored, so the card
    // leaves on the other side.
    FollowDirection(slider, [&slide, out = At::Fill(away.x, -away.y, -away.x, away.y).Placement](bool rightToLeft) {
        slide.OutData = rightToLeft ? out.Mirrored() : out;
    });
    slider.Add<MenuWeaponInOutTransform>();
    return slider;
}

/// The arrows point where the models come from, in every language.
void AddArrows(SceneObject& page)
{
    for (const bool left : {true, false}) {
        // An arrow is 76 wide and centred 232 from the middle, so it begins at 194, just beyond
        // the 384 wide name ribbon that ends at 192. Widening the ribbon means moving the arrows
        // too.
        const Box box = At::Bottom(left ? -232 : 232, 58, 76, 76).Fixed();
        SceneObject& arrow = IconButton(page, left ? "icon_left" : "icon_right", box).GetObject();
        arrow.Name = left ? "PreviousWeapon" : "NextWeapon";
        arrow.Add<MenuSwitchWeaponButton>().Left = left;
    }
}

void AddNamePlate(SceneObject& page)
{
    SceneObject& plate = AddSlider(page, "NamePlate", At::Bottom(0, 12, 620, 118), {0, -220});
    auto& name = Ribbon(plate, {}, At::Top(0, 0, 384, 68)).GetObject().Add<MenuWeaponName>();
    name.Description = Value(plate, At::BottomBand(8, 34), Style::Body.Sized(20).Outlined());
    // The lock sits 50 above the plate's top edge but is still its child, so it slides and fades
    // with the name.
    plate.Add<MenuWeaponEnable>().Locks = {Icon(plate, "icon_lock", At::Top(0, -50, 60, 60)).GetObject()};
}

// A caption and a row of cells, each cell with its own SplitedBarCell. The bar lists them in the
// order in which CellBar returns them. Lines are 28 high and placed 29 apart by the caller; the
// last, at 188, ends at 216, ahead of the first shot at 226.
SplitedBar& AddRating(Node card, std::string_view key, float y, Color color)
{
    SceneObject& line = Group(card, "Rating", At::TopBand(y, 28, Margin));
    Label(line, key, At::LeftBand(0, 100), Style::Body.Sized(19).Start());
    auto& bar = line.Add<SplitedBar>();
    for (const Ref<UiImage>& cell : CellBar(line, At::Right(0, -1, 160, 20), RatingCells, color))
        bar.Cells.emplace_back(cell->GetObject().Add<SplitedBarCell>());
    return bar;
}

void AddFigures(SceneObject& card)
{
    Picture(card, "glow", At::Top(0, 4, 280, 124), Palette::Turquoise.WithAlpha(0.45f));
    Icon(card, {}, At::Top(0, 8, 192, 120)).GetObject().Add<MenuWeaponImage>();

    auto& info = card.Add<WeaponInfo>();
    info.Power = AddRating(card, "WeaponPower", 130, Palette::Ember);
    info.RateOfFire = AddRating(card, "WeaponRate", 159, Palette::Gold);
    info.Strength = AddRating(card, "WeaponStrength", 188, Palette::Turquoise);
}

// The same flag goes to the image and to the price component, so that both speak of the same shot.
// A row with differing flags would show one shot's picture beside the other's price.
void AddShot(Node card, std::string_view key, float y, bool golden)
{
    UiImage& line = Card(card, At::TopBand(y, 46, Margin - 4));
    Icon(line, {}, At::Left(6, 0, 42, 42)).GetObject().Add<MenuWeaponBulletImage>().Golden = golden;
    Label(line, key, At::Fill(54, 2, 84, 2), Style::Body.Sized(19).Start());
    auto& price = line.GetObject().Add<MenuWeaponBulletText>();
    price.Golden = golden;
    price.PriceText = Amount(line, "icon_coin", At::Right(12, 0, 76, 26), Style::Number.Sized(21).End()).Text;
}

// Button, early access and lock overlap in the dock, so each starts hidden. Their components sit
// on the dock, which stays active, rather than on the parts they control.
void AddPurchase(SceneObject& dock)
{
    const PriceButtonParts offer = PriceButton(dock, "BuyWeapon", At::MiddleBand(-4, 96));
    auto& buy = dock.Add<MenuWeaponBuy>();
    buy.Button = Hidden(offer.Button);
    buy.Price = offer.Price;

    dock.Add<MenuWeaponEarlyAccess>().Button =
        Hidden(Button(dock, "EarlyAccess", At::BottomBand(0, 68), Look::Gold, "icon_diamond"));

    const AmountParts sign = Amount(dock, "icon_lock", At::TopBand(10, 34), Style::Heading.Sized(21));
    auto& lock = dock.Add<MenuWeaponLock>();
    lock.LockObject = Hidden(sign.Root);
    lock.Text = sign.Text;
}

// Returns the group visible and leaves hiding it to the caller. The repair component is passed in
// because the button's click goes straight to it.
SceneObject& AddCondition(SceneObject& dock, MenuWeaponRepair& repair)
{
    SceneObject& condition = Group(dock, "Condition");
    Label(condition, "WeaponCondition", At::TopLeft(4, 12, 100, 30), Style::Body.Sized(19).Start());
    UiImage& fill = Bar(condition, At::TopRight(4, 16, 160, 24));
    fill.GetObject().Add<UI::ImageFillGradiant>().Gradient = Gradient::Between(Palette::Crimson, Palette::Green);
    condition.Add<MenuWeaponHealth>().Fill = fill;
    OnClick(Button(condition, "Repair", At::BottomBand(0, 68), Look::Plain, "icon_repair"), repair,
            &MenuWeaponRepair::Repair);
    return condition;
}

void AddRepair(SceneObject& dock)
{
    // Added before the condition group, whose button needs it as its target.
    auto& repair = dock.Add<MenuWeaponRepair>();
    repair.Health = Hidden(AddCondition(dock, repair));

    SceneObject& progress = Hidden(Group(dock, "RepairProgress"));
    repair.RepairProgress = progress;
    Label(progress, "Repairing", At::TopLeft(4, 12, 122, 30), Style::Heading.Sized(20).Start());
    repair.Timer = Amount(progress, "icon_timer", At::TopRight(4, 12, 140, 30), Style::Number.Sized(22).End()).Text;

    // The two buttons fill the row exactly: 200 + 4 + 68 = 272, which is the card's 300 less 14 on
    // either side.
    HorizontalLayoutGroup& ways = Row(progress, At::BottomBand(0, 68), 4);
    OnClick(Button(ways, "FinishNow", At::Size(200, 68), Look::Gold, "icon_diamond"), repair,
            &MenuWeaponRepair::FastRepair);
    UiButton& video = IconButton(ways, "icon_video", At::Size(68, 68), Look::Primary);
    // The button's own object is kept, so the video offer can be switched without touching
    // FinishNow beside it.
    repair.VideoChance = OnClick(video, repair, &MenuWeaponRepair::ShowVideoChance).GetObject();
}

}  // namespace

void AddWeaponPanels(SceneObject& page)
{
    AddNamePlate(page);
    AddArrows(page);

    // Background and frame are made before the contents. The fixed heights below depend on the
    // card's 474, so a new row means moving those under it.
    SceneObject& card = AddSlider(page, "WeaponCard", At::TopRight(20, 80, 300, 474), {340, 0});
    Picture(card, "rounded", At::Fill(4), Palette::Night.WithAlpha(0.7f));
    Plate(card, At::Fill());
    AddFigures(card);
    AddShot(card, "GoldenShot", 226, true);
    AddShot(card, "BigShot", 276, false);
    Divider(card, At::TopBand(328, 16, Margin));

    // Buying and repairing take turns in the same place.
    SceneObject& dock = Group(card, "Dock", At::BottomBand(12, 122, Margin - 4));
    AddPurchase(dock);
    AddRepair(dock);
}

}  // namespace Thalor::Content
