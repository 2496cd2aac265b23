/*
 * Assembles the main menu's scene. BuildMainMenu sets the order: the menu takes its fading and
 * settings page from the SharedMenu, and the lessons point at buttons of the finished start page.
 * Inside the menu, AddStartPage gives back a StartPage, a bundle of references that is handed on
 * to the builders of the other pages, so that they can put their own buttons and small parts on
 * the start page.
 */
#include "content/menus/MainMenu.h"

#include "content/audio/Music.h"
#include "content/menus/Account.h"
#include "content/menus/Balances.h"
#include "content/menus/Challenges.h"
#include "content/menus/DeveloperScreens.h"
#include "content/menus/Equipment.h"
#include "content/menus/Lessons.h"
#include "content/menus/Messages.h"
#include "content/menus/Rewards.h"
#include "content/menus/Settings.h"
#include "content/menus/Shared.h"
#include "content/menus/Showroom.h"
#include "content/menus/WeaponPanels.h"
#include "content/startup/StartupScenes.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "framework/input/InputManager.h"
#include "framework/ui/ImageFill.h"
#include "game/battle/hud/HeartPoundingTransform.h"
#include "game/menus/GameMainMenu.h"
#include "game/menus/SettingsPage.h"
#include "game/menus/SharedMenu.h"
#include "game/menus/showroom/MissionSelect.h"
#include "game/menus/showroom/WeaponWidgets.h"
#include "game/menus/widgets/GameInfoUI.h"
#include "game/menus/widgets/XpUI.h"

