#include "content/services/StoreNotice.h"

#include "content/services/Overlay.h"
#include "content/ui/Kit.h"
#include "engine/scene/Scene.h"
#include "framework/core/scenes/Fading.h"
#include "framework/ui/InOutTransform.h"
#include "framework/ui/Tutorial.h"
#include "game/core/SceneNames.h"
#include "game/menus/GameMainMenu.h"
#include "game/menus/widgets/StoreNotice.h"

namespace Thalor::Content {

using namespace Kit;
using Game::StoreNotice;

namespace {

// One line for a verdict, two for the name of a kept file.
constexpr float Width = 640;
constexpr float Height = 64;
constexpr float PlateWidth = 360;
constexpr float PlateHeight = 48;

/// Along the foot of the screen, in the middle: below every dialog and lesson, the enemy's name in its preview and
/// the loading screen's bar, and between the battle's buttons for either hand. Symmetric, so the same in both
/// languages and for both hands.
StoreNotice::Spot AtTheFoot()
{
    return {At::Bottom(0, 0, Width, Height).Placement, At::Bottom(0, -2 * Height, Width, Height).Placement};
}

/// Where the start page gives its foot to the weapon's name and description: over the weapon, below the emblem and
/// the notice of a cloud save, between the rail and the weapon's panel.
StoreNotice::Spot OverTheWeapon()
{
    return {At::Top(0, 214, Width, Height).Placement, At::Top(0, -2 * Height, Width, Height).Placement};
}

/// Where the screens of the start give their foot to the choice of language and to what the start-up is doing.
StoreNotice::Spot AtTheHead()
{
    return {At::Top(0, 0, Width, Height).Placement, At::Top(0, -2 * Height, Width, Height).Placement};
}

bool IsStartingUp()
{
    for (const char* scene : {Game::SceneNames::Splash, Game::SceneNames::Intro, Game::SceneNames::InitGame})
        if (Engine::Scenes::Find(scene))
            return true;
    return false;
}

/// Whether the start page of the main menu is open with nothing over it: no dialog, lesson or service's overlay.
bool IsStartPageBare()
{
    const Ref<Game::GameMainMenu> menu = Game::GameMainMenu::Instance();
    return menu && menu->IsActiveAndEnabled() && !menu->TopDialog() && menu->TopPage() == menu->StartPage.Get() &&
           !Framework::UI::Tutorial::IsShowing() && !IsOverlayShown();
}

/// The splash pages and the start-up go by without the player: the oath, or else the menu, is the first screen that
/// the player acts on. Before the splash comes in, at the end of the first frame, the run has only its empty scene.
bool IsScreenActedOn()
{
    if (Engine::Scenes::Active().Name().empty())
        return false;
    for (const char* scene : {Game::SceneNames::Splash, Game::SceneNames::InitGame})
        if (Engine::Scenes::Find(scene))
            return false;
    return true;
}

StoreNotice::Spot SpotForNotice()
{
    if (IsStartingUp())
        return AtTheHead();
    return IsStartPageBare() ? OverTheWeapon() : AtTheFoot();
}

SceneObject& AddVerdict(Node notice, std::string_view key, std::string_view icon, Color color)
{
    SceneObject& plate = Hidden(Plate(notice, At::Size(PlateWidth, PlateHeight))).GetObject();
    Icon(plate, "icon_saved", At::Left(14, 0, 38, 38));
    Label(plate, key, At::Fill(64, 4, 48, 4), Style::Body.Sized(20).Start());
    Icon(plate, icon, At::Right(14, 0, 28, 28), color);
    return plate;
}

}  // namespace

void CreateStoreNotice()
{
    SceneObject& canvas = SceneObject::Create("StoreNotice");
    canvas.KeepAcrossLoads();
    AddCanvas(canvas, Order::Services);
    SceneObject& object = Group(canvas, "Notice", At::Bottom(0, -2 * Height, Width, Height));
    auto& pace = object.Add<Framework::Fading>();
    pace.FadeInTime = pace.FadeOutTime = 0.35f;
    pace.SmoothStep = true;
    pace.Realtime = true;
    object.Add<Framework::UI::InOutTransform>();

    auto& notice = object.Add<StoreNotice>();
    notice.Where = SpotForNotice;
    notice.CanTell = IsScreenActedOn;
    notice.Saved = AddVerdict(object, "StoreSaved", "icon_check", Palette::Green);
    notice.NotSaved = AddVerdict(object, "StoreNotSaved", "icon_close", Palette::Crimson);
    UiImage& unreadable = Hidden(Plate(object, At::Fill()));
    Icon(unreadable, "icon_saved", At::Left(16, 0, 44, 44));
    Icon(unreadable, "icon_close", At::Right(16, 0, 30, 30), Palette::Crimson);
    notice.Unreadable = unreadable.GetObject();
    notice.UnreadableText = Value(unreadable, At::Fill(68, 4, 50, 4), Style::Body.Sized(18).Wrapped());
}

}  // namespace Thalor::Content
