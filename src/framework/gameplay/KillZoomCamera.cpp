/*
 * Plays a kill shot in stages that Update drives. StartMotion switches the normal camera control
 * off and starts a flight toward the target; when the flight is over, BeginOrbit hands the target
 * to the base orbit and starts the drift timer, whose end calls EndMotion. An enabled
 * m_ZoomPosition marks the flight and an enabled m_SlowTW the drift. s_Running is shared by all
 * instances and names the one whose motion is on.
 */
#include "framework/gameplay/KillZoomCamera.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "framework/cameras/CameraShake.h"
#include "framework/core/Global.h"
#include "framework/core/math/MathHelper.h"
#include "framework/core/scenes/Fading.h"
#include "framework/core/time/SlowMotionController.h"
#include "framework/input/InputManager.h"

namespace Thalor::Framework::Gameplay {
namespace {

// With the default ZoomDuration of 1 the zoom is given 0.6, so it is meant to settle before the
// camera arrives.
constexpr float FovShareOfFlight = 0.6f;
constexpr float FreezeAfterFlight = 0.5f;
constexpr float SlowTimeScale = 0.3f;
constexpr float CoverTime = 0.5f;
constexpr float UncoverTime = 0.3f;

}  // namespace

void KillZoomCamera::GetReferences()
{
    OrbitCamera::GetReferences();
    m_CameraShake = GetObject().Get<CameraShake>();
    m_Camera = GetObject().Get<Camera>();
    m_Audio = GetObject().Get<AudioSource>();
}

void KillZoomCamera::Start()
{
    // A motion may have begun before the first frame.
    if (s_Running == this)
        return;
    OrbitCamera::Start();
    SetEnabled(false);
}

void KillZoomCamera::OnDestroy()
{
    // Without this, destruction in mid-motion would leave the main camera, the shake and the input
    // switched off and s_Running set.
    if (s_Running == this)
        EndMotion();
    OrbitCamera::OnDestroy();
}

void KillZoomCamera::StartMotion(const Ref<KillZoomCameraTarget>& target)
{
    // Both are needed: BeginFlight reads the position of target->Target without a further check.
    if (!target || !target->Target)
        return;
    m_EndFaded = false;
    s_Running = this;
    SetEnabled(true);
    SetNormalControl(false);
    BeginFlight(*target);
    // BeginFlight has set both ends of the flight to the present pose; this works out the real end
    // at once instead of at the first Update.
    Fly();
    RequestSlowMotion();
    if (const Ref<Global> global = Global::Instance())
        global->PlayOneShot(m_Audio, SlowDown, SoundCategory::FX);
}

void KillZoomCamera::EndMotion()
{
    SetNormalControl(true);
    Target = nullptr;
    SetEnabled(false);
    s_Running = nullptr;
}

void KillZoomCamera::SetNormalControl(bool isNormal)
{
    if (MainCamera)
        MainCamera->SetEnabled(isNormal);
    if (m_CameraShake)
        m_CameraShake->Disable = !isNormal;
    if (const Ref<TouchInput::InputManager> input = TouchInput::InputManager::Instance())
        input->SetEnabled(isNormal);
}

void KillZoomCamera::BeginFlight(const KillZoomCameraTarget& target)
{
    // While the orbit has a target it places the camera itself.
    Target = nullptr;
    // A motion restarted during the drift would otherwise keep its old timer, and UpdateOrbit
    // would end the new flight early.
    m_SlowTW.End();

    const Vector3 position = GetTransform().Position();
    const Quaternion rotation = GetTransform().Rotation();
    m_SavedTarget = target.Target;
    Distance = target.Distance;
    Offset = target.Offset;
    Reset(MathHelper::HorizontalAngle(m_SavedTarget->Position() - position), 0, true);
    // The sign is random too, so the drift may go either way round, or hardly move.
    m_SpeedX = Random::Range(-XSpeed, XSpeed);
    m_SpeedY = Random::Range(-YSpeed, YSpeed);

    m_ZoomPosition.SmoothStep = m_ZoomRotation.SmoothStep = m_Fov.SmoothStep = true;
    // Start and end are the same for now. Fly rewrites only the end, so the start stays where the
    // camera was.
    m_ZoomPosition.Begin(position, position, ZoomDuration, true);
    m_ZoomRotation.Begin(rotation, rotation, ZoomDuration, true);
    if (m_Camera)
        m_Fov.Begin(m_Camera->FieldOfView, ZoomFov, ZoomDuration * FovShareOfFlight);
}

void KillZoomCamera::RequestSlowMotion()
{
    // A slow motion that is already on is left alone, which also keeps a restarted motion from
    // asking twice.
    const Ref<SlowMotionController> controller = SlowMotionController::Instance();
    if (controller && controller->IsSlowingMotion())
        return;
    // With the defaults, Freez is 1 + 0.5 = 1.5 and Duration is 5 + 1 = 6, the length of flight
    // and drift together.
    SlowMotionController::RaiseSlowAll(this, {.Freez = ZoomDuration + FreezeAfterFlight,
                                              .Duration = SlowDuration + ZoomDuration,
                                              .TimeScale = SlowTimeScale,
                                              .Pitch = 1});
}

void KillZoomCamera::Update()
{
    // Real time, since the slowed game clock would slow the drift as well.
    Rotate(m_SpeedX * Time::RealDelta(), m_SpeedY * Time::RealDelta());
    if (m_ZoomPosition.IsEnabled()) {
        Fly();
        if (m_ZoomPosition.IsOver())
            BeginOrbit();
    }
    UpdateFieldOfView();
    UpdateOrbit();
}

void KillZoomCamera::Fly()
{
    // Without a target the camera stays where it is, but the timers run on, so the motion still
    // ends.
    if (!m_SavedTarget)
        return;
    // Worked out anew on each call, because the target may move and Rotate keeps turning the
    // angles. The flight therefore ends on the pose from which the orbit goes on.
    Calculate(m_SavedTarget->Position(), m_ZoomPosition.To, m_ZoomRotation.To);
    GetTransform().SetPose(m_ZoomPosition.Value(), m_ZoomRotation.Value());
}

void KillZoomCamera::BeginOrbit()
{
    m_ZoomPosition.End();
    m_ZoomRotation.End();
    Target = m_SavedTarget;
    m_SlowTW.Begin(SlowDuration, true);
}

void KillZoomCamera::UpdateFieldOfView()
{
    if (!m_Fov.IsEnabled() || !m_Camera)
        return;
    m_Camera->FieldOfView = m_Fov.Value();
    if (m_Fov.IsOver())
        m_Fov.End();
}

void KillZoomCamera::UpdateOrbit()
{
    // With the default SlowDuration of 5 the fade starts after about 4.5 seconds, so the screen is
    // covered when EndMotion cuts back. m_EndFaded keeps it from starting again on each frame of
    // the last half second.
    if (m_SlowTW.IsEnabledAndOver()) {
        m_SlowTW.End();
        EndMotion();
    } else if (m_SlowTW.IsEnabled() && Fading && !m_EndFaded && m_SlowTW.TimeLeft() < CoverTime) {
        Fading->Fade(CoverTime, UncoverTime);
        m_EndFaded = true;
    }
}

}  // namespace Thalor::Framework::Gameplay
