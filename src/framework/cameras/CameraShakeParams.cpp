/*
 * Repairs a shake's values in place so that its timing, curve and directions can be used.
 */
#include "framework/cameras/CameraShakeParams.h"

namespace Thalor::Framework {
namespace {

constexpr float ShortestDuration = 0.1f;
constexpr float ShortestSwing = 0.02f;

}  // namespace

void CameraShakeParams::Validate()
{
    Duration = std::max(Duration, ShortestDuration);
    // Duration is raised first because it is the upper bound here, and clamp needs that to be no
    // lower than ShortestSwing.
    Frequency = std::clamp(Frequency, ShortestSwing, Duration);
    Roll = std::max(Roll, 0.0f);
    Range = std::max(Range, 0.0f);
    if (Intensity.IsEmpty())
        Intensity.AddKey({0, 1});
    // A curve that was empty passes here too and ends up falling from 1 to 0.
    if (Intensity.Keys().size() == 1)
        Intensity.AddKey({Intensity.EndTime() + 1, 0});
    if (Directions.empty())
        Directions = {DefaultDirection};
}

}  // namespace Thalor::Framework
