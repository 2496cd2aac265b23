/*
 * Plays the closing shot of an attack. The component lies disabled until the EnemyKilled event
 * reports a victim worth showing; BeginMotion then takes the camera over from PlayerCamera, stops
 * the player's fire and slows time. Update flies the camera to the body, then circles it until
 * EndMotion gives everything back. The flight and the circling run on real time, so slow motion
 * does not stretch them.
 */
#include "game/battle/player/CloseKillCamera.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "framework/audio/SoundCategory.h"
#include "framework/cameras/CameraShake.h"
#include "framework/core/Global.h"
#include "framework/core/health/Health.h"
#include "framework/core/math/MathHelper.h"
#include "framework/core/scenes/Fading.h"
#include "framework/core/time/SlowMotionController.h"
#include "framework/input/InputManager.h"
#include "framework/ui/MenuManager.h"
#include "game/attack/AttackManager.h"
#include "game/battle/player/CloseKill.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerCamera.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/ActorManager.h"
#include "game/core/GameEvents.h"
#include "game/core/catalogue/EnemyClassEntity.h"
#include "game/enemies/EnemyController.h"
#include "game/menus/SharedMenu.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

constexpr bool IgnoringSlowMotion = true;
constexpr float MinDistance = 8;  ///< Metres from the post.
constexpr float FovShareOfZoom = 0.6f;
constexpr float FreezeAfterZoom = 0.5f;
constexpr float SlowTimeScale = 0.3f;
constexpr float FadeOutTime = 0.5f;
constexpr float FadeInTime = 0.3f;

bool IsPageOpen()
{
    const Ref<SharedMenu> shared = SharedMenu::Instance();
    return shared && shared->ActiveMenu() && shared->ActiveMenu()->TopPage();
}

bool IsAttackOver()
{
    // The victim must already be off the alive count when EnemyKilled is raised, or the last kill
    // would not qualify.
    return ActorManager::EnemyAliveCount() == 0 && AttackManager::Instance()->IsCompleted();
}

/// Fliers leave the picture, and a blast leaves nothing to look at.
bool IsWorthShowing(const EnemyController& enemy)
{
    const bool flies = EnemyClassEntity::GetClass(enemy.EnemyType) == EnemyClass::Dragon;
    // Measured from the world's origin, so the post has to stand there. A body at x 6, z 5 is
    // about 7.8 away and gets no shot; one at x 6, z 6 is about 8.5 away and may.
    return !flies && MathHelper::HorizontalMagnitude(enemy.GetTransform().Position()) > MinDistance &&
           !enemy.GetHealth()->LastHit().IsTypeOf(HitType::Explosion);
}

}  // namespace

void CloseKillCamera::GetReferences()
{
    OrbitCamera::GetReferences();
    m_PlayerCamera = GetObject().Require<PlayerCamera>();
    m_CameraShake = GetObject().Require<CameraShake>();
    m_Audio = GetObject().Get<AudioSource>();
}

void CloseKillCamera::HookEvents()
{
    OrbitCamera::HookEvents();
    GameEvents::EnemyKilled.Add(this, &CloseKillCamera::GameEvents_EnemyKilled);
}

void CloseKillCamera::UnhookEvents()
{
    OrbitCamera::UnhookEvents();
    GameEvents::EnemyKilled.Remove(this, &CloseKillCamera::GameEvents_EnemyKilled);
}

void CloseKillCamera::Start()
{
    OrbitCamera::Start();
    SetEnabled(false);
}

void CloseKillCamera::GameEvents_EnemyKilled(EnemyController& enemy)
{
    if (IsMotionEnable() || IsPageOpen() || !IsAttackOver())
        return;
    const auto* victim = enemy.GetObject().Get<CloseKill>();
    // Target must have been filled before the death, by hand or by FindTarget.
    if (victim && victim->Target && IsWorthShowing(enemy))
        BeginMotion(*victim);
}

void CloseKillCamera::BeginMotion(const CloseKill& victim)
{
    TakeOver(true);
    HoldFire();

    // Kept apart from Target, which UpdateZoom fills only when the flight is over.
    m_SavedTarget = victim.Target;
    Distance = victim.Distance;
    Offset = victim.Offset;
    // Distance, Offset and these angles have to be set before BeginZoom, whose call of
    // UpdatePosition already works out the goal of the flight. The orbit starts on the bearing of
    // the body from the world's origin.
    Reset(MathHelper::HorizontalAngle(victim.GetTransform().Position()), 0, true);
    // The sign is random too, so the camera may circle either way.
    m_SpeedX = Random::Range(-XSpeed, XSpeed);
    m_SpeedY = Random::Range(-YSpeed, YSpeed);

    BeginZoom();
    SlowTime();
    Global::Instance()->PlayOneShot(m_Audio, SlowDown, SoundCategory::FX);
}

