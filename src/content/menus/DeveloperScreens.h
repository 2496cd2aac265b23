#pragma once

namespace Thalor::Engine {
class Scene;
}

namespace Thalor::Content {

// The developers' screens join a scene only in a game started with --developer; otherwise these add nothing.

/// Save slots behind an "S" button at the right, an attack preview and a score simulation.
void AddMenuDeveloperScreens(Engine::Scene& scene);
/// The chooser of the attack that is being loaded.
void AddLoadingDeveloperScreen(Engine::Scene& scene);

}  // namespace Thalor::Content
