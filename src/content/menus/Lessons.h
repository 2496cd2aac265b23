#pragma once

#include "content/ui/Box.h"

namespace Thalor::Game {
class GameMainMenu;
}

namespace Thalor::Content {

/// The battle's lessons, on a canvas of their own over the HUD, whose controls they point at.
void AddBattleLessons(SceneObject& object, SceneObject& hud);
/// The main menu's lessons, which wait for the start page.
void AddMenuLessons(SceneObject& object, Game::GameMainMenu& menu);
/// A panel with a different tip each time it is shown, in a box about 900 by 100.
void AddTips(Kit::Node parent, const Kit::Box& box);

}  // namespace Thalor::Content