void CloseKillCamera::EndMotion()
{
    m_SlowTW.End();
    // The player is looked up again, as it may have gone during the shot. The weapon gets back the
    // value that HoldFire saved.
    if (const Ref<Player> player = ActorManager::MainPlayer())
        player->WP->IgnoreTimeScale = m_WPIgnoreTimeScale;
    Target = nullptr;
    TakeOver(false);
}

// Both cameras sit on one object and move the same transform, so exactly one of them is enabled.
// Shake and touch input are off during the shot, and each call with true needs a later one with
// false to bring them back.
void CloseKillCamera::TakeOver(bool takeOver)
{
    s_Playing = takeOver ? this : nullptr;
    SetEnabled(takeOver);
    m_PlayerCamera->SetEnabled(!takeOver);
    m_CameraShake->Disable = takeOver;
    TouchInput::InputManager::Instance()->SetEnabled(!takeOver);
}

void CloseKillCamera::HoldFire()
{
    Player& player = *ActorManager::MainPlayer();
    // The weapon has to slow down with everything else, whatever it was set to before.
    m_WPIgnoreTimeScale = std::exchange(player.WP->IgnoreTimeScale, false);
    player.SetIsAim(false);
    player.WP->StopFire();
}

void CloseKillCamera::BeginZoom()
{
    m_ZoomPosition.SmoothStep = m_ZoomRotation.SmoothStep = m_Fov.SmoothStep = true;
    const Vector3 position = GetTransform().Position();
    const Quaternion rotation = GetTransform().Rotation();
    // Start and goal are the same for now. UpdatePosition moves the goal in every frame, so that
    // the flight follows a body that is still falling.
    m_ZoomPosition.Begin(position, position, ZoomDuration, IgnoringSlowMotion);
    m_ZoomRotation.Begin(rotation, rotation, ZoomDuration, IgnoringSlowMotion);
    m_Fov.Begin(m_PlayerCamera->GetCamera()->FieldOfView, m_PlayerCamera->Fov, FovShareOfZoom * ZoomDuration);
    UpdatePosition();
}

void CloseKillCamera::SlowTime()
{
    const Ref<SlowMotionController> slowMotion = SlowMotionController::Instance();
    // A slow motion that is already running is left to finish, and the shot plays within it.
    if (slowMotion && slowMotion->IsSlowingMotion())
        return;
    // With the default times Freez is 1 + 0.5 = 1.5, and Duration is 1 + 5 = 6, as long as the
    // flight and the circling together. EndMotion therefore has nothing to cancel.
    SlowMotionController::RaiseSlowAll(this, {.Freez = ZoomDuration + FreezeAfterZoom,
                                              .Duration = ZoomDuration + SlowDuration,
                                              .TimeScale = SlowTimeScale,
                                              .Pitch = 1});
}

void CloseKillCamera::Update()
{
    // Turns first, so that the flight's goal is worked out from this frame's angles.
    Rotate(m_SpeedX * Time::RealDelta(), m_SpeedY * Time::RealDelta());
    if (m_ZoomPosition.IsEnabled())
        UpdateZoom();
    if (m_Fov.IsEnabled())
        UpdateFov();
    if (m_SlowTW.IsEnabled())
        UpdateOrbit();
}

void CloseKillCamera::UpdateZoom()
{
    // Placed before the check, so that the last frame of the flight still moves the camera.
    UpdatePosition();
    if (!m_ZoomPosition.IsOver())
        return;
    m_ZoomPosition.End();
    Target = m_SavedTarget;
    m_SlowTW.Begin(SlowDuration, IgnoringSlowMotion);
}

void CloseKillCamera::UpdatePosition()
{
    // When the body has been cleared away, the camera goes on to where it lay.
    if (m_SavedTarget)
        Calculate(m_SavedTarget->Position(), m_ZoomPosition.To, m_ZoomRotation.To);
    GetTransform().SetPose(m_ZoomPosition.Value(), m_ZoomRotation.Value());
}

void CloseKillCamera::UpdateFov()
{
    m_PlayerCamera->GetCamera()->FieldOfView = m_Fov.Value();
    if (m_Fov.IsOver())
        m_Fov.End();
}

void CloseKillCamera::UpdateOrbit()
{
    const Ref<SharedMenu> shared = SharedMenu::Instance();
    // With the default times the fade starts after 4.5 of the 5 seconds, so the picture is dark
    // when EndMotion switches cameras. IsFading keeps it from starting again in every frame.
    // Without a SharedMenu the view changes with a plain cut.
    if (m_SlowTW.IsOver())
        EndMotion();
    else if (m_SlowTW.TimeLeft() < FadeOutTime && shared && !shared->Fading->IsFading())
        shared->Fading->Fade(FadeOutTime, FadeInTime);
}

}  // namespace Thalor::Game
