/*
 * Decides where weapons shoot and how hard they throw. WeaponAimAsist and CurveWeaponAsist write a
 * point to their weapon's Target, WeaponAnglePower sets the projectile's speed, and
 * SightConvergence turns the spawn points themselves. WeaponAimAsist remembers its enemy from
 * frame to frame, while CurveWeaponAsist looks for its point afresh, enabled and disabled by the
 * weapon's fire events.
 */
#include "game/battle/weapons/Aiming.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/core/health/Health.h"
#include "framework/core/math/MathHelper.h"
#include "game/battle/player/Player.h"
#include "game/core/ActorManager.h"
#include "game/core/GlobalSettings.h"
#include "game/core/Layers.h"

namespace Thalor::Game {

using namespace Framework;
using Weapons::Weapon;

namespace {

// Degrees above the horizon of a throw that follows the sight.
constexpr float LowestThrow = 15;
constexpr float SteepestThrow = 50;

}  // namespace

void WeaponAimAsist::OnCreate()
{
    m_Weapon = GetObject().Require<Weapon>();
}

void WeaponAimAsist::Update()
{
    const Ref<Player> player = ActorManager::MainPlayer();
    if (!player)
        return;
    const bool isActive =
        GlobalSettings::MyInstance()->AimAssist() && !player->IsAim() && (AlwaysAsist || m_Weapon->IsFiring());
    // FindTarget still sees the previous m_Target here. While the assist is inactive the enemy is
    // forgotten and the weapon's Target is emptied.
    m_Target = isActive ? FindTarget() : nullptr;
    m_Weapon->Target = m_Target ? std::optional(m_Target->FireTarget->Position()) : std::nullopt;
}

Ref<Actor> WeaponAimAsist::FindTarget() const
{
    // Staying with a living enemy in range keeps the aim from jumping between several. Otherwise
    // the first in the list that fits is taken, which need not be the nearest.
    if (m_Target && !m_Target->GetHealth()->IsDead() && IsInRange(*m_Target))
        return m_Target;
    for (const auto& enemy : ActorManager::AliveEnemies())
        if (IsInRange(*enemy))
            return enemy;
    return nullptr;
}

bool WeaponAimAsist::IsInRange(const Actor& enemy) const
{
    const Transform& muzzle = *m_Weapon->SelectedProjectile().SpawnPoint;
    const Vector3 offset = enemy.FireTarget->Position() - muzzle.Position();
    const float angle = Math::Angle(muzzle.Forward(), offset);
    const float distance = MathHelper::HorizontalMagnitude(offset);
    // The allowed angle changes with distance. With the default fields, an enemy 150 metres away
    // is at a share of 0.5; if the curve gives 0.5 there, the limit is 5.5 degrees. NearAngle
    // stays the upper bound whatever the curve returns.
    return angle < NearAngle && distance > MinIgnoreDistance && distance < IgnoreDistance &&
           angle <= Math::Lerp(NearAngle, FarAngle, LerpCurve.Evaluate(distance / MaxDistance));
}

void CurveWeaponAsist::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Weapon = GetObject().Require<Weapon>();
    m_Weapon->ThrowCurveProjectilesOnTarget = true;
}

void CurveWeaponAsist::HookEvents()
{
    m_Weapon->FireStarted.Add(this, &CurveWeaponAsist::Weapon_FireStarted);
    m_Weapon->FireStoped.Add(this, [this] { SetEnabled(false); });
}

void CurveWeaponAsist::UnhookEvents()
{
    if (!m_Weapon)
        return;
    m_Weapon->FireStarted.RemoveAll(this);
    m_Weapon->FireStoped.RemoveAll(this);
}

void CurveWeaponAsist::Start()
{
    // Takes the state from the weapon, as it may already be firing when this starts.
    SetEnabled(m_Weapon->IsFiring());
}

void CurveWeaponAsist::Weapon_FireStarted()
{
    SetEnabled(true);
    // Aims at once instead of waiting for the next physics step, so the throw does not use an old
    // target.
    UpdateTarget();
}

void CurveWeaponAsist::UpdateTarget()
{
    const Transform& sight = *AimWP->SelectedProjectile().SpawnPoint;
    m_Weapon->Target = FindTarget(sight);
    // A sight at 5 degrees gives a throw at 15, one at 35 stays, and one at 60 gives 50.
    if (DynamicCurveAngle)
        m_Weapon->SelectedProjectile().CurveParams.ThrowAngle =
            Math::Clamp(MathHelper::VerticalAngle(sight.Forward()), LowestThrow, SteepestThrow);
}

// A hit from 10 metres on is the target itself. A nearer one only lends its distance, and no less
// than 3: a hit at 6 gives a point 6 metres ahead of this object, a hit at 1 gives 3, and no hit
// gives 50.
Vector3 CurveWeaponAsist::FindTarget(const Transform& sight) const
{
    constexpr float SightRange = 100;
    constexpr float OpenThrow = 50;
    constexpr float Near = 10;
    constexpr float ShortestThrow = 3;

    const auto hit =
        Physics::Raycast({sight.Position(), sight.Forward()}, SightRange, Layers::PlayerRaycast, QueryTriggers::Ignore);
    if (hit && hit->Distance >= Near)
        return hit->Point;
    const float distance = hit ? std::max(hit->Distance, ShortestThrow) : OpenThrow;
    return GetTransform().Position() + MathHelper::HorizontalDirection({}, GetTransform().Forward()) * distance;
}

void WeaponAnglePower::Update()
{
    if (!Pivot->HasChanged())
        return;
    // The flag has to be cleared by hand, or the speed would be worked out again every frame.
    Pivot->SetHasChanged(false);
    // MaxPitch always gives 1, while MinPitch gives 0 only if the two are 1 apart, as by default.
    // A level pivot then gives 0.5 and a speed of 17.5.
    const float power = 1 - MaxPitch + Math::Clamp(Pivot->Forward().y, MinPitch, MaxPitch);
    GetObject().Require<Weapon>().SelectedProjectile().InitialSpeed = Math::Lerp(MinSpeed, MaxSpeed, power);
}

const Transform& SightConvergence::Eye() const
{
    constexpr float SameWay = 0.5f;
    const Camera* camera = Camera::Main();
    // Within half a degree, the camera counts as looking down the sight. Otherwise, or without a
    // main camera, the ray starts at Sight.
    const bool looksAlong = camera && Math::Angle(camera->GetTransform().Forward(), Sight->Forward()) < SameWay;
    return looksAlong ? camera->GetTransform() : *Sight;
}

void SightConvergence::PhysicsUpdate()
{
    // Anything nearer is beside or behind a muzzle.
    constexpr float Nearest = 4;
    constexpr float Farthest = 200;

    const Ray view{Eye().Position(), Sight->Forward()};
    const auto hit = Physics::Raycast(view, Farthest, Layers);
    // With no hit the point lies 200 metres out, and a hit at 2 is moved out to 4.
    const Vector3 point = view.Origin + view.Direction * std::max(hit ? hit->Distance : Farthest, Nearest);
    for (const Ref<Transform>& spawnPoint : SpawnPoints)
        spawnPoint->LookAt(point);
}

}  // namespace Thalor::Game
