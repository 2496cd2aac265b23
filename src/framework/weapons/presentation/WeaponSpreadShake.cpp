/*
 * Widens a weapon's spread at random while a shake runs. A raised shake reaches the listening
 * components; each weakens it by distance, remembers the selected projectile's own spread and
 * starts its watch. From then on Update writes that base plus a weighted random part of the
 * intensity. Stop puts the remembered spread back.
 */
#include "framework/weapons/presentation/WeaponSpreadShake.h"

#include "engine/core/Random.h"
#include "framework/weapons/Weapon.h"

namespace Thalor::Framework::Weapons {

void WeaponSpreadShake::RaiseShakeAll(Object* sender, const WeaponSpreadShakeParams& shake, Vector3 source)
{
    ShakeAll.Raise(sender, {shake, source});
}

void WeaponSpreadShake::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Weapon = GetObject().Require<Weapon>();
}

void WeaponSpreadShake::HookEvents()
{
    ShakeAll.Add(this, [this](Object*, const WeaponSpreadShakeEventArgs& args) { Shake(args.Shake, args.Source); });
}

void WeaponSpreadShake::UnhookEvents()
{
    ShakeAll.RemoveAll(this);
}

void WeaponSpreadShake::Shake(const WeaponSpreadShakeParams& shakeInfo, Vector3 sourceOfShake)
{
    // An equal priority replaces the running shake; only a lower one is dropped.
    if (m_ShakeTW.IsEnabled() && shakeInfo.Priority < m_Shake.Priority)
        return;
    float strength = 1;
    if (shakeInfo.ByDistance) {
        const float distance = glm::distance(GetTransform().Position(), sourceOfShake);
        // With Range 10, a source 4 away leaves a strength of 0.6. A Range of 0 returns here, so
        // nothing is divided by it.
        if (distance >= shakeInfo.Range)
            return;
        strength -= distance / shakeInfo.Range;
    }

    // A shake that replaces a running one keeps the base already taken: the Spread it finds is
    // widened, and would later be restored as the projectile's own.
    if (!m_ShakeTW.IsEnabled())
        TakeSelectedSpread();
    m_Shake = shakeInfo;
    m_Shake.Intensity *= strength;
    m_ShakeTW.Begin(m_Shake.TotalTime(), RealTime);
    SetEnabled(true);
}

void WeaponSpreadShake::Stop()
{
    if (!m_ShakeTW.IsEnabled())
        return;
    m_ShakeTW.End();
    RestoreSpread();
    SetEnabled(false);
}

void WeaponSpreadShake::Update()
{
    if (m_ShakeTW.IsOver())
        return Stop();
    if (m_Weapon->SelectedProjectileIndex() != m_ShakenIndex) {
        // The old projectile must get its spread back before m_ShakenIndex and m_BaseSpread move
        // on to the new one.
        RestoreSpread();
        TakeSelectedSpread();
    }
    const Vector2 extra{Random::Range(0.0f, m_Shake.Intensity.x), Random::Range(0.0f, m_Shake.Intensity.y)};
    m_Weapon->SelectedProjectile().Spread = m_BaseSpread + extra * Weight();
}

// With both fades at 1 and a Duration of 2, the weight is 0.5 at 0.5 seconds and 0.5 again at 3.5.
float WeaponSpreadShake::Weight() const
{
    const float time = m_ShakeTW.ElapsedTime();
    const float weight = time < m_Shake.FadeIn
                             ? time / m_Shake.FadeIn
                             : 1 - Math::InverseLerp(m_Shake.FadeIn + m_Shake.Duration, m_Shake.TotalTime(), time);
    return m_Shake.SmoothFading ? Math::SmoothStep(0, 1, weight) : weight;
}

void WeaponSpreadShake::TakeSelectedSpread()
{
    m_ShakenIndex = m_Weapon->SelectedProjectileIndex();
    m_BaseSpread = m_Weapon->SelectedProjectile().Spread;
}

void WeaponSpreadShake::RestoreSpread()
{
    m_Weapon->Projectiles.at(size_t(m_ShakenIndex)).Spread = m_BaseSpread;
}

void WeaponShakeOnEnable::OnEnable()
{
    StaticBehaviour::OnEnable();
    WeaponSpreadShake::RaiseShakeAll(this, Shake, GetTransform().Position());
}

}  // namespace Thalor::Framework::Weapons
