/*
 * Plays a shake as a chain of timed swings and shows it only while the camera draws. Shake accepts
 * the params and starts the timers, Update steps through the phases until the duration is over,
 * and then Settle leads the camera home before ForceStop clears the state. OnBeforeRender saves
 * the pose and displaces the transform, and OnAfterRender must follow it to put the pose back.
 */
#include "framework/cameras/CameraShake.h"

#include "framework/core/Global.h"

namespace Thalor::Framework {

void CameraShake::RaiseShakeAll(Object* sender, std::shared_ptr<CameraShakeParams> shakeInfo, Vector3 source)
{
    ShakeAll.Raise(sender, {std::move(shakeInfo), source});
}

void CameraShake::Start()
{
    ShakeAll.Add(this, &CameraShake::CameraShake_ShakeAll);
}

void CameraShake::UnhookEvents()
{
    DynamicBehaviour::UnhookEvents();
    ShakeAll.Remove(this, &CameraShake::CameraShake_ShakeAll);
}

void CameraShake::CameraShake_ShakeAll(Object*, const CameraShakeEventArgs& args)
{
    if (!Disable)
        Shake(args.Shake, args.Source);
}

void CameraShake::Shake(const std::shared_ptr<CameraShakeParams>& shakeInfo, Vector3 sourceOfShake)
{
    // While m_ShakeTW is enabled m_Params is set, so its priority can be read. Against a running
    // priority of 5, a request of 4 is dropped and another 5 takes over.
    if (!shakeInfo || (m_ShakeTW.IsEnabled() && shakeInfo->Priority < m_Params->Priority))
        return;
    // This must come before Validate, which would fill an empty list with the default direction.
    if (shakeInfo->Directions.empty())
        throw std::invalid_argument("Invalid CameraShakeParams (Directions)");

    shakeInfo->Validate();
    const float distanceFactor = DistanceFactor(*shakeInfo, sourceOfShake);
    if (!(distanceFactor > 0))
        return;

    m_Params = shakeInfo;
    m_DistanceFactor = distanceFactor;
    m_NextPhase = Phase::Out;
    m_SwingCount = 0;
    m_ShakeTW.Begin(m_Params->Duration, RealTime);
    m_PhaseTW.Begin(0);
    // Ends the settling of an earlier shake, whose timer would otherwise stop the new one through
    // ForceStop.
    m_DisableTW.End();
    SetEnabled(true);
}

float CameraShake::DistanceFactor(const CameraShakeParams& shakeInfo, Vector3 source)
{
    if (!RelativeTo)
        RelativeTo = GetTransform();
    if (!shakeInfo.ByDistance)
        return 1;
    const float distance = glm::distance(RelativeTo->Position(), source);
    // With a range of 50, a source 10 away gives 1 - 10 / 50 = 0.8. A range of 0 fails the
    // comparison, so it is never a divisor.
    return distance < shakeInfo.Range ? 1 - distance / shakeInfo.Range : 0;
}

void CameraShake::ForceStop()
{
    m_ShakeTW.End();
    m_DisableTW.End();
    m_Params = nullptr;
    m_Displacement = {};
    m_Roll = {};
    SetEnabled(false);
}

void CameraShake::Update()
{
    if (Global::IsGamePaused)
        return;

    if (m_DisableTW.IsEnabledAndOver())
        ForceStop();
    else if (m_ShakeTW.IsEnabledAndOver())
        Settle();
    else if (m_ShakeTW.IsEnabled() && m_PhaseTW.IsOver())
        BeginNextPhase();
}

void CameraShake::BeginNextPhase()
{
    const CameraShakeParams& shake = *m_Params;
    // A swing splits Frequency into a quarter out, a half across and a quarter home. For 0.1 s
    // that is 0.025, 0.05 and 0.025; the middle part covers twice the way, so it gets twice the
    // time.
    switch (m_NextPhase) {
    case Phase::Out:
        // The owner of the params may have emptied them since they were validated.
        if (!shake.Directions.empty())
            m_Direction = shake.Directions[m_SwingCount++ % shake.Directions.size()];
        MoveTo(m_Direction, shake.Roll, shake.Frequency / 4);
        m_NextPhase = Phase::Across;
        break;
    case Phase::Across:
        MoveTo(-m_Direction, -shake.Roll, shake.Frequency / 2);
        m_NextPhase = Phase::Home;
        break;
    case Phase::Home:
        MoveTo(Vector3(0), 0, shake.Frequency / 4);
        m_NextPhase = Phase::Out;
        break;
    }
}

void CameraShake::MoveTo(Vector3 displacement, float roll, float duration)
{
    m_PhaseTW.Begin(duration);
    m_Displacement.Begin(displacement, duration, RealTime);
    m_Roll.Begin(roll, duration, RealTime);
}

void CameraShake::Settle()
{
    m_ShakeTW.End();
    MoveTo(Vector3(0), 0, m_Params->Frequency / 4);
    // The way home takes a quarter of Frequency, so it is done well before this timer triggers
    // ForceStop.
    m_DisableTW.Begin(m_Params->Frequency, RealTime);
}

void CameraShake::OnBeforeRender()
{
    if (Global::IsGamePaused || !m_Params)
        return;

    Transform& transform = GetTransform();
    m_RestPose = {transform.LocalPosition(), transform.LocalRotation()};

    const AnimationCurve& intensity = m_Params->Intensity;
    // The curve is read by the share of the shake that has passed: one ending at 2 is read at 1
    // halfway through.
    const float weight = intensity.Evaluate(intensity.EndTime() * m_ShakeTW.Percent()) * m_DistanceFactor;
    transform.SetPosition(transform.Position() + transform.TransformDirection(m_Displacement.Value()) * weight);
    if (m_Params->Roll > 0)
        transform.Rotate(Math::AngleAxis(m_Roll.Value() * weight, Axis::Forward));
}

void CameraShake::OnAfterRender()
{
    // The exchange empties the saved pose, so nothing is restored after a draw for which
    // OnBeforeRender returned early.
    if (const std::optional<LocalPose> pose = std::exchange(m_RestPose, std::nullopt))
        GetTransform().SetLocalPose(pose->Position, pose->Rotation);
}

}  // namespace Thalor::Framework
