#pragma once

#include "engine/scene/Scene.h"

namespace Thalor::Content {

/// The first run's oath, sealed with a finger print.
void BuildIntro(Scene& scene);
/// The title, while the profile is fetched and the menu loads.
void BuildInitGame(Scene& scene);
/// The coming wave's number and the controls, over a progress bar.
void BuildLoading(Scene& scene);

/// For the main menu: the first run's measurement of the frame rate.
void BuildGraphicsCheck(SceneObject& object);

}  // namespace Thalor::Content
