#pragma once

/// The game's scenes. The four battlefields are named after GlobalSettings::DayLight.
namespace Thalor::Game::SceneNames {

inline constexpr const char* Splash = "Splash";
inline constexpr const char* Intro = "Intro";
inline constexpr const char* InitGame = "InitGame";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* EnemyPreview = "EnemyPreview";
inline constexpr const char* Loading = "Loading";
/// Everything of a battle but its ground and light.
inline constexpr const char* Logic = "Logic";

}  // namespace Thalor::Game::SceneNames
