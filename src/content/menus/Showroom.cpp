/*
 * Defines the weapon models as templates and builds the scene they are shown in. DefineMenuWeapons
 * turns the exhibit table into numbered templates, whose builders run when a template is built.
 * BuildShowroom loads the set, finds its stand and hangs two things on it: the weapon manager, and
 * a focus point that carries smoke, sounds and sparkles. The camera is a separate child of the
 * showroom that takes the focus as its target. Sounds and sparkles are driven by events, not by
 * calls from the builders.
 */
#include "content/menus/Showroom.h"

#include "content/audio/Sounds.h"
#include "content/effects/Effects.h"
#include "content/world/Sets.h"
#include "engine/animation/Model.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/ProjectedShadow.h"
#include "framework/core/Global.h"
#include "game/battle/scenery/QualitySwitches.h"
#include "game/core/GameEvents.h"
#include "game/menus/showroom/MenuCamera.h"
#include "game/menus/showroom/MenuWeapon.h"
#include "game/menus/showroom/MenuWeaponManager.h"

namespace Thalor::Content {

using namespace Game;

namespace {

/// The point that the camera circles, and that effects come from, above the stand.
constexpr Vector3 Focus{0, 1.2f, 0};

/// From further than this the camera looks lower, which keeps a large weapon's foot above its name.
constexpr float CloseUp = 3.5f;
// The Cannon at 4.2 gets (3.5 - 4.2) * 0.25 = -0.175, the Crossbow at 3.5 gets 0. No exhibit is
// closer than CloseUp, so the offset never raises the view.
constexpr float DropPerMetre = 0.25f;

// Model is the file name under models/weapons. Load and SpareLoads name nodes inside that file and
// are looked up with RequireDescendant, so they must match it exactly.
struct Exhibit {
    std::string_view Model;
    float Distance;         ///< Of the camera.
    std::string_view Load;  ///< What it shows once it stands still; empty for nothing.
    std::array<std::string_view, 2> SpareLoads;
};

// The position sets the template's number: Crossbow becomes MenuWeapon1 and RailGun MenuWeapon7.
// Reordering the rows therefore changes which model each name stands for.
constexpr std::array<Exhibit, 7> Exhibits{{
    {"Crossbow", 3.5f, "SilverArrow", {"GoldenArrow"}},
    {"Catapult", 3.7f, "SilverBall", {"GoldenBall", "BigBall"}},
    {"Cannon", 4.2f, {}, {}},
    {"MachineGun", 3.6f, {}, {}},
    {"HeavyGun", 3.6f, {}, {}},
    {"MiniGun", 3.6f, {}, {}},
    {"RailGun", 4.0f, {}, {}},
}};

// Loads the model under the root, switches off the spare loads and hands the camera values to
// MenuWeapon. The Crossbow names one spare, which leaves the second entry empty; the check skips
// it, since an empty name is no node to look for.
void BuildMenuWeapon(SceneObject& root, const Exhibit& exhibit)
{
    SceneObject& model = Assets::Load<Model>(fmt::format("models/weapons/{}.glb", exhibit.Model))->Instantiate(root);
    for (const std::string_view spare : exhibit.SpareLoads)
        if (!spare.empty())
            model.RequireDescendant(spare).SetActive(false);

    auto& weapon = root.Add<MenuWeapon>();
    weapon.CameraDistance = exhibit.Distance;
    weapon.CameraOffset = {0, (CloseUp - exhibit.Distance) * DropPerMetre, 0};
    if (!exhibit.Load.empty())
        weapon.DelayObjects = {model.RequireDescendant(exhibit.Load)};
}

void BuildStand(SceneObject& stand)
{
    auto& manager = stand.Add<MenuWeaponManager>();
    manager.ChangeTime = 0.55f;
    manager.Shadow = stand.Add<ProjectedShadow>();
    // The height is read once, here, so the stand must already be in its place when this runs.
    manager.Shadow->FloorHeight = stand.GetTransform().Position().y;
}

void AddBreakdown(SceneObject& focus)
{
    // The effects hang on a child that starts inactive, 0.3 above the focus and so 1.5 above the
    // stand. DamagedParticle sits on the focus itself, which stays active, and holds the child.
    SceneObject& smoke = focus.AddChild("Breakdown");
    smoke.GetTransform().SetLocalPosition({0, 0.3f, 0});
    Effects::Steady(Effects::Upward(Effects::AddSmoke(smoke, 0.7f)), 9);
    Effects::Steady(Effects::Upward(Effects::AddSparks(smoke, 0.7f)), 7);
    smoke.SetActive(false);
    focus.Add<DamagedParticle>().Particle = smoke;
}

void AddFanfares(SceneObject& focus)
{
    auto& speaker = focus.Add<AudioSource>();
    // The handlers outlive this function, so each keeps its own copy of this lambda. The reference
    // inside refers to the AudioSource on the focus, not to a local, and is good for as long as
    // that component exists.
    const auto play = [&speaker](std::string_view sound) {
        Framework::Global::Instance()->PlayOneShot(speaker, Sound(sound), Framework::SoundCategory::FX);
    };
    ParticleSystem& twinkles = Effects::OnDemand(Effects::Upward(Effects::AddTwinkles(focus, 0.8f, 30)));
    MenuWeaponManager::BeginWeaponChange.Add(&speaker, [play] { play("ui/Whoosh"); });
    GameEvents::WeaponUnlocked.Add(&twinkles, [play, &twinkles] {
        play("ui/Upgrade");
        twinkles.Play();
    });
}

/// It travels with the camera, so that the weapon is never seen from its dark side.
void BuildKeyLight(SceneObject& lamp)
{
    lamp.GetTransform().SetLocalPosition({-1, 1, 1.5f});
    auto& light = lamp.Add<Light>();
    light.Color = Color::Hex(0xFFE2B0);
    light.Range = 6;
    light.Intensity = 0.8f;
}

// Everything that belongs to the view sits on this one object, the listener included, and the lamp
// is its child. That is what moves the light along with the orbit.
void AddCamera(SceneObject& object, Transform& target)
{
    object.Tag = Camera::MainTag;
    object.Add<Camera>().FieldOfView = 45;
    object.Add<PostProcessing>().ColorGrading = {.Enabled = true, .Saturation = 1.05f, .Vignette = 0.35f};
    object.Add<CheckBloomOnStart>();
    object.Add<AudioListener>();
    object.AddChild("KeyLight", BuildKeyLight);

    auto& orbit = object.Add<MenuCamera>();
    orbit.Target = target;
    orbit.Rect = {0.25f, 0.2f, 0.5f, 0.68f};  // Clear of the controls in both languages.
    orbit.Distance = 4.5f;
    orbit.Damping = 8;
    orbit.StartAngleX = 138;
    // The start angle has to lie within the limits set below, here 17 between 2 and 45.
    orbit.StartAngleY = 17;
    orbit.MinLimit.y = 2;
    orbit.MaxLimit.y = 45;
    orbit.XSpeed = orbit.YSpeed = 0.3f;
    orbit.AutoSpeed = -16;
    orbit.ResetDuration = 4;
    object.Add<MenuCameraMotion>();
}

}  // namespace

// The number is raised before it is used, so names start at 1. Capturing the exhibit by reference
// works however late a template is built, because Exhibits has static storage.
void DefineMenuWeapons()
{
    int number = 0;
    for (const Exhibit& exhibit : Exhibits)
        Template::Define(fmt::format("Weapons/MenuWeapon{}", ++number),
                         [&exhibit](SceneObject& root) { BuildMenuWeapon(root, exhibit); });
}

void BuildShowroom(SceneObject& showroom)
{
    // The set comes first because the stand is looked up in it, and the focus must exist before
    // the camera can aim at it.
    SceneObject& stand = AddSet(showroom, "Showroom", Daylights::AfterNoon).RequireDescendant("Stand");
    stand.AddChild("Weapons", BuildStand);

    SceneObject& focus = stand.AddChild("Focus");
    focus.GetTransform().SetLocalPosition(Focus);
    AddBreakdown(focus);
    AddFanfares(focus);
    AddCamera(showroom.AddChild("MainCamera"), focus.GetTransform());
}

}  // namespace Thalor::Content
