/*
 * Turns the player's drags into movement of the gun, and keeps the states of aiming, cover and
 * death in step. Drag_Drag collects movement between frames; Update spends it through TurnGun,
 * which limits the angles and passes excess yaw to the PlayerRotator, if there is one. A change of
 * aim goes through SetIsAim, which also switches the CameraMode and tells the listeners of
 * AimChanged.
 */
#include "game/battle/player/Player.h"

#include "framework/core/health/Health.h"
#include "framework/core/math/MathHelper.h"
#include "framework/input/InputManager.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/GlobalSettings.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

constexpr float DeafTimeScale = 0.1f;  ///< At this and below, drags are dropped.
constexpr int PitchAxis = 0;
constexpr int YawAxis = 1;

float LocalAngle(const Transform& handle, int axis)
{
    // Brings the angle to between -180 and 180, so that limits on both sides of zero work: 350
    // counts as -10.
    return MathHelper::ClampAngle180(handle.LocalEulerAngles()[axis]);
}

void SetLocalAngle(Transform& handle, int axis, float angle)
{
    Vector3 angles = handle.LocalEulerAngles();
    angles[axis] = angle;
    handle.SetLocalEulerAngles(angles);
}

}  // namespace

void Player::OnCreate()
{
    Actor::OnCreate();
    Id = ActorId;
    ActorManager::SetMainPlayerId(ActorId);
}

void Player::GetReferences()
{
    Actor::GetReferences();
    m_Rotator = GetObject().Get<PlayerRotator>();
}

void Player::Start()
{
    Actor::Start();
    m_Drag.LockTouches = true;
    m_Drag.Drag.Add(this, &Player::Drag_Drag);
    TouchInput::InputManager::Add(m_Drag);

    WearArmor();
    // Taken from the gun in use at this moment. BigWP needs at least one projectile.
    BigWP->Projectiles.at(0).InstantHitDamage = WP->Entity()->BigBullet().Damage;
}

void Player::OnDestroy()
{
    TouchInput::InputManager::Remove(m_Drag);
    Actor::OnDestroy();
}

void Player::WearArmor()
{
    Health& health = *GetHealth();
    health.InitialHealth = GameDatabase::Instance()->Armor()->Health();
    health.MaxHealth = health.InitialHealth;
    // Comes after both limits, so that the player starts with the armour's full health.
    health.Restore();
}

bool Player::IsDead() const
{
    return GetHealth()->IsDead();
}

void Player::SetIsAim(bool aim)
{
    // Aiming cannot change in cover, and AimChanged is raised only for a real change.
    if (m_IsInCover || aim == m_IsAim)
        return;
    m_IsAim = aim;
    (aim ? AimMode : DefaultMode)->Apply();
    AimChanged.Raise(aim);
}

void Player::SetIsInCover(bool inCover)
{
    if (inCover == m_IsInCover)
        return;
    // Must come before m_IsInCover is set, since SetIsAim does nothing in cover and the player
    // would go on aiming there.
    SetIsAim(false);
    m_IsInCover = inCover;
    WP->ForceStopFire();
    if (inCover)
        SetLocalAngle(*LookHandle, PitchAxis, 0);
    else
        DefaultMode->Apply();
}

void Player::ResetRotator()
{
    // The flag is used up, so it allows one stop each time it is set.
    if (m_Rotator && std::exchange(CanResetRotator, false))
        m_Rotator->Direction = 0;
}

float Player::LimitX(float pitch) const
{
    return Math::Clamp(pitch, MinRotation.x, MaxRotation.x);
}

float Player::LimitY(float yaw)
{
    const float limited = Math::Clamp(yaw, MinRotation.y, MaxRotation.y);
    // What the gun cannot turn is left to the rotator: with a maximum of 60, a yaw of 65 turns the
    // gun to 60 and passes on 5.
    if (m_Rotator)
        m_Rotator->Turn(yaw - limited);
    return limited;
}

void Player::Drag_Drag(TouchInput::GestureDetector&, const TouchInput::DragGestureEventArgs& args)
{
    // A dead player's drags would add up, and throw the gun round at the revive.
    if (!m_IsInCover && !IsDead() && Time::Scale() > DeafTimeScale)
        m_DeltaDrag += args.DeltaTranslation;
}

void Player::Update()
{
    if (IsDead())
        return;
    if (m_DeltaDrag == Vector2(0)) {
        ResetRotator();
        return;
    }

    TurnGun();
    // Opposite signs mean a drag against the turn: a Direction of 1 and a drag of -4 give -4.
    const bool dragsAgainstTurn = m_Rotator && float(m_Rotator->Direction) * m_DeltaDrag.x < 0;
    if (dragsAgainstTurn)
        ResetRotator();
    m_DeltaDrag = Vector2(0);
}

/// Degrees to the right and up.
Vector2 Player::TurnOfDrag() const
{
    GlobalSettings& global = *GlobalSettings::MyInstance();
    const Vector2 turn = float(global.GetSettings().MouseSensitivity) * m_DeltaDrag * RotationFactor;
    const bool dragsHandle = !m_IsAim && global.InverseWeapon();
    // With InverseWeapon the drag moves the handle, so the muzzle goes the other way. This holds
    // only outside aiming, and leaves out FpsRotationFactor.
    return dragsHandle ? -turn : turn * FpsRotationFactor;
}

void Player::TurnGun()
{
    const Vector2 turn = TurnOfDrag();
    SetLocalAngle(*AroundHandle, YawAxis, LimitY(LocalAngle(*AroundHandle, YawAxis) + turn.x));
    // Subtracted because a smaller pitch angle points higher: 10 with an upward turn of 4 becomes
    // 6.
    SetLocalAngle(*LookHandle, PitchAxis, LimitX(LocalAngle(*LookHandle, PitchAxis) - turn.y));
}

void Player::Events_Die(Object* sender)
{
    if (m_Rotator)
        m_Rotator->Direction = 0;
    WP->ForceStopFire();
    // The sight goes with the view: a player revived while still counted as aiming would have the sights and the
    // aiming rules over the plain view.
    SetIsAim(false);
    // Applied here as well, since SetIsAim returns early for a player who is not aiming or is in
    // cover.
    DefaultMode->Apply();
    Actor::Events_Die(sender);
}

}  // namespace Thalor::Game
