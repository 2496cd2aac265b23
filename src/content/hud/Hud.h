#pragma once

#include "content/ui/Box.h"
#include "content/ui/Style.h"
#include "engine/core/AnimationCurve.h"

namespace Thalor::Engine {
class Template;
}
namespace Thalor::Game {
class HeartPoundingText;
class Player;
}  // namespace Thalor::Game

namespace Thalor::Content {

/// Makes the object the battle's canvas: the Hud with its panel, the combo counter, the effects of damage, and the
/// controls with their keys. Lessons and tests find these by name: "Vitals", "Map", "Pause", "Fire", "Aim", "Cover",
/// "TurnLeft", "TurnRight", "BigBullet", "GoldenBullet", "Armor", "Cooler", "Barrel", "SlowMotion" and "CoolerNote".
void BuildHud(SceneObject& object);

/// Gives the player of a weapon template the sights that show while aiming.
void AddSightOverlay(Game::Player& player);

/// The bar that floats over an enemy. It carries a HealthHud.
Template& HealthBarTemplate();

/// A text that is as large as its style says where the curve is at 1.
Game::HeartPoundingText& AddPoundingText(Kit::Node parent, const Kit::Box& box, const Kit::TextStyle& style,
                                         AnimationCurve scale);

}  // namespace Thalor::Content
