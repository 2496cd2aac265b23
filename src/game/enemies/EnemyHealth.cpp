/*
 * Runs an enemy's damage and death on top of the general Health. Hits first show a text and then
 * go to the base class. Death takes one of two ways, a whole corpse or Dismember(), and each calls
 * Health::OnDie() once, so the kill counts the same. The violence setting is read afresh at each
 * decision, so a change applies from the next hit.
 */
#include "game/enemies/EnemyHealth.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/core/Utility.h"
#include "framework/core/math/MathHelper.h"
#include "framework/managers/CacheManager.h"
#include "game/battle/hud/PlayerText.h"
#include "game/battle/player/CloseKillCamera.h"
#include "game/core/GlobalSettings.h"
#include "game/core/Layers.h"
#include "game/core/catalogue/EnemyEntity.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyParts.h"
#include "game/enemies/effects/Blood.h"

namespace Thalor::Game {
namespace {

bool IsViolenceOn()
{
    return GlobalSettings::MyInstance()->Violence();
}

}  // namespace

using namespace Framework;

void EnemyHealth::OnCreate()
{
    m_Enemy = GetObject().Require<EnemyController>();
    // Set before the base class runs, so that it starts from the catalogue's value and not the
    // component's own.
    MaxHealth = InitialHealth = m_Enemy->Record().Health;
    Health::OnCreate();
}

void EnemyHealth::Events_Hit(Object* sender, HitEventArgs& args)
{
    // Asked before the base class applies the hit, so the killing shot still shows its text, while
    // shots at the corpse show none.
    if (!IsDead()) {
        if (args.Bone == HitBone::Head && args.IsTypeOf(HitType::Bullet))
            PlayerText::HeadShot();
        else
            PlayerText::EnemyDamaged();
    }
    Health::Events_Hit(sender, args);
}

int EnemyHealth::SelectHitParticleToSpawn(const HitEventArgs&)
{
    // Index 0 is the bloodless effect. The inner max keeps the upper bound from falling below the
    // lower one when the list is empty.
    return IsViolenceOn() ? Random::Range(1, std::max(1, int(HitParticles.size()))) : 0;
}

void EnemyHealth::OnDie()
{
    // Started before the ways part, so it covers both; after Dismember() the body is destroyed
    // anyway.
    StartTask(DisableColliders());
    if (IsTornApart())
        return Dismember();
    if (auto* blood = GetObject().Get<GroundBloodSpawner>(); blood && IsViolenceOn())
        blood->Spawn();
    Health::OnDie();
}

bool EnemyHealth::IsTornApart() const
{
    // The test for Bloodings also protects Dismember(), which draws a random index and needs at
    // least one entry.
    return IsViolenceOn() && ExplodeEnable && !Bloodings.empty() &&
           LastHit().IsTypeOf(HitType::Bullet | HitType::Explosion);
}

void EnemyHealth::Dismember()
{
    const Transform& body = GetTransform();
    // An entry may be null, and then no blood is spawned. Otherwise it appears at the point of the
    // hit, turned level towards the origin.
    if (const Ref<Template>& blood = Bloodings[size_t(Utility::RandomIndex(Bloodings.size()))]) {
        const Vector3 towardsPost = MathHelper::HorizontalDirection(body.Position(), {});
        Managers::CacheManager::Spawn(blood, LastHit().Point, Math::LookRotation(towardsPost));
    }
    if (const Template* parts = m_Enemy->Record().GetPartsPrefab()) {
        SceneObject& pieces = parts->Instantiate(body.Position(), body.Rotation());
        // The pieces copy the pose of the body's bones, so this has to happen while the body still
        // exists. A type without a parts template just disappears.
        pieces.Require<EnemyParts>().Explode(LastHit(), GetObject().GetAllInChildren<BodyPart>());
    }
    // The kill is announced and paid like any other before the body goes.
    Health::OnDie();
    DestroySelf();
}

/// Lets shots and blasts pass through the corpse.
Coroutine EnemyHealth::DisableColliders()
{
    co_await WaitSeconds(0.2f);
    // Looks again every half second, so the corpse can be hit until the close kill camera is done,
    // and up to half a second longer.
    while (CloseKillCamera::IsMotionEnable())
        co_await WaitSeconds(0.5f);

    for (const Collider* collider : GetObject().GetAllInChildren<Collider>()) {
        SceneObject& object = collider->GetObject();
        // The colliders stay on; only layer and tag change, so whatever picks enemies by either no
        // longer finds the corpse. The two are tested separately, as an object may carry just one
        // of them.
        if (MaskOf(object.Layer()) & Layers::AllEnemyCollider)
            object.SetLayer(Layers::Indices::Default);
        if (object.Tag == Tags::Enemy)
            object.Tag = Tags::Collision;
    }
}

}  // namespace Thalor::Game
