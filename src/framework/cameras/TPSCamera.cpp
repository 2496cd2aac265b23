/*
 * Steers a camera behind the selected mode's target. Update smooths both angles, turns the target
 * by the horizontal input, adds the vertical input to the pitch goal and takes the yaw goal from
 * the target's heading. LateUpdate then builds the pose from the angles, applies the limits and
 * places the camera. After a change of mode it blends from the remembered pose to the new mode's
 * pose until `m_ChangeTW` has run out.
 */
#include "framework/cameras/TPSCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/core/math/MathHelper.h"

namespace Thalor::Framework {

void TPSCamera::SteeredAngle::Steer(float goal, const TPSMode& mode)
{
    // Update steers both angles every frame, so without this check input and the target's heading
    // would pull the smoother away from the angle being reset to.
    if (Reset.IsEnabled())
        return;
    if (mode.Smooth)
        Smoother.Target = goal;
    else
        Smoother.Reset(goal);
}

// From 350 to 10 the difference is 20, so the reset runs from -10 to 10 and not back through 340
// degrees.
void TPSCamera::SteeredAngle::BeginReset(float duration, float angle)
{
    // The smoother never wraps, so it may be whole turns away from an angle that looks the same.
    const float from = angle - Math::DeltaAngle(Smoother.Current, angle);
    Reset.SmoothStep = true;
    Reset.Begin(from, angle, duration);
    // Set to the end at once, because Value() switches to the smoother when the reset ends and
    // would jump otherwise.
    Smoother.Reset(angle);
}

void TPSCamera::SteeredAngle::Update(const TPSMode* mode)
{
    if (mode && mode->Smooth)
        Smoother.Update(mode->RotationSmoothing);
    if (Reset.IsEnabledAndOver())
        Reset.End();
}

void TPSCamera::OnCreate()
{
    DynamicBehaviour::OnCreate();
    if (m_Mode || Modes.empty())
        return;
    m_Mode = Modes.front();
    RememberPose();
}

void TPSCamera::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Camera = GetObject().Get<Camera>();
    m_Limits.Collect(GetObject());
}

void TPSCamera::SetSelectedMode(const std::shared_ptr<TPSMode>& mode)
{
    if (mode)
        ChangeMode(mode, mode->ChangeTime);
}

void TPSCamera::ChangeMode(const std::shared_ptr<TPSMode>& mode, float duration)
{
    if (!mode || mode == m_Mode)
        return;

    // Taken from the transform, so a change made during a blend goes on from where the camera is.
    RememberPose();
    // The first mode has no predecessor to blend from and applies at once.
    if (m_Mode) {
        m_PreChangeFieldOfView = m_Mode->FieldOfView;
        m_ChangeTW.Begin(std::max(duration, 0.0f));
    }
    m_Mode = mode;
    OnSelectedModeChanged();
}

void TPSCamera::RememberPose()
{
    m_PreChangePosition = GetTransform().Position();
    m_PreChangeRotation = GetTransform().Rotation();
}

void TPSCamera::SetPitch(float pitch)
{
    if (m_Mode)
        m_Pitch.Steer(Math::Clamp(pitch, m_Mode->MinPitch, m_Mode->MaxPitch), *m_Mode);
}

void TPSCamera::SetYaw(float yaw)
{
    if (m_Mode)
        m_Yaw.Steer(MathHelper::ClampAngle180(yaw), *m_Mode);
}

void TPSCamera::Update()
{
    m_Yaw.Update(m_Mode.get());
    m_Pitch.Update(m_Mode.get());
    if (!ModeTarget())
        return;
    if (m_ChangeTW.IsEnabledAndOver())
        m_ChangeTW.End();

    RotateTarget(GetDeltaX() * (InvertX ? -1.0f : 1.0f) * m_Mode->RotationSpeedX);
    // Adds to the goal and not to the smoothed angle, so input isn't lost while the camera lags.
    // An input of 2 at speed 3 lowers the pitch by 6 degrees unless InvertY is set.
    SetPitch(m_Pitch.Smoother.Target + GetDeltaY() * (InvertY ? 1.0f : -1.0f) * m_Mode->RotationSpeedY);
    // Read after RotateTarget, so this frame's turn is already in the goal.
    SetYaw(GetTargetRotation());
}

void TPSCamera::LateUpdate()
{
    if (Modes.empty() || !ModeTarget())
        return;

    const Vector3 aimedPoint = ModeTarget()->Position() + ConvertToTargetSpace(m_Mode->TargetOffset);
    const Quaternion rotation = Math::Euler(Pitch(), Yaw(), 0);
    const Vector3 position = m_Limits.Apply(aimedPoint - rotation * Axis::Forward * m_Mode->Offset, m_PreviousPosition);
    // Keeps the limited position of the mode itself, not the blended one that is placed below.
    m_PreviousPosition = position;

    if (m_ChangeTW.IsEnabled()) {
        const float progress = m_ChangeTW.Percent();
        Place(MathHelper::SmoothStep(m_PreChangePosition, position, progress),
              Math::Lerp(m_PreChangeRotation, rotation, progress),
              Math::SmoothStep(m_PreChangeFieldOfView, m_Mode->FieldOfView, progress));
    } else {
        Place(position, rotation, m_Mode->FieldOfView);
    }
}

void TPSCamera::Place(Vector3 position, Quaternion rotation, float fieldOfView)
{
    GetTransform().SetPose(position, rotation);
    if (m_Camera)
        m_Camera->FieldOfView = fieldOfView;
}

Vector3 TPSCamera::ConvertToTargetSpace(Vector3 direction) const
{
    return ModeTarget() ? ModeTarget()->TransformDirection(direction) : direction;
}

float TPSCamera::GetDeltaX()
{
    return Input::GetAxis("Mouse X");
}

float TPSCamera::GetDeltaY()
{
    return Input::GetAxis("Mouse Y");
}

void TPSCamera::RotateTarget(float deltaRotation)
{
    if (Transform* target = ModeTarget())
        target->Rotate(Math::AngleAxis(deltaRotation, Axis::Up));
}

float TPSCamera::GetTargetRotation() const
{
    return ModeTarget() ? MathHelper::ClampAngle180(ModeTarget()->EulerAngles().y) : 0;
}

}  // namespace Thalor::Framework
