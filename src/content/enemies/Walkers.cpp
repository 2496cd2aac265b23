/*
 * Builds the enemies that cross the ground, from the soldier to the giant. What they share is read
 * into a Gait, and for the shooters also an Approach, as the outer function runs; the returned
 * lambda keeps copies and uses them for each object it dresses. AddWalker comes first in each
 * lambda, because it sets up the figure, the agent and the controller that the later steps look up
 * or change. Reach, ragdoll, levitation and the like are then added to suit the kind.
 */
#include "content/catalogue/Tuning.h"
#include "content/effects/Effects.h"
#include "content/enemies/EnemyAnimations.h"
#include "content/enemies/EnemyArms.h"
#include "content/enemies/EnemyEffects.h"
#include "content/enemies/Fighters.h"
#include "content/enemies/Figures.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/battle/player/CloseKill.h"
#include "game/battle/weapons/EnemyBulletHit.h"
#include "game/enemies/EnemyDencity.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/animation/WalkerEnemyAnimatorManager.h"
#include "game/enemies/effects/BoneOffset.h"
#include "game/enemies/effects/EnemyDamageTrigger.h"
#include "game/enemies/effects/StandClearOfGun.h"
#include "game/enemies/effects/WizardFly.h"
#include "game/enemies/kinds/ArcherController.h"
#include "game/enemies/kinds/GiantController.h"
#include "game/enemies/kinds/HyenaController.h"
#include "game/enemies/kinds/SoldierController.h"
#include "game/enemies/kinds/WizardController.h"
#include "game/paths/AIWalker.h"
#include "game/switches/Delays.h"

namespace Thalor::Content::Enemies {
namespace {

using namespace Game;
using Framework::HitType;

/// What every walker reads from its tactics.
struct Gait {
    Gait(EnemyType type, const DataNode& tactics)
        : Type(type), AttackInterval(Tuning::Positive(tactics["attack_interval"])),
          Pace(Tuning::Positive(tactics["pace"])), StopDistance(Tuning::Positive(tactics["stop_distance"]))
    {}

    EnemyType Type;
    float AttackInterval;
    // A factor on the ground speed of the Move clip. It goes to AnimationsOf as well as to the
    // agent, so that the steps and the speed change together.
    float Pace;
    // Metres, used for three things that have to agree: where the walk ends, how far a blow
    // reaches, and the gap that StandClearOfGun is given.
    float StopDistance;
};

/// And what those that shoot read besides.
struct Approach {
    explicit Approach(const DataNode& tactics)
        : FirstShot(Tuning::Positive(tactics["first_shot"])), Step(Tuning::Positive(tactics["step"]))
    {}

    void ApplyTo(RangedEnemyController& shooter) const
    {
        shooter.StartFireDistance = FirstShot;
        shooter.FireStepDistance = Step;
    }

