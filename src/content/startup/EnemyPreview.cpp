/*
 * Sets up the scene in which a new enemy walks along a road, filmed by a camera that keeps ahead
 * of it, and is named on the way. The parts meet in one PreviewController: AddWalk gives it the
 * two ends of the way, AddTitles the name, and AddCamera ties the Dolly to it. The Dolly then
 * derives the camera's place from the share of the way that the figure has covered. A trigger
 * volume on the road, not a timer, marks where the name is due.
 */
#include "content/startup/EnemyPreview.h"

#include "content/audio/Sounds.h"
#include "content/enemies/EnemyBody.h"
#include "content/ui/Kit.h"
#include "content/ui/Transition.h"
#include "content/world/Sets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/Scene.h"
#include "framework/cameras/CameraShake.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "framework/modules/LinkActivation.h"
#include "game/battle/scenery/QualitySwitches.h"
#include "game/core/Layers.h"
#include "game/core/catalogue/EnemyEntity.h"
#include "game/enemies/EnemyPreviewController.h"
#include "game/startup/PreviewController.h"

namespace Thalor::Content {

using namespace Kit;
using Enemies::Kind;

namespace {

/// The share of its way at which the figure is named. It is still walking when the picture has faded.
constexpr float NamedAt = 0.28f;
constexpr float BarHeight = 56;

/// Metres.
struct Framing {
    // Above the road, not above the figure's feet.
    float EyeHeight;
    float LookHeight;
    // Along the ground, at the start of the walk; the Dolly closes in by a tenth towards its end.
    float Distance;
};

// A kind without a case of its own gets the default framing. Except for the hyena, the look height
// is above the eye, so the camera looks up and the figure seems tall: for the giant, from 1.5 up
// to 3.6.
Framing FramingOf(Kind kind)
{
    switch (kind) {
    case Kind::Hyena: return {0.8f, 0.6f, 4.4f};
    case Kind::Wizard: return {1.2f, 1.7f, 6.6f};
    case Kind::Giant: return {1.5f, 3.6f, 13.5f};
    case Kind::Orc: return {2.2f, 2.7f, 8};
    case Kind::Dragon: return {3.4f, 5, 16};
    default: return {0.9f, 1.15f, 5};
    }
}

/// Backs away down the road before the figure, swinging from its side round to its face.
class Dolly : public Component {
public:
    // Must be set before the first LateUpdate, as must Fill: neither is tested there.
    Ref<Game::PreviewController> Preview;
    Ref<Light> Fill;  ///< The sun stands behind the figure.

protected:
    void LateUpdate() override
    {
        constexpr float FirstAngle = 32;
        constexpr float LastAngle = 6;
        constexpr float RoadEdge = 4;
        constexpr float FillReach = 1.6f;
        // The controller may have no figure yet; until then the camera stays where it is.
        if (!Preview->Figure())
            return;

        Vector3 feet = Preview->Figure()->GetTransform().Position();
        // Takes the road to lie at height 0, so that a figure that bobs or leaps does not shake
        // the camera.
        feet.y = 0;
        // 0 at the start of the walk and 1 at its end. Only z is measured, so the way has to run
        // along that axis.
        const float way = Math::InverseLerp(Preview->StartPoint->Position().z, Preview->EndPoint->Position().z, feet.z);
        const Framing framing = FramingOf(Enemies::KindOf(Preview->Enemy()->Type));
        const Vector3 away = Math::AngleAxis(-Math::Lerp(FirstAngle, LastAngle, way), Axis::Up) * -Axis::Forward;
        // With the default framing, the eye is 5 metres away at the start, 4.75 halfway and 4.5 at
        // the end, while the angle goes from 32 through 19 to 6 degrees.
        Vector3 eye = feet + away * framing.Distance * Math::Lerp(1, 0.9f, way) + Axis::Up * framing.EyeHeight;
        // Keeps the camera from leaving the road on this side. LookAt comes after it, so the
        // figure stays in the middle even when the eye has been moved.
        eye.x = std::min(eye.x, RoadEdge);
        GetTransform().SetPosition(eye);
        GetTransform().LookAt(feet + Axis::Up * framing.LookHeight);
        Fill->Range = framing.Distance * FillReach;
        // Local to the dolly, so the light travels with the camera, a little ahead of it and to
        // one side. Scaled by the distance, it lights a small and a large figure alike: at 5
        // metres it is 1.75 ahead with a range of 8.
        Fill->GetTransform().SetLocalPosition(Vector3(-0.25f, 0.25f, 0.35f) * framing.Distance);
    }
};

void AddCamera(SceneObject& dolly, Game::PreviewController& preview)
{
    auto& follower = dolly.Add<Dolly>();
    follower.Preview = preview;
    follower.Fill = dolly.AddChild("Fill").Add<Light>();
    follower.Fill->Color = Color::Hex(0xFFE2B8);
    follower.Fill->Intensity = 2.2f;

    // The lens is a child of the dolly, which does the following; CameraShake sits on the child,
    // apart from that movement.
    SceneObject& lens = dolly.AddChild("MainCamera");
    lens.Tag = Camera::MainTag;
    lens.Add<Camera>().FieldOfView = 48;
    lens.Add<AudioListener>();
    lens.Add<PostProcessing>().ColorGrading = {
        .Saturation = 0.8f, .Contrast = 1.1f, .Filter = {1.08f, 0.96f, 0.9f}, .Vignette = 0.6f};
    lens.Add<Framework::CameraShake>();
    lens.Add<Game::CheckBloomOnStart>();
}

void AddWalk(SceneObject& stage, Game::PreviewController& preview)
{
    // The set has to contain both markers.
    preview.StartPoint = stage.RequireDescendant("WalkStart").GetTransform();
    preview.EndPoint = stage.RequireDescendant("WalkEnd").GetTransform();
    const Vector3 start = preview.StartPoint->Position();
    const Vector3 end = preview.EndPoint->Position();
    // Must come before the volume is placed, which uses the start point's forward direction.
    preview.StartPoint->LookAt(end);

    // The figure's collider and the volume each reach half a metre towards the other.
    SceneObject& volume = preview.GetObject().AddChild("ShowTrigger");
    // The metre forward makes up for the two half metres. On a way of 10 metres, the centre is at
    // 2.8 + 1 = 3.8 and the near face at 3.3, which the figure's front meets when its feet are at
    // 2.8, the intended 28 percent.
    volume.GetTransform().SetPosition(Math::Lerp(start, end, NamedAt) + preview.StartPoint->Forward() + Axis::Up);
    volume.Add<BoxCollider>().SetTrigger(true);
    auto& trigger = volume.Add<Game::PreviewShowTrigger>();
    // Other colliders that enter the volume are not to bring up the name.
    trigger.Tags = {Game::Tags::Enemy};
    trigger.PC = preview;
}

/// Gives the name, which brings its banner with it.
UiText& AddTitles(SceneObject& screen)
{
    AddCanvas(screen);
    SceneObject& banner = Hidden(Group(screen, "Banner", At::BottomBand(BarHeight, 190)));
    banner.Add<Transition>();
    Picture(banner, "fade_down", At::Fill(), Palette::Night.WithAlpha(0.85f));
    Label(banner, "NewEnemy", At::BottomBand(96, 36), Style::Hud.Sized(26));
    Divider(banner, At::Bottom(0, 8, 460, 16));
    Picture(screen, "white", At::TopBand(0, BarHeight), Color::Black);
    Picture(screen, "white", At::BottomBand(0, BarHeight), Color::Black);

    // Starts 56 + 22 = 78 above the screen's foot, clear of the black bar, and is added after the
    // banner so that it is drawn over it.
    UiText& name = Hidden(Value(screen, At::BottomBand(BarHeight + 22, 80), Style::Banner));
    name.GetObject().Add<Transition>();
    // The controller knows only the name; this link makes the banner follow when the name is
    // activated.
    name.GetObject().Add<Framework::Modules::LinkActivation>().Links = {banner};
    return name;
}

}  // namespace

void BuildEnemyPreview(Scene& scene)
{
    scene.Add("SceneLoadManager").Add<Framework::SceneLoadManager>().ExtraDelay = 0.1f;

    SceneObject& root = scene.Add("Preview");
    root.Add<AudioSource>();
    auto& preview = root.Add<Game::PreviewController>();
    preview.Delay = 0;
    preview.ShowClip = Sound("battle/Preview");
    preview.NameText = AddTitles(scene.Add("Titles"));
    preview.Fading = AddFader(root);
    AddWalk(AddSet(root, "Stage", Daylights::AfterNoon), preview);
    AddCamera(scene.Add("Dolly"), preview);
}

}  // namespace Thalor::Content
