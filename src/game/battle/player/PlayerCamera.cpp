/*
 * Works out one pose for the camera late in each frame, from the dead, dynamic or static view, and
 * writes it to the transform. SetAimMode and SetEnablePlayer store a flag and start timers, which
 * the views read on later frames. m_LastAlive is the start of two blends, the glide into the
 * player's view and the fall at death, so RememberPose has to run before the next pose is written.
 * m_LerpTarget serves both the switch of the sight and the fall.
 */
#include "game/battle/player/PlayerCamera.h"

#include "engine/render/Camera.h"
#include "framework/core/math/MathHelper.h"
#include "game/battle/player/ArmsController.h"
#include "game/battle/player/Player.h"
#include "game/core/ActorManager.h"
#include "game/core/GlobalSettings.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

constexpr bool RealTime = true;
constexpr float FastSwitchDuration = 0.01f;
constexpr float GlideSwitches = 3;  ///< The glide into the player's view takes as long as this many switches.
constexpr float DeadDriftDuration = 4;
constexpr float FrozenTimeScale = 0.01f;

/// A blend that is not running has arrived.
float Progress(const TimeWatch& blend)
{
    return blend.IsOver() ? 1 : blend.Percent();
}

}  // namespace

PlayerCamera::Pose PlayerCamera::Pose::At(const Transform& handle, Vector3 offset)
{
    return {handle.Position() + handle.TransformDirection(offset), handle.Rotation()};
}

PlayerCamera::Pose PlayerCamera::Pose::Towards(const Pose& other, float share) const
{
    return {Math::Lerp(Position, other.Position, share), Math::Lerp(Rotation, other.Rotation, share)};
}

void PlayerCamera::OnCreate()
{
    s_Instance = this;
    SetEnablePlayer(true);
    m_Fov.To = Fov;
    m_Camera = GetObject().Require<Camera>();
}

void PlayerCamera::SetAimMode(bool aim)
{
    // The flag is stored even while no player is known; no blend starts then.
    if (std::exchange(m_AimMode, aim) == aim || !m_Player)
        return;
    if (!m_Player->FastCamera)
        m_LerpTarget.Begin(SwitchDuration, RealTime);
    m_Fov.Begin(aim ? AimFov : Fov, m_Player->FastCamera ? FastSwitchDuration : SwitchDuration, RealTime);
}

void PlayerCamera::SetEnablePlayer(bool enable)
{
    if (std::exchange(m_EnablePlayer, enable) == enable || !enable)
        return;
    RememberPose();
    m_LerpEnable.Begin(GlideSwitches * SwitchDuration);
}

void PlayerCamera::RememberPose()
{
    m_LastAlive = Pose::At(GetTransform(), Vector3(0));
}

void PlayerCamera::LateUpdate()
{
    // The zoom runs on even when the guard below leaves the pose as it was.
    m_Camera->FieldOfView = m_Fov.Value();
    if (!m_Player)
        m_Player = ActorManager::MainPlayer();
    if (!m_EnablePlayer || !m_Player || Time::Scale() <= FrozenTimeScale)
        return;

    Pose view;
    if (m_Player->IsDead()) {
        view = DeadView();
    } else {
        // The fall's blend may still be running after a revival, and AimShare would take it for a
        // switch of the sight.
        if (std::exchange(m_Dead, false))
            m_LerpTarget.End();
        view = GlobalSettings::MyInstance()->DynamicCamera() ? DynamicView() : StaticView();
    }
    GetTransform().SetPose(view.Position, view.Rotation);
}

PlayerCamera::Pose PlayerCamera::DeadView()
{
    // Only the first dead frame remembers the pose, while the transform still holds the last
    // living view.
    if (!std::exchange(m_Dead, true)) {
        m_DeadOffset.Begin(DeadDriftDuration, RealTime);
        RememberPose();
        m_LerpTarget.Begin(SwitchDuration, RealTime);
    }
    const Vector3 drift = Axis::Forward * (m_DeadOffset.Percent() * DeadOffset);
    return m_LastAlive.Towards(Pose::At(*ArmsController::Instance()->Camera, drift), Progress(m_LerpTarget));
}

PlayerCamera::Pose PlayerCamera::DynamicView() const
{
    // Both offsets start from LookHandle, so blending them is enough and the rotation needs no
    // blend.
    const Vector3 behindGun = m_Player->CameraOffset + Axis::Right * SidewaysShift();
    return GlideInto(Pose::At(*m_Player->LookHandle, Math::Lerp(behindGun, m_Player->CameraAimOffset, AimShare())));
}

PlayerCamera::Pose PlayerCamera::StaticView() const
{
    const Pose atPost = Pose::At(*m_Player->Rotator()->Pivot, m_Player->PivotOffset);
    if (!m_AimMode && m_LerpTarget.IsOver())
        return GlideInto(atPost);
    return atPost.Towards(Pose::At(*m_Player->LookHandle, m_Player->CameraAimOffset), AimShare());
}

PlayerCamera::Pose PlayerCamera::GlideInto(const Pose& view) const
{
    return m_LastAlive.Towards(view, Progress(m_LerpEnable));
}

float PlayerCamera::AimShare() const
{
    // A quarter into a switch this gives 0.25 on the way to the sight and 0.75 on the way back.
    return m_AimMode ? Progress(m_LerpTarget) : 1 - Progress(m_LerpTarget);
}

float PlayerCamera::SidewaysShift() const
{
    // A yaw of 345 becomes -15; with the default limits that is a share of 0.25 and a shift of
    // -0.5.
    const float yaw = MathHelper::ClampAngle180(m_Player->AroundHandle->LocalEulerAngles().y);
    return Math::Lerp(-MaxOffset, MaxOffset, Math::InverseLerp(-MaxYaw, MaxYaw, yaw));
}

}  // namespace Thalor::Game