    float FirstShot;
    float Step;
};

/// It starts and stops within the cross-fades of its gait, so that its feet do not slide.
void AddLegs(SceneObject& root, const Gait& gait, float radius)
{
    auto& agent = root.Add<NavMeshAgent>();
    // A clip that covers 1.5 metres a second with a pace of 1.2 gives 1.8.
    agent.Speed = ModelOf(gait.Type)->Clip("Move")->GroundSpeed * gait.Pace;
    agent.Radius = radius;
    agent.StoppingDistance = 0.3f;

    auto& walker = root.Add<AIWalker>();
    walker.Straightness = 0.7f;
    walker.PointDistance = 2.5f;
    // Six times the speed per second means full speed after 1/6 of a second, and the factor of
    // eight below means a halt within 1/8, however fast the body is.
    walker.StartAcceleration = agent.Speed * 6;
    walker.StopAcceleration = agent.Speed * 8;
}

// The figure has to come before the controller, whose FireTarget is a bone of it. Callers get the
// controller back and fetch the other parts, such as the agent or the animator manager, from the
// root.
template <class Controller, class AnimatorManager>
Controller& AddWalker(SceneObject& root, const Gait& gait, float radius)
{
    AddFigure(root, gait.Type, AnimationsOf(gait.Type, gait.Pace));
    AddFlesh(root, gait.Type);
    AddLegs(root, gait, radius);
    root.Add<AnimatorManager>();
    root.Add<EnemyBulletHit>().HitTypes = FlinchClips;

    auto& controller = root.Add<Controller>();
    controller.EnemyType = gait.Type;
    controller.FireTarget = root.RequireDescendant("Chest").GetTransform();
    controller.AttackInterval = gait.AttackInterval;
    controller.TargetStopDistance = gait.StopDistance;
    controller.DeadTypes = DeathClips;
    root.Add<CloseKill>().FindTarget();
    return controller;
}

/// A blow reaches the post from wherever the walk has stopped, which is as far out as the held weapon needs.
void AddReach(SceneObject& root, const Gait& gait, HitType force)
{
    constexpr Vector3 Waist{0, 1, 0};
    constexpr float Thickness = 1;
    // The volume lies level at waist height. A StopDistance of 2 makes it run from one metre above
    // the feet to the same height two metres ahead, with a thickness of 1.
    EnemyDamageTrigger& blow =
        AddDamageVolume(root, Waist, Waist + Axis::Forward * gait.StopDistance, Thickness, force);
    auto& clear = root.Add<StandClearOfGun>();
    clear.Gap = gait.StopDistance;
    // Needs AddDamageVolume to put its capsule on the same object as the trigger. The gap and the
    // thickness repeat what the volume was made with, so change them together.
    clear.Blow = blow.GetObject().Require<CapsuleCollider>();
    clear.BlowRadius = Thickness;
}

/// Blasts find only the trunk, so that one on the ground lifts the body that it kills.
void MakeThrowable(SceneObject& root, EnemyType type, float trunkBottom, float trunkTop)
{
    AddRagdoll(root, type);
    AddBlastTarget(root, 0.3f, trunkBottom, trunkTop);
}

void AddLevitation(SceneObject& wizard)
{
    auto& fly = wizard.Add<WizardFly>();
    // Height and bobbing are the ones the preview uses, so that the two forms float alike.
    fly.Bone = wizard.RequireDescendant("Hips").GetTransform();
    fly.Curve = WizardBobbing();
    fly.Speed = 1;
    fly.BaseOffset = WizardHoverHeight;
    fly.DownOffset = 4;
}

/// Sparkles round the staff during a cast, and for a moment after.
SceneObject& AddStaffSparkle(SceneObject& wizard)
{
    SceneObject& sparkle = wizard.RequireDescendant("Muzzle").AddChild("Sparkle");
    // Starts inactive, so that nothing glitters at the staff before the first cast.
    sparkle.SetActive(false);
    sparkle.Add<DelayDisable>().Delay = 0.25f;
    Effects::Steady(Effects::AddTwinkles(sparkle, 0.35f, 0, MagicTint), 25);
    return sparkle;
}

}  // namespace

ObjectBuilder Soldier(EnemyType type, const DataNode& tactics)
{
    // The Gait is made here, while Soldier runs, and not when an object is built. Only the gait is
    // captured, which is why the type is taken from it below.
    return [gait = Gait(type, tactics)](SceneObject& root) {
        AddWalker<SoldierController, SoldierAnimatorManager>(root, gait, 0.5f);
        AddReach(root, gait, HitType::Hit1);
        MakeThrowable(root, gait.Type, 1, 2);
    };
}

ObjectBuilder Archer(EnemyType type, const DataNode& tactics)
{
    const float reposition = tactics["reposition"].AsFloat();
    return [=, gait = Gait(type, tactics), approach = Approach(tactics)](SceneObject& root) {
        auto& archer = AddWalker<ArcherController, ArcherAnimatorManager>(root, gait, 0.5f);
        approach.ApplyTo(archer);
        archer.RepositionChance = reposition;
        archer.Bow = AddBow(root);

        auto& aim = root.Add<BoneOffset>();
        aim.Bone = root.RequireDescendant("Spine").GetTransform();
        // Tilts the spine by the angle at which the bow throws, so that the body points along the
        // shot: an angle of 20 gives (-20, 0, 0). It needs the bow set above, with at least one
        // projectile in its list.
        aim.Offset = {-archer.Bow->Projectiles.front().CurveParams.ThrowAngle, 0, 0};
        MakeThrowable(root, type, 1, 2);
    };
}

ObjectBuilder Wizard(EnemyType type, const DataNode& tactics)
{
    const float sink = tactics["sink"].AsFloat();
    return [=, gait = Gait(type, tactics), approach = Approach(tactics)](SceneObject& root) {
        auto& wizard = AddWalker<WizardController, WizardAnimatorManager>(root, gait, 0.5f);
        approach.ApplyTo(wizard);
        wizard.DownChance = sink;
        wizard.Magic = AddOrbCaster(root, MagicBolt(), 20, "enemies/MagicShot");
        wizard.BulletPreview = MagicCharge();
        wizard.BulletPreviewObject = AddStaffSparkle(root);
        wizard.BulletLigh = MagicFlash();
        // Archer3 may be built as a wizard too, and gets fire type 1; other types get 2.
        root.Require<WizardAnimatorManager>().FireType = type == EnemyType::Archer3 ? 1 : 2;
        AddLevitation(root);
        MakeThrowable(root, type, 1, 2.4f);
    };
}

ObjectBuilder Hyena(EnemyType type, const DataNode& tactics)
{
    const bool dodges = tactics["dodges"].AsBool();
    return [=, gait = Gait(type, tactics)](SceneObject& root) {
        AddWalker<HyenaController, HyenaAnimatorManager>(root, gait, 0.6f).CanDodge = dodges;
        root.Require<NavMeshAgent>().AngularSpeed = 420;
        AddReach(root, gait, HitType::Hit1);
        MakeThrowable(root, type, 0.7f, 1.4f);
    };
}

ObjectBuilder Giant(EnemyType type, const DataNode& tactics)
{
    const float rageEvery = Tuning::Positive(tactics["rage_every"]);
    const int escort = Tuning::AtLeast(1, tactics["escort"]);
    return [=, gait = Gait(type, tactics)](SceneObject& root) {
        auto& giant = AddWalker<GiantController, GiantAnimatorManager>(root, gait, 1.4f);
        // Goes with the plain blast target below: unlike the other walkers, the giant gets no
        // ragdoll, so there is nothing to throw.
        giant.ThrowByExplosion = false;
        giant.AngryHealthPercent = rageEvery;
        // Taken from the agent after AddLegs has set it, so it includes the pace. The run uses the
        // speed of its own clip, and the pace from the tactics does not touch it.
        giant.WalkSpeed = root.Require<NavMeshAgent>().Speed;
        giant.RunSpeed = ModelOf(type)->Clip("Run")->GroundSpeed;
        giant.RotationSpeed = 2.5f;
        root.Require<NavMeshAgent>().AngularSpeed = 110;
        root.Require<CloseKill>().Distance = 12;
        root.Add<EnemyDencity>().Dencity = float(escort);
        // Requires the EnemyFootStep to be on the root already, so it cannot move ahead of
        // AddWalker.
        MakeGroundShake(root);
        AddReach(root, gait, HitType::Hit2);
        AddBlastTarget(root, 1.2f, 0, 5.5f);
    };
}

}  // namespace Thalor::Content::Enemies
