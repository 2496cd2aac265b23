#pragma once

#include "engine/scene/Template.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/HitEventArgs.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Weapons {

/// A pooled shot that its Rigidbody moves. It hits the first thing it touches, may leave an explosion, raises Die and
/// goes back to its pool.
class Bullet : public DynamicBehaviour {
public:
    // Set by the template.

    std::vector<Ref<Template>> Explosions;  ///< One of them is left behind.
    Ref<Transform> ExplosionPos;            ///< Where; without it, at the bullet.
    float ExplosionOffset = 0;              ///< Metres along Direction.
    HitType Type = HitType::Bullet;         ///< The weapon adds its projectile's flags for one flight.
    float LifeTime = 1.5f;                  ///< Seconds; 0 or less for no limit.
    bool RealTime = false;
    bool IgnoreTriggers = true;
    bool CauseParticle = true;
    Ref<Template> Trail;  ///< Carried at TrailPosition during the flight, and left to fade by its CacheLifeTime.
    Ref<Transform> TrailPosition;

    // Set for each flight.

    Ref<SceneObject> Shooter;  ///< The bullet passes through whatever has this object's tag.
    HitSource Source = HitSource::None;
    Vector3 Direction{};
    float Speed = 0;
    float Range = 0;
    std::optional<Vector3> Target;
    std::any UserData;  ///< Handed on with a hit.
    Ref<Engine::Collider> LastCollider;
    bool IsDead = false;

    /// Its own; may be empty.
    const Ref<Engine::Collider>& Collider() const { return m_Collider; }

    virtual float Damage() const { return m_Damage; }
    virtual void SetDamage(float damage) { m_Damage = damage; }

    /// Makes a pooled copy as good as a new one. The weapon calls it before it sets anything.
    virtual void ForgetLastFlight();
    /// For this flight only. Does nothing unless both colliders are on.
    void PassThrough(const Ref<Engine::Collider>& other);
    /// Called once everything is set, before the object is activated.
    virtual void StartJourney();

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void GetReferences() override;
    void Start() override;
    void Update() override;

    virtual bool IsCollisionAccepted(const Engine::Collider& other) const;
    virtual bool IsCollisionAccepted(const Collision& collision) const;

    /// `collider` is what it died on, or null when it died of age or range.
    virtual Ref<Template> GetExplosion(const Engine::Collider* collider);
    /// Does nothing while it is dead.
    virtual void OnDie(const Engine::Collider* collider);

    /// Fills in the bullet's part of a hit, and raises it on the struck object if that has an EventManager.
    void RaiseHit(HitEventArgs& args);

private:
    void Strike(Engine::Collider& other, Vector3 point, Vector3 normal);
    void AttachTrail();
    void ReleaseTrail();

    float m_Damage = 0;
    std::optional<HitType> m_TemplateType;
    TimeWatch m_LifeTimeTW;
    Ref<Engine::Collider> m_Collider;
    std::vector<Ref<Engine::Collider>> m_PassedThrough;
    Ref<SceneObject> m_Trail;
};

}  // namespace Thalor::Framework::Weapons
