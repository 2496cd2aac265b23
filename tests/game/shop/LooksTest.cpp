/*
 * Takes the main menu through its dialogs and pages in English and in Persian, and checks in each
 * state that no text outgrows its place. Look also saves a picture, while ExpectTextsFit only
 * checks. The states build on one another, so the order of the presses matters.
 */
#include "ShopTest.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"

namespace Thalor {
namespace {

using Framework::Language;
using Framework::Localization;

/// Leaves its pictures in build/pictures.
class ShopLooksTest : public ShopTest, public testing::WithParamInterface<Language> {
protected:
    ShopLooksTest() : ShopTest(Display::Offscreen)
    {
        Screen::SuspendDrawing(true);
        Localization::SetSelectedLanguage(GetParam());
    }

    void Look(std::string_view name)
    {
        // Whatever is not English is named "fa", so a third language would need a name of its own
        // here.
        const std::string_view language = GetParam() == Language::English ? "en" : "fa";
        Snapshot().SavePng(PicturePath(fmt::format("shop-{}-{}", name, language)));
        ExpectTextsFit(name);
    }

    static void ExpectTextsFit(std::string_view name)
    {
        // Only the open dialog is looked at, or the page if there is none; texts behind a dialog
        // are left out.
        for (const UiText* text : Top().GetAllInChildren<UiText>())
            EXPECT_TRUE(text->Layout().Fits()) << name << ": " << text->Text;
    }
};

TEST_P(ShopLooksTest, EveryTextFitsInEveryState)
{
    Give(3, 2400, 14);
    Weapon(Crossbow).AddShoot(200);
    Database().Armor()->Upgrade().SetCurrentLevel(4);
    Database().Cooler()->Upgrade().SetCurrentLevel(2);
    OpenMenu();
    Look("start");

    Browse("NextWeapon");
    ExpectTextsFit("sale");
    Press("BuyWeapon");
    Look("cost");
    Press("No");
    Browse("NextWeapon");
    ExpectTextsFit("locked");
    Press("icon_quit");
    ExpectTextsFit("quit");
    Press("No");

    // The balance is raised so that the upgrade's Yes can be pressed.
    Give(3, 12400, 14);
    Press("Equipment");
    Confirm("Upgrade");
    Look("equipment");
    Press("icon_info");
    ExpectTextsFit("info");

    // A worn-out weapon becomes the selected one, and the menu is loaded again to show it.
    Own(RailGun, Weapon(RailGun).MaxShoot);
    OpenMenu();
    Confirm("Repair");
    RunSeconds(1.5);
    ExpectTextsFit("repair");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopLooksTest, testing::Values(Language::English, Language::Persian));

}  // namespace
}  // namespace Thalor
