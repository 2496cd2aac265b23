#pragma once

#include "framework/audio/AudioState.h"
#include "framework/audio/AudioTimeWatch.h"
#include "framework/core/DynamicBehaviour.h"

#include <map>

namespace Thalor::Framework::Audio {

/// Plays music as a machine of states. Every start and end is scheduled ahead on the audio clock, so segments join to
/// the sample whatever the frames do.
///
///     music.Triggers = {"Start", "End"};
///     music.DefaultState = "Silence";
///     music.AddState({.Name = "Silence", .Transitions = {{.Destination = "Battle", .Trigger = "Start"}}});
///     music.AddState({.Name = "Battle", .Loop = true, .Clip = battle,
///                     .Transitions = {{.Destination = "Ending", .Trigger = "End"}}, .BreakPoints = {4, 8, 12}});
///     music.AddState({.Name = "Ending", .Clip = ending});
class AudioController : public DynamicBehaviour {
public:
    using Trigger = AudioTrigger;

    /// Fixed from creation on, which adds a copy named "<Name>_LOOP" of each looping state: the two play in turn.
    std::vector<AudioState> States;
    std::vector<std::string> Triggers;
    std::string DefaultState;  ///< Starts a second after the first frame.
    float Zoom = 1;            ///< The view of a drawing of the states.
    float PanX = 0;
    float PanY = 0;
    float VolumeFactor = 1;
    float BufferTime = 2;  ///< Seconds before a state's end at which its successor is scheduled.

    void AddState(AudioStateSettings settings) { States.emplace_back(std::move(settings)); }

    /// Empty for a name that is no trigger, and before creation.
    Ref<Trigger> operator[](std::string_view triggerName);
    void ResetAllTriggers();

    /// Goes to another state now, without waiting for a break point, also in the middle of a transition.
    void FadeTo(std::string_view stateName, float fadeIn, float fadeOut, bool crossFade);
    /// Silences the music and makes the default state current without starting it.
    void Stop();

    /// Either may be null.
    const AudioState* CurrentState() const { return m_CurrentState; }
    const AudioState* NextState() const { return m_NextState; }

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void AddLoopCopies();
    AudioState* FindState(std::string_view name);

    void SwitchToNextState();
    void ScheduleNextState(double timeFromNow);
    void FollowTriggers();
    void TransitBy(const AudioTransition& transition);
    double WaitBefore(const AudioTransition& transition) const;
    float SyncPosition(const AudioTransition& transition, double wait) const;

    std::map<std::string, Trigger, std::less<>> m_TriggersMap;
    AudioState* m_CurrentState = nullptr;
    AudioState* m_NextState = nullptr;
    AudioTimeWatch m_SwitchCurrentToNextStateTW;
    AudioTimeWatch m_ScheduleNextStateTW;  ///< Runs until about the current state's end.
    /// Set while a transition, as against a seamless succession, is under way.
    std::optional<AudioTransition> m_ActiveTransition;
};

}  // namespace Thalor::Framework::Audio
