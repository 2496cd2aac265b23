/*
 * Hands a notice's slide its two end positions and, while no fade is running, places the notice
 * itself.
 */
#include "game/menus/widgets/SlideSpot.h"

#include "engine/canvas/RectTransform.h"
#include "framework/core/scenes/Fading.h"
#include "framework/ui/InOutTransform.h"

namespace Thalor::Game {

void FollowSlideSpot(SceneObject& notice, const SlideSpot& spot)
{
    auto& slide = notice.Require<Framework::UI::InOutTransform>();
    slide.InData = spot.Shown;
    slide.OutData = spot.Away;
    const auto& pace = notice.Require<Framework::Fading>();
    // During a fade the slide moves the notice, so it is not placed here then.
    if (!pace.IsFading())
        Framework::UI::TransformData::Lerp(spot.Shown, spot.Away, pace.Alpha()).ApplyTo(RectTransform::Of(notice));
}

}  // namespace Thalor::Game
