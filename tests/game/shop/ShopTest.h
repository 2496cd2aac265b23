/*
 * Gives the shop tests a main menu to load, a profile to fill and a pointer to press buttons with.
 * Give and Own write straight to the profile and the database, mostly before OpenMenu; Press and
 * the helpers built on it then act on whatever dialog or page is on top. Each press is followed by
 * a short run of the game, so that the next lookup finds what the press has opened.
 */
#pragma once

#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiText.h"
#include "framework/core/localization/Localization.h"
#include "game/ads/InterstitialUI.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/PrefsData.h"
#include "game/menus/GameMainMenu.h"
#include "game/menus/showroom/MenuWeaponManager.h"
#include "support/GameTest.h"

namespace Thalor {

/// The real main menu, used by pointer alone.
class ShopTest : public GameTest {
protected:
    static constexpr int Crossbow = 101, Catapult = 102, Cannon = 103, RailGun = 107;

    explicit ShopTest(Display output = Display::None) : GameTest(output)
    {
        // Several tests compare English words. A derived fixture can still choose another
        // language, as its constructor runs after this one.
        Framework::Localization::SetSelectedLanguage(Framework::Language::English);
        Game::PrefsData::PerformanceChecked = true;  // Or its question would cover the menu.
        SkipLessons();
    }

    void OpenMenu()
    {
        Scenes::Load(Game::SceneNames::MainMenu);
        RunSeconds(1.2);
    }

    /// Only what was saved is still there.
    void Reopen(double secondsLater = 0)
    {
        // The game comes back as if that much time had passed, so two calls with half a repair's
        // time see the repair finished.
        RestartGame(TimeSpan::FromSeconds(secondsLater));
        OpenMenu();
    }

    // Sets the balances instead of adding to them, so a second call wipes out what was left. The
    // XP is put 100 above the level's threshold.
    static void Give(int level, uint32_t coins, uint32_t diamonds)
    {
        Profile().XP = Saves().LevelToXp(level) + 100;
        Database().SetCurrencyCount(Game::CurrencyType::Coin, coins);
        Database().SetCurrencyCount(Game::CurrencyType::Diamond, diamonds);
    }

    // Buys the weapon, wears it and selects it. The shots are added to those already counted, so
    // MaxShoot wears out a weapon that has not been fired.
    static void Own(int weaponId, int shotsFired = 0)
    {
        Database().Buy(weaponId);
        Weapon(weaponId).AddShoot(shotsFired);
        Profile().SelectedWP = weaponId;
    }

    static Game::WeaponEntity& Weapon(int id) { return *Database().Find<Game::WeaponEntity>(id); }
    static int Selected() { return Game::MenuWeaponManager::SelectedWeapon()->Id; }
    static Game::GameMainMenu& Menu() { return *Game::GameMainMenu::Instance(); }

    /// The open dialog, or else the page.
    static SceneObject& Top() { return (Menu().TopDialog() ? Menu().TopDialog() : Menu().TopPage())->GetObject(); }

    /// A button that is in sight, or null.
    static UiButton* FindButton(std::string_view name, SceneObject& within = Top())
    {
        for (UiButton* button : within.GetAllInChildren<UiButton>())
            if (button->GetObject().Name == name)
                return button;
        return nullptr;
    }

    static bool Shows(std::string_view words, SceneObject& within = Top())
    {
        // The whole text must be equal: "Level 2" is not found in a text that reads "Level 20".
        return std::ranges::count(within.GetAllInChildren<UiText>(), words, &UiText::Text) > 0;
    }
    static bool Says(std::string_view key) { return Shows(Framework::Localization::GetText(key)); }

    // Clicks the middle of the button on the screen whether or not the button is interactable, so
    // a disabled one can be tried too.
    void Press(std::string_view name, SceneObject& within = Top())
    {
        const UiButton* button = FindButton(name, within);
        ASSERT_TRUE(button) << name;
        Click(RectTransform::Of(button->GetObject()).ScreenRect().Center());
        RunSeconds(0.25);
    }

    void Confirm(std::string_view name, SceneObject& within = Top())
    {
        Press(name, within);
        // Looked for on top, not in within, because the question opens as a dialog of its own.
        Press("Yes");
    }

    /// Asks for what the balance cannot pay: the question comes without a Yes to press, and is turned down.
    void AskShort(std::string_view name, SceneObject& within = Top())
    {
        Press(name, within);
        const UiButton* yes = FindButton("Yes");
        ASSERT_TRUE(yes);
        EXPECT_FALSE(yes->Interactable);
        Press("No");
    }

    void Browse(std::string_view arrow)
    {
        Press(arrow);
        // With the wait in Press this makes 0.85 seconds, enough for one weapon to replace the
        // other. Press alone returns during the swap.
        RunSeconds(0.6);
    }

    // Expects the question that offers the video to be open already.
    void WatchVideo()
    {
        Press("Yes");
        ASSERT_TRUE(RunUntil([] { return !Game::InterstitialUI::MyInstance()->IsShowing; }, 30));
        RunSeconds(1.1);
    }
};

}  // namespace Thalor
