/*
 * Finds the sun among the scene's lights and sets the object's rotation from its forward,
 * multiplied axis by axis with a mirror. Both actions are exposed by name.
 */
#include "game/battle/scenery/FaceSun.h"

#include "engine/render/Light.h"
#include "engine/scene/Scene.h"

namespace Thalor::Game {

void FaceSun::Expose(Exposed& members)
{
    members.Method("Face", this, &FaceSun::Face);
    members.Method("Opposite", this, &FaceSun::Opposite);
}

void FaceSun::TurnBySun(Vector3 mirror)
{
    const std::vector<Light*> lights = Scenes::FindAll<Light>();
    // A lone light is taken whatever its name; among several, the first match wins.
    const auto sun = std::ranges::find_if(
        lights, [&](const Light* light) { return lights.size() == 1 || light->GetObject().Name == "SunLight"; });
    // For a forward of (0.5, -0.7, 0.5), Opposite looks along (-0.5, -0.7, -0.5).
    if (sun != lights.end())
        GetTransform().SetRotation(Math::LookRotation((*sun)->GetTransform().Forward() * mirror));
}

}  // namespace Thalor::Game
