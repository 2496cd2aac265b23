/*
 * Adapts a gun's looks and aim to its state. Flame and material are polled: Update compares the
 * present state with the remembered one and writes only after a change. The shake instead answers
 * an event and passes camera shakes on to the weapon's spread.
 */
#include "game/battle/weapons/FiringEffects.h"

#include "framework/cameras/CameraShake.h"
#include "framework/modules/UVShift.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/GunnerWeapon.h"

namespace Thalor::Game {

using namespace Framework;

void FlameAimSize::OnCreate()
{
    m_Flame = GetObject().Require<ParticleSystem>();
    m_FullSize = m_Flame->StartSize;
    m_FullSpeed = m_Flame->StartSpeed;
}

void FlameAimSize::Update()
{
    if (std::exchange(m_IsAim, Player->IsAim()) == Player->IsAim())
        return;
    const float share = m_IsAim ? AimPercent : 1;
    // Scaled from the values stored at creation, so repeated aiming does not shrink the flame
    // further: at a share of 0.2, 1 to 2 becomes 0.2 to 0.4.
    m_Flame->StartSize = {m_FullSize.Min * share, m_FullSize.Max * share};
    m_Flame->StartSpeed = {m_FullSpeed.Min * share, m_FullSpeed.Max * share};
}

void PowerMaterial::Update()
{
    if (m_IsPowered != Weapon->IsGoldenFireEnable() || m_IsFrozen != Weapon->IsFreezed())
        Apply();
}

void PowerMaterial::Apply()
{
    m_IsPowered = Weapon->IsGoldenFireEnable();
    m_IsFrozen = Weapon->IsFreezed();
    // Ice wins over gold when both are on, and the flow stops with it.
    Renderer->SetMaterial(m_IsFrozen ? FreezeMat : m_IsPowered ? PowerMat : Mat);
    if (auto* flow = GetObject().Get<Modules::UVShift>())
        flow->SetEnabled(m_IsPowered && !m_IsFrozen);
}

void PlayerWeaponShake::OnCreate()
{
    CameraShake::ShakeAll.Add(this, &PlayerWeaponShake::CameraShake_ShakeAll);
}

void PlayerWeaponShake::OnDestroy()
{
    CameraShake::ShakeAll.RemoveAll(this);
}

void PlayerWeaponShake::CameraShake_ShakeAll(Object* sender, const CameraShakeEventArgs& args)
{
    constexpr float ShortestShake = 0.2f;
    if (!args.Shake)
        return;
    // The fades come out of the camera shake's time: 1 s with fades of 0.1 and 0.3 leaves 0.6, and
    // very short shakes still get 0.2.
    Weapon.Duration = std::max(args.Shake->Duration - Weapon.FadeIn - Weapon.FadeOut, ShortestShake);
    Weapon.ByDistance = args.Shake->ByDistance;
    Weapon.Priority = args.Shake->Priority;
    Weapon.Range = args.Shake->Range;
    Weapons::WeaponSpreadShake::RaiseShakeAll(sender, Weapon, args.Source);
}

}  // namespace Thalor::Game
