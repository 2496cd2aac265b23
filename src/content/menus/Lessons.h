#pragma once

#include "content/ui/Box.h"

#include <array>

namespace Thalor::Game {
class GameMainMenu;
}

namespace Thalor::Content {

/// What the profile keeps of each lesson once it has been seen.
namespace LessonIds {

inline constexpr int Fire = 1, Aim = 2, Map = 3, GoldenFire = 4, BigFire = 5, Armor = 6, WeaponHot = 7;
inline constexpr int Challenge = 11, ItemUnlocked = 12, WeaponAvailable = 13, Night = 14;
inline constexpr std::array All{Fire,      Aim,       Map,          GoldenFire,      BigFire, Armor,
                                WeaponHot, Challenge, ItemUnlocked, WeaponAvailable, Night};

}  // namespace LessonIds

/// The battle's lessons, on a canvas of their own over the HUD, whose controls they point at.
void AddBattleLessons(SceneObject& object, SceneObject& hud);
/// The main menu's lessons, which wait for the start page.
void AddMenuLessons(SceneObject& object, Game::GameMainMenu& menu);
/// A panel with a different tip each time it is shown, in a box about 900 by 100.
void AddTips(Kit::Node parent, const Kit::Box& box);

}  // namespace Thalor::Content
