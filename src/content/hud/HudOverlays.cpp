/*
 * Lays the pictures of damage and frost over the canvas in one group and hands them to the
 * components that drive them. The frost's fading goes to the freeze component; the blood, the red
 * screen and the template of the direction marks go to the damage component. The blood's fading in
 * turn switches its drops on and off through its completion events.
 */
#include "content/hud/HudParts.h"
#include "engine/core/Random.h"
#include "game/battle/hud/BloodDropController.h"
#include "game/battle/hud/EndLifeDamage.h"
#include "game/battle/hud/HudDamage.h"
#include "game/battle/hud/HudFreeze.h"
#include "game/battle/hud/ScaleIn.h"

namespace Thalor::Content {

using namespace Game;
using namespace Kit;

namespace {

constexpr std::string_view Vignette = "textures/ui/vignette.png";
constexpr Color Wound = Color::Hex(0xC4161C);
constexpr float MarkSeconds = 1.1f;

/// Points the way a blow came from, from a ring well outside the sights.
void BuildDamageMark(SceneObject& mark)
{
    Icon(mark, "damage_mark", At::Center(0, 245, 200, 70));
    AddGroupFading(mark, MarkSeconds, MarkSeconds).SmoothStep = true;
    mark.Add<HudDamageDirection>();
}

/// Each lands somewhere else, and none in the middle.
void BuildBloodDrop(SceneObject& drop)
{
    // In radians, about 137.5 degrees. Neighbours land far apart: index 0 at 0 degrees, 1 near
    // 137, 2 near 275.
    constexpr float GoldenAngle = 2.4f;
    const int index = drop.SiblingIndex();
    // Seeded by the sibling index, so a drop at the same index gets the same place, size and turn.
    // The draws share one sequence, so adding or reordering one changes those after it.
    RandomGenerator random{uint64_t(index)};
    const float angle = float(index) * GoldenAngle;
    // The factor keeps the middle clear: straight to the side, a drop lies between 338 and 520
    // from the centre.
    const Vector2 place = Vector2(std::cos(angle), std::sin(angle)) * Vector2(520, 290) * random.Range(0.65f, 1.0f);
    const float size = random.Range(70.0f, 150.0f);

    Place(drop, At::Center(place.x, place.y, size, size).Fixed());
    drop.GetTransform().SetLocalEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
    Picture(drop, "textures/ui/blood_drop.png", At::Fill(), Color::White.WithAlpha(0.8f));
    auto& splash = drop.Add<ScaleIn>();
    splash.Scale = 0.4f;
    splash.Duration = 0.08f;
}

Framework::Fading& AddBlood(SceneObject& canvas)
{
    SceneObject& blood = Group(canvas, "Blood");
    Picture(blood, "textures/ui/blood.png", At::Fill());
    Framework::Fading& fading = AddGroupFading(blood, 0.08f, 2.5f);

    // The drops are inside the blood's group, so they fade along with it.
    SceneObject& drops = Hidden(Group(blood, "Drops"));
    auto& controller = drops.Add<BloodDropController>();
    controller.Prefab = Template::Define("Hud/BloodDrop", BuildBloodDrop);
    for (float& delay : controller.Delays)
        delay /= 3;
    fading.FadeOutCompleted.Add(&drops, [&drops] { drops.SetActive(true); });
    fading.FadeInCompleted.Add(&drops, [&drops] { drops.SetActive(false); });
    return fading;
}

}  // namespace

void AddHudOverlays(SceneObject& canvas)
{
    SceneObject& overlays = Group(canvas, "Overlays");
    KeepLeftToRight(overlays);

    UiImage& frost = Picture(overlays, "textures/ui/frost.png", At::Fill());
    overlays.Add<HudFreeze>().FreezeScreen = AddFading(frost, 0.4f, 0.8f);
    // This vignette starts at alpha 0 and is unseen until that is raised. The red screen below
    // uses the same texture at full alpha, under a fading.
    Picture(overlays, Vignette, At::Fill(), Wound.WithAlpha(0)).GetObject().Add<EndLifeDamage>();

    auto& damage = overlays.Add<HudDamage>();
    damage.Blood = AddBlood(overlays);
    // With 0 to full, the red is there at once and then takes 0.9 seconds to clear.
    damage.RedScreen = AddFading(Picture(overlays, Vignette, At::Fill(), Wound), 0, 0.9f);
    damage.Prefab = Template::Define("Hud/DamageMark", BuildDamageMark);
    *damage.Shake = {.Priority = 2,
                     .Duration = 0.25f,
                     .Frequency = 0.25f,
                     .Roll = 1.2f,
                     .ByDistance = false,
                     .Intensity = {{0, 0.15f}, {1, 0}}};
}

}  // namespace Thalor::Content
