/*
 * Builds the battle's pause menu: a shaded page with three buttons that call PausePage and, beside
 * them, a list of the controls. The list is for reading only. Its keys are written out here, so
 * they have to be kept in step with the keys that the battle really uses.
 */
#include "content/menus/Pause.h"

#include "content/ui/Kit.h"
#include "game/menus/GamePauseMenu.h"

namespace Thalor::Content {

using namespace Kit;
using Game::PausePage;

namespace {

constexpr float CapSize = 30;

void AddActions(PausePage& page, Node column)
{
    const Box size = At::Size(0, 80);
    OnClick(Button(column, "PauseResume", size, Look::Primary, "icon_play"), page, &PausePage::Back);
    OnClick(Button(column, "SettingsTitle", size, Look::Plain, "icon_settings"), page, &PausePage::ShowSettings);
    OnClick(Button(column, "PauseQuit", size, Look::Danger, "icon_home"), page, &PausePage::Quit);
}

/// One line of the list of controls. Gives the row for its keys.
SceneObject& AddControl(Node list, std::string_view key)
{
    // Just enough for the longest row: five caps of 30 and four gaps of 4 make 166.
    constexpr float KeysWidth = 166;
    SceneObject& line = Group(list, "Control", At::Size(0, 38));
    Label(line, key, At::Fill(0, 0, KeysWidth, 0), Style::Body.Sized(21).Start());
    SceneObject& keys = Group(line, "Keys", At::RightBand(0, KeysWidth));
    KeepLeftToRight(keys);
    return Row(keys, At::Fill(), 4).GetObject();
}

// Makes one cap for each character, so "AD" gives A and D. A key whose name is longer than one
// character cannot be passed this way.
void AddKeys(Node list, std::string_view key, std::string_view letters)
{
    SceneObject& keys = AddControl(list, key);
    for (const char letter : letters)
        KeyCap(keys, std::string(1, letter), At::Size(CapSize, CapSize));
}

void AddControls(Node list)
{
    Icon(AddControl(list, "KeysFire"), "icon_mouse_left", At::Size(36, 36));
    Icon(AddControl(list, "KeysSights"), "icon_mouse_right", At::Size(36, 36));
    AddKeys(list, "KeysTurn", "AD");
    AddKeys(list, "KeysCover", "C");
    AddKeys(list, "KeysShots", "Q");
    AddKeys(list, "KeysItems", "12345");
}

}  // namespace

void BuildPauseMenu(SceneObject& object)
{
    auto& menu = AddMenu<Game::GamePauseMenu>(object, Order::PauseMenu);
    menu.PauseTime = true;
    menu.PauseOnApplicationLostFocus = true;

    auto& page = AddBlankPage<PausePage>(menu, "Pause");
    menu.StartPage = page;
    Shade(page, 0.6f);
    UiImage& panel = Panel(page, At::Center(0, -8, 820, 390));
    // A question asked over this page wears its emblem just where this title is.
    SceneObject& title = *Ribbon(panel, "PauseTitle", At::Top(0, -30, 400, 68)).GetObject().Parent();
    // The Ref is held by value, so the condition has its own handle on the menu after this
    // function returns.
    ShowWhile(page, title, [on = Ref(menu)] { return !on->TopDialog(); });
    // Three buttons of 80 and two gaps of 18 take 276 of the column's 280.
    AddActions(page, Column(panel, At::TopLeft(44, 68, 320, 280), 18));
    // Six lines of 38 and five gaps of 4 take 248 of the 252 that the insets leave, so a seventh
    // line needs a taller panel.
    AddControls(Column(Inset(panel, At::TopRight(44, 66, 384, 280)), At::Fill(20, 16, 12, 12), 4));
}

}  // namespace Thalor::Content
