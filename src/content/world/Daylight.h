#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Content {

/// The sun, air and sky of one time of day.
struct Daylight;

namespace Daylights {
extern const Daylight Day;
extern const Daylight AfterNoon;
extern const Daylight Night;
extern const Daylight Morning;
}  // namespace Daylights

/// Gives the object an Environment and, as its child "SunLight", the sun or the moon.
void AddDaylight(SceneObject& object, const Daylight& daylight);

/// The intensity of a brazier's light; 0 where the sun drowns it.
float FirelightIn(const Daylight& daylight);

}  // namespace Thalor::Content
