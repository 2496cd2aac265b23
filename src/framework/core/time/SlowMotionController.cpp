/*
 * Runs one slow motion at a time, driven by a static event and two real-time timers. A request
 * stores the pace in force and enables the component; Update then applies the freeze or the slow
 * pace every frame until the motion timer is over, and Finish puts the stored pace back. While
 * idle the component is disabled.
 */
#include "framework/core/time/SlowMotionController.h"

#include "framework/audio/PitchController.h"
#include "framework/core/Global.h"

namespace Thalor::Framework {

void SlowMotionController::OnCreate()
{
    if (s_Instance) {
        GetObject().Destroy();
        return;
    }
    DynamicBehaviour::OnCreate();
    s_Instance = this;
    GetObject().KeepAcrossLoads();
    SetEnabled(false);
}

void SlowMotionController::HookEvents()
{
    DynamicBehaviour::HookEvents();
    SlowAll.Add(this, &SlowMotionController::Events_SlowAll);
}

void SlowMotionController::UnhookEvents()
{
    DynamicBehaviour::UnhookEvents();
    SlowAll.Remove(this, &SlowMotionController::Events_SlowAll);
}

void SlowMotionController::OnDestroy()
{
    DynamicBehaviour::OnDestroy();
    // A duplicate turned away by OnCreate must not clear the reference to the controller in
    // charge.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void SlowMotionController::Update()
{
    if (Global::IsGamePaused) {
        // Real time runs on during a pause, so the remainder is taken once, on the first paused
        // frame.
        if (!m_LeftWhenPaused)
            m_LeftWhenPaused = {m_MotionTW.TimeLeft(), m_FreezeTW.TimeLeft()};
        return;
    }
    if (const auto left = std::exchange(m_LeftWhenPaused, std::nullopt))
        Resume(*left);

    if (m_MotionTW.IsEnabledAndOver()) {
        Finish();
    } else if (m_MotionTW.IsEnabled()) {
        // No physics step runs during the freeze, so its length can be that of the slow phase throughout.
        const float scale = m_FreezeTW.IsEnabledButNotOver() ? 0 : m_Info.TimeScale;
        // The step shrinks with the scale: 0.02 at scale 0.2 becomes 0.004, which keeps the number
        // of physics steps per real second.
        Apply({scale, m_Before.PhysicsStep * m_Info.TimeScale, m_Info.Pitch});
    }
}

void SlowMotionController::Events_SlowAll(Object*, const SlowMotionEventArgs& args)
{
    // A second request would store the slowed pace as the one to return to.
    if (IsSlowingMotion())
        return;
    m_Info = args.Motion;
    m_MotionTW.Begin(m_Info.Duration, true);
    m_FreezeTW.Begin(std::min(m_Info.Freez, m_Info.Duration), true);

    const auto pitch = Audio::PitchController::Instance();
    m_Before = {Time::Scale(), Time::PhysicsStep(), pitch ? pitch->TargetPitch() : 1};
    m_TimeScale = m_Info.TimeScale;
    SetEnabled(true);
    OnStartSlowMotion();
}

void SlowMotionController::Resume(TimesLeft left)
{
    // A timer with nothing left is not begun again. It stays over, so Update goes straight on to
    // Finish.
    if (left.Motion > 0)
        m_MotionTW.Begin(left.Motion, true);
    if (left.Freeze > 0)
        m_FreezeTW.Begin(left.Freeze, true);
}

void SlowMotionController::Apply(const Pace& pace)
{
    m_TimeScale = pace.TimeScale;
    Time::SetScale(pace.TimeScale);
    if (pace.PhysicsStep > 0)
        Time::SetPhysicsStep(pace.PhysicsStep);
    if (const auto pitch = Audio::PitchController::Instance())
        pitch->SetPitch(pace.Pitch);
}

void SlowMotionController::Finish()
{
    // The event comes last, so that a handler can request the next slow motion: the timers are
    // idle by then, and nothing after it disables the component again.
    Apply(m_Before);
    SetEnabled(false);
    m_MotionTW.End();
    m_FreezeTW.End();
    OnEndSlowMotion();
}

}  // namespace Thalor::Framework
