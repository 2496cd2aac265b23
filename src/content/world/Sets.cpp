/*
 * Loads a world model, puts it under a parent and dresses it: daylight first, then the render
 * flags, then fire on each brazier. The model must have descendants named "Distance" and
 * "Braziers", since AddSet looks both up without a fallback.
 */
#include "content/world/Sets.h"

#include "content/effects/Effects.h"
#include "engine/animation/Model.h"
#include "engine/platform/Assets.h"
#include "engine/render/Light.h"
#include "framework/modules/LightAnimator.h"

namespace Thalor::Content {

using namespace Effects;

namespace {

void AddFlames(SceneObject& brazier)
{
    Steady(Upward(AddFire(brazier, 0.55f)), 26);

    ParticleSystem& embers = Steady(Upward(AddSparks(brazier, 0.5f)), 3);
    embers.Shape = {.Radius = 0.2f, .Angle = 25};
    embers.StartSpeed = {0.8f, 1.6f};
    embers.StartSize = {0.03f, 0.05f};
    embers.StartLifetime = {0.8f, 1.6f};
    embers.GravityScale = 0;
    embers.Drag = 0;
    // With gravity and drag off, this alone bends the embers' path: over the longest life of 1.6 s
    // it adds 0.64 to their speed along x.
    embers.Acceleration = {0.4f, 0.2f, 0.2f};
}

void AddFirelight(SceneObject& brazier, float intensity)
{
    SceneObject& lamp = brazier.AddChild("Firelight");
    lamp.GetTransform().SetLocalPosition({0, 0.7f, 0});
    auto& light = lamp.Add<Light>();
    light.Color = Color::Hex(0xFFB445);
    light.Range = 8.5f;
    light.Intensity = intensity;

    auto& flicker = lamp.Add<Framework::Modules::LightAnimator>();
    flicker.Speed = 0.6f;
    // Nine keys at steps of 0.125; at Night's 2.2 they run from 1.804 to 2.464. The two ends are
    // equal, so a repeat joins without a jump.
    const std::array shares{1.0f, 0.86f, 1.08f, 0.92f, 1.12f, 0.82f, 1.04f, 0.95f, 1.0f};
    for (size_t key = 0; key < shares.size(); ++key)
        flicker.Intencity.AddKey({float(key) / float(shares.size() - 1), intensity * shares[key]});
}

}  // namespace

std::shared_ptr<Model> LoadSet(std::string_view name)
{
    return Assets::Load<Model>(fmt::format("models/world/{}.glb", name));
}

SceneObject& AddSet(SceneObject& parent, std::string_view name, const Daylight& daylight)
{
    SceneObject& set = LoadSet(name)->Instantiate(parent);
    AddDaylight(set, daylight);

    // Done before the flames are added, so that nothing of theirs is marked static.
    for (Renderer* renderer : set.GetAllInChildren<Renderer>())
        renderer->IsStatic = true;
    for (Renderer* renderer : set.RequireDescendant("Distance").GetAllInChildren<Renderer>())
        renderer->CastShadows = renderer->ReceiveShadows = false;

    for (SceneObject* brazier : set.RequireDescendant("Braziers").Children()) {
        AddFlames(*brazier);
        if (const float intensity = FirelightIn(daylight); intensity > 0)
            AddFirelight(*brazier, intensity);
    }
    return set;
}

}  // namespace Thalor::Content
