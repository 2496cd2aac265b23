/*
 * Builds the two enemies that fight from the air, one that shoots orbs and one that breathes fire.
 * Both outer functions read their numbers from the tactics node first and return a lambda that
 * holds copies, so the node need not outlive the call. The lambda dresses a new object and begins
 * with AddFlyer, since later steps look up bones and components that must be there by then.
 */
#include "content/catalogue/Tuning.h"
#include "content/effects/Effects.h"
#include "content/enemies/EnemyAnimations.h"
#include "content/enemies/EnemyArms.h"
#include "content/enemies/EnemyEffects.h"
#include "content/enemies/Fighters.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyDencity.h"
#include "game/enemies/animation/FlyerAnimatorManagers.h"
#include "game/enemies/effects/DragonBreath.h"
#include "game/enemies/effects/EnemyDamageTrigger.h"
#include "game/enemies/kinds/DragonController.h"
#include "game/enemies/kinds/OrcController.h"
#include "game/paths/AIFlying.h"

namespace Thalor::Content::Enemies {
namespace {

using namespace Game;

template <class Controller, class AnimatorManager>
Controller& AddFlyer(SceneObject& root, EnemyType type)
{
    AddFigure(root, type, AnimationsOf(type));
    AddFlesh(root, type);
    root.Add<AnimatorManager>();

    auto& controller = root.Add<Controller>();
    controller.EnemyType = type;
    controller.FireTarget = root.RequireDescendant("Hips").GetTransform();
    return controller;
}

void AddFireBreath(SceneObject& root, const DragonController& dragon)
{
    // A point in the dragon's own space, below and ahead of it. With FlyHeight 18 and
    // AttackDistance 24 it is (0, -17, 24), which lies one metre above the ground when the dragon
    // hovers at its height.
    const Vector3 post{0, 1 - dragon.FlyHeight, dragon.AttackDistance};
    EnemyDamageTrigger& heat = AddDamageVolume(root, {}, post, 3, Framework::HitType::Hit2);
    heat.DisableOnFirstDamage = false;
    heat.Interval = 0.6f;

    ParticleSystem& flames = Effects::AddFire(root.RequireDescendant("Mouth"), 1);
    Effects::OnDemand(Effects::Steady(flames, 70));
    flames.Shape = {.Radius = 0.2f, .Angle = 4};
    // Speed times lifetime gives the reach of a flame: from 30 x 0.65 = 19.5 to 36 x 0.8 = 28.8
    // metres. Change one without the other and the flames no longer match the volume that hurts.
    flames.StartSpeed = {30, 36};
    flames.StartLifetime = {0.65f, 0.8f};
    flames.StartSize = {3.2f, 4.4f};
    flames.SizeOverLifetime = {{0, 0.2f, 0, 2}, {1, 1}};
    flames.ColorOverLifetime = {{0, Color::White}, {0.7f, Color::Hex(0xFFB070)}, {1, Color::Hex(0xC04010, 0)}};
    root.Add<DragonBreath>().Flames = flames;
}

/// It has no death of its own: it reels, and trails smoke as it gets away.
void AddDeathThroes(SceneObject& root)
{
    ParticleSystem& smoke = Effects::AddSmoke(root.RequireDescendant("Chest"), 3);
    Effects::OnDemand(Effects::Steady(smoke, 14)).StartLifetime = 2;
    // The handler holds the root and the smoke by reference, so it must not outlive either of
    // them.
    root.Require<Framework::EventManager>().Die.Add(&smoke, [&root, &smoke] {
        root.Require<Animator>().CrossFade("Stricken", 0.1f);
        smoke.Play();
    });
}

}  // namespace

ObjectBuilder Orc(EnemyType type, const DataNode& tactics)
{
    const float attackInterval = Tuning::Positive(tactics["attack_interval"]);
    const float flySpeed = Tuning::Positive(tactics["fly_speed"]);
    const float reposition = tactics["reposition"].AsFloat();
    return [=](SceneObject& root) {
        auto& orc = AddFlyer<OrcController, OrcAnimatorManager>(root, type);
        orc.AttackInterval = attackInterval;
        orc.FlySpeed = flySpeed;
        orc.RepositionFactor = reposition;
        orc.AttackDistance = 13;
        orc.Height = 6;  // Low enough for the gates.
        // The curve starts and ends at -0.5, so its swing of 1.2 seconds can repeat without a
        // jump.
        orc.FlyHeight = {{0, -0.5f}, {0.6f, 0.5f}, {1.2f, -0.5f}};
        orc.Weapon = AddOrbCaster(root, Fireball(), 16, "enemies/FireballShot");
        orc.Explosions = {OrcCrash()};
        root.Add<Rigidbody>().SetKinematic(true);
        AddBlastTarget(root, 1.2f, -0.2f, 2.4f);
    };
}

ObjectBuilder Dragon(EnemyType type, const DataNode& tactics)
{
    const Vector2 circling = tactics["circling"].AsVector2();
    const float hover = Tuning::Positive(tactics["hover"]);
    const float breakDamage = Tuning::Positive(tactics["break_damage"]);
    const int escort = Tuning::AtLeast(1, tactics["escort"]);
    return [=](SceneObject& root) {
        auto& dragon = AddFlyer<DragonController, DragonAnimatorManager>(root, type);
        dragon.MinFlyDuration = circling.x;
        dragon.MaxFlyDuration = circling.y;
        dragon.AttackWait = hover;
        dragon.AttackCancelDamage = breakDamage;
        // From here the breath's slope in the animation meets the post.
        dragon.FlyHeight = 18;
        dragon.AttackDistance = 24;
        root.Add<AIFlying>().RotationSmoothing = 3;
        root.Add<EnemyDencity>().Dencity = float(escort);
        // Must follow the two settings above, because the place of the heat is worked out from
        // them once, here, and does not follow later changes.
        AddFireBreath(root, dragon);
        AddDeathThroes(root);
        AddBlastTarget(root, 3, -3, 3);
    };
}

}  // namespace Thalor::Content::Enemies
