#include "content/menus/DeveloperScreens.h"

#include "content/ui/Kit.h"
#include "engine/scene/Scene.h"
#include "game/devtools/LoadingTestUI.h"
#include "game/devtools/SimulateScore.h"
#include "game/devtools/TestAttackGenerator.h"
#include "game/devtools/TestSaveSlots.h"

namespace Thalor::Content {

using namespace Kit;

namespace {

/// A screen with a shade of its own over the menu, which keeps the menu from hearing the clicks meant for the screen.
template <class Screen>
Screen& AddScreen(SceneObject& root, std::string name)
{
    SceneObject& object = root.AddChild(std::move(name));
    SceneObject& block = object.AddChild("BlockScreen");
    AddCanvas(block, Order::Fade + 1);
    Shade(block, 0.5f);
    auto& screen = object.Add<Screen>();
    screen.BlockScreen = block;
    return screen;
}

}  // namespace

void AddMenuDeveloperScreens(Scene& scene)
{
    if (!Game::DeveloperScreen::IsAllowed())
        return;
    SceneObject& root = scene.Add("DeveloperScreens");

    auto& slots = AddScreen<Game::TestSaveSlots>(root, "SaveSlots");
    slots.Skin = GuiSkin::CreateDefault();
    slots.Skin->Label.Alignment = TextAnchor::MiddleCenter;

    // The openers stand between the title and the balances, where the menu has nothing to click.
    auto& preview = AddScreen<Game::TestAttackGenerator>(root, "AttackPreview");
    preview.Opener = "Attack preview";
    preview.OpenerPlacement = Rect{752, 10, 176, 28};
    preview.Placement = Rect{16, 452, 600, 252};
    auto& simulation = AddScreen<Game::SimulateScore>(root, "ScoreSimulation");
    simulation.Opener = "Score simulation";
    simulation.OpenerPlacement = Rect{752, 44, 176, 28};
    simulation.Placement = Rect{664, 452, 600, 252};
}

void AddLoadingDeveloperScreen(Scene& scene)
{
    if (Game::DeveloperScreen::IsAllowed())
        scene.Add("AttackChooser").Add<Game::LoadingTestUI>();
}

}  // namespace Thalor::Content
