/*
 * Notes where the bullet is enabled, and on the Cached event, in slow motion, casts a ray along
 * its flight to raise a hit on the enemy it meets.
 */
#include "game/enemies/effects/LastEnemyBullet.h"

#include "engine/physics/Physics.h"
#include "framework/core/EventManager.h"
#include "framework/core/math/MathHelper.h"
#include "game/core/Layers.h"

namespace Thalor::Game {

using namespace Framework;

void LastEnemyBullet::OnEnable()
{
    StaticBehaviour::OnEnable();
    m_Origin = GetTransform().Position();
}

void LastEnemyBullet::HookEvents()
{
    StaticBehaviour::HookEvents();
    if (Events())
        Events()->Cached.Add(this, &LastEnemyBullet::Events_Cached);
}

void LastEnemyBullet::UnhookEvents()
{
    StaticBehaviour::UnhookEvents();
    if (Events())
        Events()->Cached.Remove(this, &LastEnemyBullet::Events_Cached);
}

void LastEnemyBullet::Events_Cached()
{
    constexpr float SlowTimeScale = 0.9f;
    constexpr float Overshoot = 5;

    // At a time scale of 0.9 or more nothing is shown again.
    if (Time::Scale() >= SlowTimeScale)
        return;
    Vector3 direction = GetTransform().Position() - m_Origin;
    const float flown = MathHelper::NormalizeAndMagnitude(direction);
    // The ray goes past the bullet's last place, so that one that ended just short of the collider
    // still finds it: after 20 of flight it is 25 long.
    const auto hit = Physics::Raycast({m_Origin, direction}, flown + Overshoot, Layers::AllEnemyCollider);
    const auto* events = hit ? hit->Collider->GetObject().Get<EventManager>() : nullptr;
    if (!events)
        return;
    RaycastHitEventArgs args(GetObject(), HitType::Bullet | HitType::Raycast, HitSource::Player, nullptr);
    args.SetRaycastHit(*hit);
    args.Tag = GetObject().Tag;
    args.CauseParticle = true;
    events->RaiseHit(this, args);
}

}  // namespace Thalor::Game