namespace Thalor::Content {

using namespace Kit;
using namespace Game;

namespace {

void AddLevel(SceneObject& page)
{
    SceneObject& plate = Picture(page, "pill", At::TopLeft(30, 20, 290, 44)).GetObject();
    Icon(plate, "icon_xp", At::Left(-10, 0, 56, 56));
    UiText& level = Value(plate, At::Left(50, 1, 96, 36), Style::Number.Sized(22).Start());
    // Pairs of time and scale: the number swells from 1 to 1.3 at 0.12 and is back at 1 by 0.4.
    level.GetObject().Add<HeartPoundingTransform>().Scale = {{0, 1}, {0.12f, 1.3f}, {0.4f, 1}};

    auto& xp = plate.Add<XpUI>();
    xp.Lable = level;
    xp.Fill = Bar(plate, At::Right(14, 0, 128, 22)).GetObject().Add<UI::ImageFillLinearValue>();
}

// The pill of 40 and the button of 98 leave a gap of 6 in the group's height of 144.
void AddBattleButton(SceneObject& page)
{
    // The night lesson finds this group by its name, so the two have to change together.
    SceneObject& mission = Group(page, "Mission", At::BottomRight(20, 14, 300, 144));
    UiImage& plate = Picture(mission, "pill", At::TopBand(0, 40, 4));
    auto& info = mission.Add<GameInfoUI>();
    info.Defend = Value(plate, At::Share({0, 0}, {0.5f, 1}, 4), Style::Heading.Sized(22));
    info.Wave = Value(plate, At::Share({0.5f, 0}, {1, 1}, 4), Style::Number.Sized(22));
    Icon(plate, "knob", At::Size(18, 18));

    // Made with an empty caption, because the large label and the icon are laid out by hand below.
    // Its object is named by hand as well.
    UiButton& battle = Button(mission, {}, At::BottomBand(0, 98), Look::Primary);
    battle.GetObject().Name = "Battle";
    Icon(battle, "icon_battle", At::Left(26, 4, 62, 62));
    Label(battle, "Battle", At::Fill(90, 4, 24, 14), Style::Title.Sized(40));

    // The link runs both ways: the MissionSelect knows its start button, and the button's own
    // component knows the MissionSelect. That is why both exist before either is filled in.
    auto& select = mission.Add<MissionSelect>();
    select.StartButton = battle;
    battle.GetObject().Add<MenuMissionsButton>().MissionSelect = select;
}

// Fills in menu.QuitMessage itself, but leaves it to the caller to store the dialog in
// menu.QuitDialog.
UI::Dialog& AddQuitDialog(GameMainMenu& menu)
{
    const auto quit = AddDialog(menu, "QuitDialog", "QuitGameTitle", {620, 310});
    // Its words tell what the store says as the dialog opens.
    menu.QuitMessage = Value(quit.Body, At::Fill(), Style::Body.Sized(26).Wrapped());
    AddAnswer(quit.Dialog, quit.Buttons, {DialogResult::Yes, "Yes", Look::Danger});
    AddAnswer(quit.Dialog, quit.Buttons, {DialogResult::No, "No"});
    return quit.Dialog;
}

// Also sets menu.StartPage, which the lessons read later.
StartPage AddStartPage(GameMainMenu& menu)
{
    menu.StartPage = AddBlankPage<WeaponSelectPage>(menu, "StartPage");
    SceneObject& page = menu.StartPage->GetObject();
    Picture(page, "fade_up", At::TopBand(0, 130), Palette::Night.WithAlpha(0.6f));
    Picture(page, "fade_down", At::BottomBand(0, 190), Palette::Night.WithAlpha(0.95f));
    Picture(page, "glow", At::Top(0, -70, 520, 310), Palette::Night);
    Icon(page, "textures/ui/logo.png", At::Top(0, 4, 208, 140));

    AddLevel(page);
    AddBalances(Group(page, "Balances", At::TopRight(20, 20, 380, 44)));
    AddWeaponPanels(page);
    AddBattleButton(page);

    const TextStyle smallPrint = Style::Small.Sized(15).Start();
    Value(page, At::BottomLeft(24, 6, 56, 22), smallPrint).GetObject().Add<GameVersionText>();
    // Five buttons of 78 with four gaps of 28 take 502 of the rail's 520.
    VerticalLayoutGroup& rail = Column(page, At::TopLeft(34, 84, 78, 520), 28);
    // The values follow the order of StartPage's members. The last three are all scene objects, so
    // swapping them would still compile. The quit, settings and language buttons take 64 + 64 +
    // 164 and two gaps of 6, which is the whole 304 of the tools' width.
    return {menu, page, rail.GetObject(), Row(page, At::BottomLeft(20, 30, 304, 64), 6, Align::Start).GetObject(),
            Group(page, "Footnote", At::BottomLeft(84, 6, 240, 22))};
}

/// The second is for a player who cannot read the selected language.
void AddSettingsButtons(const StartPage& start, SettingsPage& settings)
{
    Opens(start.AddToolButton("icon_settings"), settings);
    UiButton& language = Opens(Button(start.Tools, {}, At::Size(164, 64), Look::Plain, "icon_globe"), settings);
    language.GetObject().Name = "Language";
    // Set as ready text and not by a key, so it shows the word in English and, on a second line,
    // in Persian, whichever language is selected.
    LabelOf(language).Text = LanguageCaption("\n");
    LabelOf(language).FontSize = 18;
}

// Buttons on the rail stack in the order in which they are added, so moving a call here can move
// its button.
void AddPages(const StartPage& start)
{
    Opens(start.AddRailButton("Equipment", "icon_shield"), AddEquipmentPage(start.Menu));
    AddRewards(start);
    AddChallenges(start);
    AddLeaderboard(start);
    AddMessages(start);
    AddAccount(start);
}

// The shared menu must be complete, as its settings page is dereferenced here.
void BuildMenu(SceneObject& object, const SharedMenu& shared)
{
    auto& menu = AddMenu<GameMainMenu>(object);
    menu.Fading = shared.Fading;
    menu.QuitDialog = AddQuitDialog(menu);

    const StartPage start = AddStartPage(menu);
    OnClick(start.AddToolButton("icon_quit"), menu, &GameMainMenu::QuitGame);
    AddSettingsButtons(start, *shared.Settings);
    AddPages(start);
}

}  // namespace

UiButton& StartPage::AddRailButton(std::string_view key, std::string_view icon) const
{
    return MenuButton(Rail, key, icon, At::Size(78, 78));
}

UiButton& StartPage::AddToolButton(std::string_view icon) const
{
    return IconButton(Tools, icon, At::Size(64, 64));
}

SceneObject& StartPage::RefreshedOnReturn(SceneObject& element) const
{
    // With only the start page open the count is at most 1; a second page makes it 2 and switches
    // the element off until that page closes. The condition captures the menu and not this
    // StartPage, which is a local of BuildMenu and is gone by the time the condition is tested.
    ShowWhile(Page, element, [&menu = Menu] { return menu.PageStackCount() <= 1; });
    return element;
}

void BuildMainMenu(Scene& scene)
{
    scene.Add("Input").Add<Framework::TouchInput::InputManager>();
    scene.Add("SceneLoadManager").Add<Framework::SceneLoadManager>();
    scene.Add("Music", BuildMenuMusic);
    scene.Add("Showroom", BuildShowroom);
    scene.Add("GraphicsCheck", BuildGraphicsCheck);
    scene.Add("ScreenQuality", BuildScreenQuality);

    const auto& shared = scene.Add("SharedMenu", BuildSharedMenu).Require<SharedMenu>();
    // Require counts on the builder having run by the time Add returns, and so do the lessons,
    // which look for the start page's buttons next.
    auto& menu = scene.Add("Menu", [&shared](SceneObject& menu) { BuildMenu(menu, shared); }).Require<GameMainMenu>();
    scene.Add("Lessons", [&menu](SceneObject& lessons) { AddMenuLessons(lessons, menu); });
    AddMenuDeveloperScreens(scene);
}

}  // namespace Thalor::Content
