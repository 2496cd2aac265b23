/*
 * Plays states one after another by scheduling the end of the current one and the start of the
 * next on the audio clock, then letting timers catch up. A successor comes either from the state's
 * NextState, through ScheduleNextState, or from a trigger or FadeTo, through TransitBy. Both set
 * m_NextState and start the switch timer; when it is over, SwitchToNextState makes that state
 * current. OnCreate must run first, as it gives the states their sources and triggers.
 */
#include "framework/audio/AudioController.h"

#include "engine/audio/AudioSystem.h"
#include "framework/audio/PitchListener.h"

namespace Thalor::Framework::Audio {

namespace {

/// Seconds; lets the frames of a fresh scene settle before the music starts.
constexpr double FirstStateDelay = 1;

}  // namespace

void AudioController::OnCreate()
{
    DynamicBehaviour::OnCreate();
    for (const std::string& name : Triggers)
        if (!m_TriggersMap.emplace(name, Trigger(name)).second)
            throw std::invalid_argument(fmt::format("Duplicate music trigger {}", name));

    // The copies come first so that they get sources and triggers as well, and because growing
    // States later could invalidate m_CurrentState, which points into it.
    AddLoopCopies();
    for (AudioState& state : States) {
        state.Validate(GetObject().Add<AudioSource>());
        for (AudioTransition& transition : state.Transitions)
            transition.TriggerRef = (*this)[transition.Trigger];
    }
    m_CurrentState = FindState(DefaultState);
}

void AudioController::AddLoopCopies()
{
    const std::size_t configured = States.size();
    for (std::size_t index = 0; index < configured; ++index) {
        if (!States[index].Loop)
            continue;
        AudioState copy = States[index].Clone();
        // Battle leads to Battle_LOOP, which leads back to Battle. With two sources, one can be
        // scheduled while the other still sounds.
        copy.NextState = copy.Name;
        copy.Name += "_LOOP";
        States[index].NextState = copy.Name;
        States.push_back(std::move(copy));
    }
}

AudioState* AudioController::FindState(std::string_view name)
{
    const auto found = std::ranges::find(States, name, &AudioState::Name);
    return found == States.end() ? nullptr : &*found;
}

Ref<AudioController::Trigger> AudioController::operator[](std::string_view triggerName)
{
    const auto found = m_TriggersMap.find(triggerName);
    return found == m_TriggersMap.end() ? nullptr : &found->second;
}

void AudioController::ResetAllTriggers()
{
    for (auto& [name, trigger] : m_TriggersMap)
        trigger.Reset();
}

void AudioController::Start()
{
    DynamicBehaviour::Start();
    if (auto* pitchListener = GetObject().Get<PitchListener>())
        pitchListener->RelinkAudios();

    // A FadeTo before the first frame has already chosen what plays.
    if (!m_CurrentState || m_ActiveTransition)
        return;
    m_CurrentState->PrepareForPlay(false, 0, VolumeFactor);
    m_CurrentState->ScheduleStartTime(FirstStateDelay, 0);
    // FirstStateDelay is not counted in, so the timer is over about a second before the state
    // ends. That only brings the scheduling forward, as the exact end is read from EndDspTime.
    if (m_CurrentState->NextState)
        m_ScheduleNextStateTW.Begin(m_CurrentState->End - m_CurrentState->Begin);
}

void AudioController::Update()
{
    DynamicBehaviour::Update();
    if (m_SwitchCurrentToNextStateTW.IsEnabledAndOver())
        SwitchToNextState();

    if (!m_SwitchCurrentToNextStateTW.IsEnabled() && m_ScheduleNextStateTW.IsEnabled() &&
        m_ScheduleNextStateTW.TimeLeft() < BufferTime) {
        ScheduleNextState(std::max(m_CurrentState->EndDspTime() - AudioSystem::Get().Clock(), 0.0));
        m_ScheduleNextStateTW.End();
    }

    for (AudioState* state : {m_CurrentState, m_NextState})
        if (state)
            state->Update(VolumeFactor);
    FollowTriggers();
}

void AudioController::SwitchToNextState()
{
    m_SwitchCurrentToNextStateTW.End();
    m_ScheduleNextStateTW.End();
    // Reset before FollowTriggers looks at the new state; otherwise a transition there on the same
    // trigger would be taken at once.
    if (m_ActiveTransition && m_ActiveTransition->TriggerRef)
        m_ActiveTransition->TriggerRef->Reset();
    m_ActiveTransition.reset();

    // The switch timer runs only while m_NextState is set, so the new current state is not null.
    m_CurrentState = std::exchange(m_NextState, nullptr);
    for (AudioState& state : States)
        if (&state != m_CurrentState)
            state.Stop();

    // Counted to the scheduled end, because a state that cross-faded in has been playing for a while.
    if (m_CurrentState->NextState)
        m_ScheduleNextStateTW.Begin(m_CurrentState->EndDspTime() - AudioSystem::Get().Clock());
}

void AudioController::ScheduleNextState(double timeFromNow)
{
    m_NextState = FindState(*m_CurrentState->NextState);
    // NextStateError moves the end but not the successor's start: with 0.05 and 3 seconds to go,
    // the old state ends after 3.05 and the next starts after 3.
    m_CurrentState->ScheduleEndTime(std::max(m_CurrentState->NextStateError + timeFromNow, 0.0), 0);
    if (!m_NextState)
        return;
    m_SwitchCurrentToNextStateTW.Begin(timeFromNow);
    m_NextState->PrepareForPlay(false, 0, VolumeFactor);
    m_NextState->ScheduleStartTime(timeFromNow, 0);
}

void AudioController::FollowTriggers()
{
    if (!m_CurrentState || m_ActiveTransition)
        return;
    for (const AudioTransition& transition : m_CurrentState->Transitions)
        if (transition.TriggerRef && transition.TriggerRef->IsActive())
            return TransitBy(transition);
}

void AudioController::TransitBy(const AudioTransition& transition)
{
    if (transition.Destination.empty())
        return;
    AudioState* const destination = FindState(transition.Destination);
    if (!destination) {
        Log::Warning("The music {} has no state {}", GetObject().Name, transition.Destination);
        // Without the reset, the warning would come again every frame. FadeTo, which has no
        // trigger, checks the destination itself and does not get here.
        transition.TriggerRef->Reset();
        return;
    }

    const bool isPlaying = m_CurrentState && m_CurrentState->IsPlaying();
    const double wait = isPlaying ? WaitBefore(transition) : 0;
    // A successor scheduled ahead would otherwise start on top of the destination.
    if (m_NextState)
        m_NextState->Stop();
    m_ActiveTransition = transition;
    m_NextState = destination;
    m_SwitchCurrentToNextStateTW.Begin(wait);
    if (isPlaying)
        m_CurrentState->ScheduleEndTime(wait, transition.FadeOut);

    destination->PrepareForPlay(transition.FadeIn > AudioState::MINFADETIME, SyncPosition(transition, wait),
                                VolumeFactor);
    // With a wait of 5 and a FadeIn of 2, a cross-fade starts after 3 seconds and is complete at
    // the switch; without it, the fade-in starts at the switch.
    destination->ScheduleStartTime(transition.CrossFade ? std::max(wait - transition.FadeIn, 0.0) : wait,
                                   transition.FadeIn);
}

/// Seconds until the playing current state gives way.
double AudioController::WaitBefore(const AudioTransition& transition) const
{
    const AudioState& state = *m_CurrentState;
    const double position = state.AudioTime();
    // The wait is cut to what is left: at position 9 of a state ending at 10, a FadeOut of 3 gives
    // a wait of 1.
    if (!transition.WaitForBreakPoint)
        return Math::Clamp(state.End - position, 0, transition.FadeOut);
    // Finds the first break point that leaves room for the fade-out; the points must be in
    // ascending order. With points 4, 8 and 12, position 6 and FadeOut 3, it looks from 9 on,
    // picks 12 and waits 6.
    const auto point = std::ranges::lower_bound(state.BreakPoints, position + transition.FadeOut);
    return std::max((point == state.BreakPoints.end() ? state.End : *point) - position, 0.0);
}

/// Where in its clip the destination starts; 0 for its own beginning.
float AudioController::SyncPosition(const AudioTransition& transition, double wait) const
{
    if (!transition.Sync || !m_CurrentState || wait < transition.FadeOut)
        return 0;
    const auto switchPosition = static_cast<float>(m_CurrentState->AudioTime() + wait);
    // At position 6 with a wait of 6, the switch is at 12; a cross-fade with FadeIn 2 starts 2
    // seconds earlier, so it enters at 10 and both clips run level.
    if (transition.CrossFade)
        return switchPosition - transition.FadeIn;
    return transition.FadeOut > AudioState::MINFADETIME ? switchPosition : 0;
}

void AudioController::FadeTo(std::string_view stateName, float fadeIn, float fadeOut, bool crossFade)
{
    const AudioState* const destination = FindState(stateName);
    if (!destination || destination == m_CurrentState)
        return;
    TransitBy({.Destination = destination->Name,
               .FadeIn = std::max(fadeIn, 0.0f),
               .FadeOut = std::max(fadeOut, 0.0f),
               .WaitForBreakPoint = false,
               .CrossFade = crossFade});
}

void AudioController::Stop()
{
    for (AudioState& state : States)
        state.Stop();
    ResetAllTriggers();
    m_SwitchCurrentToNextStateTW.End();
    m_ScheduleNextStateTW.End();
    m_ActiveTransition.reset();
    m_NextState = nullptr;
    // Current but silent: its transitions are followed again, so a trigger can restart the music.
    m_CurrentState = FindState(DefaultState);
}

}  // namespace Thalor::Framework::Audio
