#include "content/menus/DeveloperScreens.h"

#include "content/ui/Kit.h"
#include "game/devtools/LoadingTestUI.h"
#include "game/devtools/SimulateScore.h"
#include "game/devtools/TestAttackGenerator.h"
#include "game/devtools/TestSaveSlots.h"

namespace Thalor::Content {

using namespace Kit;

void AddMenuDeveloperScreens(Scene& scene)
{
    if (!Game::DeveloperScreen::IsAllowed())
        return;
    SceneObject& root = scene.Add("DeveloperScreens");
    SceneObject& block = root.AddChild("BlockScreen");
    AddCanvas(block, Order::Fade + 1);
    Shade(block, 0.5f);

    auto& slots = root.AddChild("SaveSlots").Add<Game::TestSaveSlots>();
    slots.BlockScreen = block;
    slots.Skin = GuiSkin::CreateDefault();

    root.AddChild("AttackPreview").Add<Game::TestAttackGenerator>().Placement = Rect{16, 452, 560, 252};
    root.AddChild("ScoreSimulation").Add<Game::SimulateScore>().Placement = Rect{704, 452, 560, 252};
}

void AddLoadingDeveloperScreen(Scene& scene)
{
    if (Game::DeveloperScreen::IsAllowed())
        scene.Add("AttackChooser").Add<Game::LoadingTestUI>();
}

}  // namespace Thalor::Content
