#include "content/battle/PlayerRig.h"

#include "content/audio/Levels.h"
#include "content/audio/Sounds.h"
#include "content/catalogue/Tuning.h"
#include "content/hud/Hud.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/audio/PlayerSound.h"
#include "game/battle/player/GunReach.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerHealth.h"
#include "game/core/Layers.h"

namespace Thalor::Content {

using namespace Game;

namespace {

constexpr float BodyRadius = 1.1f;  ///< It takes in the gun and whoever stands behind it, whichever way they face.
constexpr float BodyHeight = 3;
constexpr Vector3 Heart{0, 1.5f, 0};
constexpr Vector3 StaticViewLift{0, 0.25f, -0.5f};  ///< From the eye, so that the whole swinging gun stays in sight.
constexpr Vector3 Fall{0.3f, -0.9f, -0.5f};

Transform& RigNode(SceneObject& weapon, std::string_view name)
{
    return weapon.RequireDescendant(name).GetTransform();
}

void AddBody(SceneObject& weapon, Player& player)
{
    weapon.Tag = Tags::Player;
    weapon.SetLayer(Layers::Indices::PlayerCollider);
    weapon.Add<Framework::EventManager>();
    weapon.Add<PlayerHealth>();

    auto& body = weapon.Add<CapsuleCollider>();
    body.SetShape(BodyRadius, BodyHeight);
    body.SetCenter(Axis::Up * (BodyHeight / 2));

    player.FireTarget = weapon.AddChild("FireTarget").GetTransform();
    player.FireTarget->SetLocalPosition(Heart);
}

void AddVoice(SceneObject& weapon)
{
    weapon.Add<AudioSource>().Volume = Levels::Battle;
    auto& voice = weapon.Add<PlayerSound>();
    voice.SmallPains = Sounds("voices/PlayerSmallPain");
    voice.MediumPains = Sounds("voices/PlayerMediumPain");
    voice.BigPains = Sounds("voices/PlayerBigPain");
    voice.Deads = Sounds("voices/PlayerDead");
    weapon.Add<PlayerSoundEvents>();
}

void AddControls(SceneObject& weapon, Player& player)
{
    const DataNode controls = Tuning::Load("battle")["controls"];
    const Vector2 pitch = controls["gun_pitch"].AsVector2();
    const float yaw = Tuning::Positive(controls["gun_yaw"]);

    player.AroundHandle = RigNode(weapon, "Yaw");
    player.LookHandle = RigNode(weapon, "Pitch");
    player.RotationFactor = Tuning::Positive(controls["degrees_per_pixel"]);
    player.FpsRotationFactor = 1;
    player.MinRotation = {pitch.x, -yaw};
    player.MaxRotation = {pitch.y, yaw};

    auto& rotator = weapon.Add<PlayerRotator>();
    rotator.Pivot = RigNode(weapon, "Pivot");
    rotator.Speed = Tuning::Positive(controls["post_degrees_per_second"]);
    rotator.Smoothing = Tuning::Positive(controls["post_smoothing"]);
}

void AddViews(SceneObject& weapon, Player& player)
{
    const Transform& eye = RigNode(weapon, "Eye");
    player.CameraOffset = eye.LocalPosition();
    player.CameraAimOffset = RigNode(weapon, "AimEye").LocalPosition();
    player.PivotOffset = RigNode(weapon, "Pivot").InverseTransformPoint(eye.Position()) + StaticViewLift;
    player.ArmsPos = RigNode(weapon, "Arms");
    player.DeadOffset = Fall;

    player.DefaultMode = weapon.Add<CameraMode>();
    player.AimMode = weapon.Add<CameraMode>([](CameraMode& mode) { mode.AimMode = true; });
}

}  // namespace

Player& AddPlayerRig(SceneObject& weapon)
{
    auto& player = weapon.Add<Player>();
    AddBody(weapon, player);
    AddVoice(weapon);
    AddControls(weapon, player);
    AddViews(weapon, player);
    AddSightOverlay(player);
    weapon.Add<GunReach>();
    return player;
}

}  // namespace Thalor::Content
