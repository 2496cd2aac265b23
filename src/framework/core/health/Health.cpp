/*
 * Turns hits raised on the object's EventManager into lost health, effects and death. After
 * creation every change of health goes through SetCurrentHealth, which clamps it, tells the
 * listeners and then starts dying or decides whether Update is needed. OnDie raises Die on the
 * hub, and Events_Die settles the dead state, also for a Die raised by other code. Restore undoes
 * all this.
 */
#include "framework/core/health/Health.h"

#include "engine/physics/Collider.h"
#include "framework/core/Global.h"
#include "framework/core/Utility.h"
#include "framework/core/health/DamageModifier.h"
#include "framework/managers/CacheManager.h"

namespace Thalor::Framework {
namespace {

Ref<Template> TemplateAt(const std::vector<Ref<Template>>& templates, int index)
{
    // An index outside the list becomes an empty Ref, which both spawners skip.
    return index >= 0 && index < std::ssize(templates) ? templates[index] : Ref<Template>();
}

}  // namespace

void Health::Restore(float percent)
{
    // A percent of 0.5 with an InitialHealth of 80 gives 40. Listeners are told before the reset,
    // so they still see the old IsDead. The reset also calls off a death that is waiting for its
    // delay.
    SetCurrentHealth(InitialHealth * percent);
    ResetParameters();
}

void Health::OnCreate()
{
    DynamicBehaviour::OnCreate();
    // The maximum is raised to at least 0 first, because the clamp below uses it as its upper
    // bound.
    MaxHealth = std::max(MaxHealth, 0.0f);
    InitialHealth = Math::Clamp(InitialHealth, 0, MaxHealth);
    // Set directly, so creation raises no HealthChange.
    m_CurrentHealth = InitialHealth;
    ResetParameters();
    SetEnabled(CanRegenerate());
}

void Health::HookEvents()
{
    DynamicBehaviour::HookEvents();
    if (!Events())
        return;
    Events()->Hit.Add(this, &Health::Events_Hit);
    Events()->Cached.Add(this, &Health::Events_Cached);
    Events()->Die.Add(this, &Health::Events_Die);
}

void Health::UnhookEvents()
{
    DynamicBehaviour::UnhookEvents();
    if (!Events())
        return;
    Events()->Hit.Remove(this, &Health::Events_Hit);
    Events()->Cached.Remove(this, &Health::Events_Cached);
    Events()->Die.Remove(this, &Health::Events_Die);
}

void Health::Update()
{
    if (Global::IsGamePaused)
        return;
    // Regeneration rests while death is pending; otherwise it could lift the health above zero
    // before the delay is over.
    if (!m_DieDelayTW.IsEnabled()) {
        Regenerate();
    } else if (m_DieDelayTW.IsOver()) {
        m_DieDelayTW.End();
        OnDie();
    }
}

void Health::OnHealthChange(float deltaHealth)
{
    HealthChange.Raise(*this, {deltaHealth});
}

void Health::Events_Die(Object*)
{
    // An earlier handler of this very death may have returned the object to its pool, where it must wait alive.
    if (Managers::CacheManager::IsCached(GetObject()))
        return;
    // Must precede SetCurrentHealth(0), which would otherwise begin another death on reaching
    // zero.
    m_IsDead = true;
    m_DeadTime = Time::Now();
    m_DieDelayTW.End();
    SetEnabled(false);
    SetCurrentHealth(0);
}

void Health::Events_Cached(Object*, const CacheEventArgs&)
{
    Restore();
}

void Health::Events_Hit(Object*, HitEventArgs& args)
{
    // A body that is dead or at zero takes no more damage, yet still shows particles and decals.
    if (!m_IsDead && m_CurrentHealth > 0) {
        m_LastHit.Copy(args);
        // Written as a negation so that a NaN damage is turned away too.
        if (Invincible || !(args.Damage > 0))
            return;
        TakeDamage(args);
        // Each damaging hit restarts the delay, even one that the armour absorbs whole.
        m_RegenerateDelayTW.Begin(RegenerateDelay);
    }
    if (args.CauseParticle) {
        SpawnHitParticle(args);
        SpawnDecal(args);
    }
}

int Health::SelectHitParticleToSpawn(const HitEventArgs&)
{
    return Utility::RandomIndex(HitParticles.size());
}

int Health::SelectDecaleToSpawn(const HitEventArgs&)
{
    return Utility::RandomIndex(Decals.size());
}

void Health::OnDie()
{
    // Marks the death before raising it, so a repeated or nested call raises nothing.
    if (std::exchange(m_IsDead, true))
        return;
    SetEnabled(false);
    if (Events())
        Events()->RaiseDie(this);
}

void Health::Regenerate()
{
    if (RegenerateSpeed != 0 && m_RegenerateDelayTW.IsEnabled() &&
        (RegenerateSpeed < 0 || m_RegenerateDelayTW.IsOver()))
        SetCurrentHealth(m_CurrentHealth + RegenerateSpeed * Time::Delta());
}

void Health::SetCurrentHealth(float value)
{
    // Clamping comes before the comparison, so overkill is not reported: 20 health less 50 becomes
    // 0 and raises a delta of 20, and a further drop raises nothing.
    value = Math::Clamp(value, 0, MaxHealth);
    if (value == m_CurrentHealth)
        return;
    OnHealthChange(std::exchange(m_CurrentHealth, value) - value);
    // Read afresh: a listener may have restored the object, or hit it again.
    if (m_CurrentHealth != 0)
        SetEnabled(CanRegenerate());
    else if (!m_IsDead)
        BeginDying();
}

void Health::BeginDying()
{
    DieDelay = std::max(DieDelay, 0.0f);
    if (DieDelay == 0)
        return OnDie();
    // Update runs out the delay, and the component may have been disabled at full health.
    SetEnabled(true);
    m_DieDelayTW.Begin(DieDelay);
}

void Health::ResetParameters()
{
    m_IsDead = false;
    m_LastHit.Reset();
    m_DeadTime = 0;
    m_DieDelayTW.End();
}

bool Health::CanRegenerate() const
{
    // Draining counts as well: a negative speed keeps Update running once health is below the
    // maximum.
    return RegenerateSpeed != 0 && m_CurrentHealth < MaxHealth;
}

void Health::TakeDamage(const HitEventArgs& args)
{
    float damage = args.Damage * (Modifier ? Modifier->GetFactor(args) : 1);
    if (Armor > 0) {
        // Armour 30 against damage 50 becomes -20 and lets 20 through. Against damage 10 it
        // becomes 20 and the damage -20, which the test below drops; without that test the hit
        // would heal.
        Armor -= damage;
        damage = -Armor;
    }
    if (damage > 0)
        SetCurrentHealth(m_CurrentHealth - damage);
}

void Health::SpawnHitParticle(const HitEventArgs& args)
{
    if (const Ref<Template> particle = TemplateAt(HitParticles, SelectHitParticleToSpawn(args)))
        Managers::CacheManager::Spawn(particle, args.Point,
                                      Math::LookRotation(InverseHit ? -args.Normal : args.Normal));
}

void Health::SpawnDecal(const HitEventArgs& args)
{
    if (!args.CausedCollider())
        return;
    if (const Ref<Template> decal = TemplateAt(Decals, SelectDecaleToSpawn(args))) {
        // The decal sits on the collider's bounds, lifted along the normal by DecalOffset.
        const Vector3 point = args.CausedCollider()->ClosestPointOnBounds(args.Point);
        Managers::CacheManager::Spawn(decal, point + args.Normal * DecalOffset, Math::LookRotation(args.Normal));
    }
}

}  // namespace Thalor::Framework
