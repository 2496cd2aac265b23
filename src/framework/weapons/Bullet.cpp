/*
 * Runs a pooled bullet's life from reset to death. ForgetLastFlight clears what the previous
 * flight left, PassThrough then adds colliders to ignore, and StartJourney starts the clock and
 * the trail. A contact goes through Strike, which raises the hit and then calls OnDie; an expired
 * lifetime goes to OnDie directly. IsDead makes the first of these ends the one that counts.
 */
#include "framework/weapons/Bullet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/EventManager.h"
#include "framework/core/Utility.h"
#include "framework/managers/CacheLifeTime.h"
#include "framework/managers/CacheManager.h"

namespace Thalor::Framework::Weapons {
namespace {

/// A trail that is carried emits, and lives as long as its bullet.
void SetCarried(SceneObject& trail, bool carried)
{
    if (auto* lifeTime = trail.Get<Managers::CacheLifeTime>())
        lifeTime->SetEnabled(!carried);
    if (auto* particles = trail.Get<ParticleSystem>()) {
        // Particles left from the trail's last use would otherwise reappear on the new bullet.
        if (carried)
            particles->Clear();
        particles->EmissionEnabled = carried;
    }
}

}  // namespace

void Bullet::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Collider = GetObject().Get<Engine::Collider>();
}

void Bullet::Start()
{
    Type |= HitType::Bullet;
}

void Bullet::ForgetLastFlight()
{
    // The first call keeps the template's type and later calls go back to it, so flags added for
    // one flight do not pile up.
    if (!m_TemplateType)
        m_TemplateType = Type | HitType::Bullet;
    Type = *m_TemplateType;
    IsDead = false;
    UserData.reset();
    // An ignored pair outlasts the flight, so a reused bullet would still pass through these
    // colliders.
    for (const Ref<Engine::Collider>& other : m_PassedThrough)
        if (other && m_Collider)
            m_Collider->IgnoreCollision(*other, false);
    m_PassedThrough.clear();
}

void Bullet::PassThrough(const Ref<Engine::Collider>& other)
{
    // A pair that is ignored already is not recorded, so ForgetLastFlight undoes just what was set
    // up here.
    if (!m_Collider || !m_Collider->IsActiveAndEnabled() || !other || !other->IsActiveAndEnabled() ||
        m_Collider->Ignores(*other))
        return;
    m_Collider->IgnoreCollision(*other);
    m_PassedThrough.push_back(other);
}

void Bullet::StartJourney()
{
    if (LifeTime > 0)
        m_LifeTimeTW.Begin(LifeTime, RealTime);
    else
        m_LifeTimeTW.End();
    SetEnabled(true);
    LastCollider = nullptr;
    IsDead = false;
    // A trail still held from before must go first, as AttachTrail overwrites m_Trail.
    ReleaseTrail();
    AttachTrail();
}

void Bullet::AttachTrail()
{
    if (!Trail || !TrailPosition)
        return;
    m_Trail = Managers::CacheManager::Spawn(Trail, TrailPosition->Position(), TrailPosition->Rotation());
    SetCarried(*m_Trail, true);
    m_Trail->SetParent(&TrailPosition->GetObject());
}

void Bullet::ReleaseTrail()
{
    if (SceneObject* trail = std::exchange(m_Trail, nullptr).Get()) {
        trail->SetParent(nullptr);
        SetCarried(*trail, false);
    }
}

void Bullet::Update()
{
    if (!m_LifeTimeTW.IsEnabledAndOver())
        return;
    m_LifeTimeTW.End();
    OnDie(nullptr);
}

bool Bullet::IsCollisionAccepted(const Engine::Collider& other) const
{
    if (IgnoreTriggers && other.IsTrigger())
        return false;
    return !Shooter || other.GetObject().Tag != Shooter->Tag;
}

bool Bullet::IsCollisionAccepted(const Collision& collision) const
{
    return IsCollisionAccepted(*collision.Other);
}

void Bullet::OnCollisionEnter(const Collision& collision)
{
    if (!IsDestroyed() && !IsDead && IsCollisionAccepted(collision))
        Strike(*collision.Other, collision.Point, collision.Normal);
}

void Bullet::OnTriggerEnter(Engine::Collider& other)
{
    // A trigger contact brings no point or normal, so the bullet's position and its reversed
    // direction stand in.
    if (!IsDestroyed() && !IsDead && IsCollisionAccepted(other))
        Strike(other, GetTransform().Position(), -Direction);
}

void Bullet::Strike(Engine::Collider& other, Vector3 point, Vector3 normal)
{
    LastCollider = other;
    if (m_Collider) {
        HitEventArgs args(Shooter, Type, Source, m_Collider);
        args.AffectedCollider = other;
        args.Point = point;
        args.Normal = normal;
        args.UserData = UserData;
        RaiseHit(args);
    }
    // This must follow RaiseHit, because OnDie clears the Shooter and the damage that the hit
    // reports.
    OnDie(&other);
}

void Bullet::RaiseHit(HitEventArgs& args)
{
    const auto* events = args.AffectedCollider->GetObject().Get<EventManager>();
    if (!events)
        return;
    args.Tag = GetObject().Tag;
    args.Damage = Damage();
    args.CauseParticle = CauseParticle;
    events->RaiseHit(this, args);
}

Ref<Template> Bullet::GetExplosion(const Engine::Collider* collider)
{
    // A bullet with a collider explodes only on something it struck; one without also explodes
    // when its age or range runs out.
    if ((!collider && m_Collider) || Explosions.empty())
        return nullptr;
    return Explosions[size_t(Utility::RandomIndex(Explosions.size()))];
}

void Bullet::OnDie(const Engine::Collider* collider)
{
    // The flag is set before anything else, so a Die handler that leads back here does nothing.
    if (std::exchange(IsDead, true))
        return;
    Shooter = nullptr;
    SetDamage(0);
    Target.reset();
    if (m_Rigidbody)
        m_Rigidbody->SetVelocity({});

    if (const Ref<Template> explosion = GetExplosion(collider)) {
        const Transform& place = ExplosionPos ? *ExplosionPos : GetTransform();
        Managers::CacheManager::Spawn(explosion, place.Position() + Direction * ExplosionOffset);
    }
    if (Events())
        Events()->RaiseDie(this);
    // The trail is detached before the bullet goes, or it would go along as its child.
    ReleaseTrail();
    DestroySelf();
}

}  // namespace Thalor::Framework::Weapons
