/*
 * Builds the menu object that dialogs and the cover share. BuildSharedMenu puts a canvas and the
 * SharedMenu component on one object, then makes the fader, the settings page and the dialogs
 * below it and stores references to most of them in the component's fields. The info dialogs go to
 * an InfoDialog component on a child of their own instead. The helpers above it fill in the parts
 * that a plain message dialog does not have.
 */
#include "content/menus/Shared.h"

#include "content/menus/Settings.h"
#include "content/ui/Kit.h"
#include "framework/core/scenes/Fading.h"
#include "framework/ui/InfoDialog.h"
#include "game/menus/CostDialog.h"
#include "game/menus/SettingsPage.h"
#include "game/menus/SharedMenu.h"
#include "game/menus/TransactionDialog.h"

namespace Thalor::Content {

using namespace Kit;

namespace {

constexpr Answer Yes{DialogResult::Yes, "Yes", Look::Primary};
constexpr Answer No{DialogResult::No, "No"};
constexpr Answer OK{DialogResult::OK, "OK", Look::Primary};

// Caption above, coin and figure below, in one inset. In the 90 high boxes used here the caption
// takes 6 to 34 and the amount 36 to 80, so a lower box would make them overlap.
AmountParts AddSum(Node parent, std::string_view key, const Box& box, const TextStyle& style)
{
    UiImage& hollow = Inset(parent, box);
    Label(hollow, key, At::TopBand(6, 28, 10), Style::Small);
    return Amount(hollow, "icon_coin", At::BottomBand(10, 44, 10), style);
}

Game::CostDialog& AddCostDialog(SceneObject& shared)
{
    const auto made = AddDialog<Game::CostDialog>(shared, "Cost", {}, {620, 380});
    Game::CostDialog& dialog = made.Dialog;
    dialog.CoinIcon = SpriteOf("icon_coin");
    dialog.DiamondIcon = SpriteOf("icon_diamond");
    dialog.Message = Value(made.Body, At::TopBand(0, 76), Style::Body.Sized(26).Wrapped());

    const AmountParts package = Amount(made.Body, "icon_gift", At::TopBand(2, 72), Style::Number.Sized(34));
    dialog.ItemImage = package.Icon;
    dialog.ItemCount = package.Text;
    // The root holds both icon and count, so showing or hiding this one object covers the pair. It
    // starts hidden.
    dialog.PackageObjects = {Hidden(package.Root)};

    const AmountParts price = AddSum(made.Body, "CostPrice", At::TopLeft(56, 84, 210, 90), Style::Heading.Sized(32));
    dialog.PriceImage = price.Icon;
    dialog.PriceCount = price.Text;

    const AmountParts balance =
        AddSum(made.Body, "CostBalance", At::TopRight(56, 84, 210, 90), Style::Number.Sized(32));
    dialog.CurrencyIcon = balance.Icon;
    // Unlike the price, the balance is held through a CurrencyText component, added to the object
    // that carries the text.
    dialog.CurrencyText = balance.Text.GetObject().Add<Game::CurrencyText>();
    const TextStyle warning = Style::Hud.Sized(21).Tinted(Palette::Ember);
    dialog.Shortage = Value(made.Body, At::BottomBand(4, 32), warning);

    dialog.Confirm = AddAnswer(dialog, made.Buttons, Yes);
    AddAnswer(dialog, made.Buttons, No);
    return dialog;
}

void AddInfoDialogs(SceneObject& shared)
{
    // The component sits on its own child, but the three dialogs are made directly under the
    // shared menu, beside it.
    auto& info = shared.AddChild("InfoDialogs").Add<UI::InfoDialog>();
    info.StartUpDelay = 0;
    info.SmallDialog = AddMessageDialog(shared, "InfoSmall", {OK}, {580, 290});
    info.MediumDialog = AddMessageDialog(shared, "InfoMedium", {OK}, {700, 350});
    info.LargeDialog = AddMessageDialog(shared, "InfoLarge", {OK}, {880, 500});
}

}  // namespace

void BuildSharedMenu(SceneObject& object)
{
    AddCanvas(object, Order::SharedMenu);
    auto& shared = object.Add<Game::SharedMenu>();
    shared.Fading = AddFader(object, 0.6f);
    shared.Settings = AddSettingsPage(object);
    shared.AskDialog = AddMessageDialog(object, "Ask", {Yes, No});
    shared.CostDialog = AddCostDialog(object);
    AddInfoDialogs(object);

    auto& transaction = AddMessageDialog<Game::TransactionDialog>(object, "Transaction", {OK});
    transaction.Coin = SpriteOf("icon_coin");
    transaction.Diamond = SpriteOf("icon_diamond");
    shared.TransactionDialog = transaction;
}

}  // namespace Thalor::Content
