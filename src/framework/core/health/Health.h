#pragma once

#include "engine/scene/Template.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/EventManager.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {

struct DamageModifier;

struct HealthChangeEventArgs {
    float DeltaHealth = 0;  ///< Old less new: damage is positive.
};

/// Hit points. A hit on the object's EventManager passes invincibility, the damage factor and the armour; at zero the
/// object dies, at once or after a delay. It comes back to life through its pool or through Restore.
/// The component is enabled only while it regenerates or waits to die.
class Health : public DynamicBehaviour {
public:
    std::vector<Ref<Template>> Decals;
    std::vector<Ref<Template>> HitParticles;
    std::shared_ptr<const DamageModifier> Modifier;
    float DecalOffset = 0.1f;  ///< Metres along the hit's normal.
    bool InverseHit = false;   ///< Hit particles face against the normal.

    float MaxHealth = 100;
    float InitialHealth = 100;
    float RegenerateSpeed = 0;  ///< Per second, from the first damaging hit on. A negative one drains, with no delay.
    float RegenerateDelay = 3;  ///< Seconds of game time after the last damaging hit.
    bool Invincible = false;    ///< Hits are recorded, but do no damage and show nothing.
    float DieDelay = 0;         ///< Seconds of game time between reaching zero and dying.
    float Armor = 0;            ///< Absorbs damage first. The hit that breaks it leaves it below zero.

    Event<Health&, const HealthChangeEventArgs&> HealthChange;

    float CurrentHealth() const { return m_CurrentHealth; }
    bool IsDead() const { return m_IsDead; }
    /// Game time; 0 while alive.
    double DeadTime() const { return m_DeadTime; }
    /// A copy of the last hit taken while alive.
    const HitEventArgs& LastHit() const { return m_LastHit; }

    /// Brings it back to life with this share of InitialHealth. The armour stays as it is.
    void Restore(float percent = 1);

protected:
    void OnCreate() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Update() override;

    virtual void OnHealthChange(float deltaHealth);
    virtual void Events_Die(Object* sender);
    virtual void Events_Cached(Object* sender, const CacheEventArgs& args);
    virtual void Events_Hit(Object* sender, HitEventArgs& args);
    /// An index into HitParticles or Decals; any other number spawns nothing. The base draws one at random.
    virtual int SelectHitParticleToSpawn(const HitEventArgs& args);
    virtual int SelectDecaleToSpawn(const HitEventArgs& args);
    /// Raises Die, unless the object is dead already.
    virtual void OnDie();
    virtual void Regenerate();

private:
    void SetCurrentHealth(float value);
    void BeginDying();
    void ResetParameters();
    bool CanRegenerate() const;
    void TakeDamage(const HitEventArgs& args);
    void SpawnHitParticle(const HitEventArgs& args);
    void SpawnDecal(const HitEventArgs& args);

    TimeWatch m_RegenerateDelayTW;
    TimeWatch m_DieDelayTW;
    HitEventArgs m_LastHit;
    double m_DeadTime = 0;
    float m_CurrentHealth = 0;
    bool m_IsDead = false;
};

}  // namespace Thalor::Framework
