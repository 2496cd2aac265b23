#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/ui/TransformData.h"

namespace Thalor::Game {

/// Where a notice that slides by the InOutTransform of its object rests on screen, and where it slides in from.
struct SlideSpot {
    Framework::UI::TransformData Shown;
    Framework::UI::TransformData Away;
};

/// Moves the notice to `spot`, asked every frame, so that it keeps clear of whatever screen lies under it as that
/// changes: the slide takes the spot, and at rest, when the slide moves nothing, the notice is put there. Its object
/// has a Fading, which paces the slide.
void FollowSlideSpot(SceneObject& notice, const SlideSpot& spot);

}  // namespace Thalor::Game
