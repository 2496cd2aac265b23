/*
 * Plays the states of one layer and lays their clips over a pose. Each step takes at most one
 * transition, then advances the clocks and fades, writes the active state's curves into the shared
 * parameters and queues its events. States in a cross-fade stand in m_Playing from oldest to
 * newest, and that list is never empty: the constructor puts in the first state, and whatever
 * removes entries leaves or adds the active one. Enter, exit and event notices are only collected
 * in the context, for others to deliver.
 */
#include "engine/animation/LayerPlayer.h"

namespace Thalor::Engine {

namespace {

/// Cross-fades that interrupt each other pile up; beyond this many the oldest, by then all but covered, is dropped.
constexpr std::size_t MaxPlaying = 4;

}  // namespace

// Wraps the running time of a looping state into one lap: at a length of 2, a time of 5 gives 1
// and a time of -0.5 gives 1.5. Without a loop the time is passed on as it is, even past the end.
float LayerPlayer::Playing::ClipTime() const
{
    const double length = State->Length();
    return static_cast<float>(State->Loop && length > 0 ? Time - std::floor(Time / length) * length : Time);
}

// The progress counts laps and is not wrapped, so 5 seconds of a 2 second clip read as 2.5. A
// state without length counts as played through.
AnimatorStateInfo LayerPlayer::Playing::Info() const
{
    const float length = State->Length();
    return {State->Name, State->FullPath, length > 0 ? static_cast<float>(Time / length) : 1, length, State->Loop};
}

// Keeps pointers to the layer and the context, so both must outlive the player and stay where they
// are.
LayerPlayer::LayerPlayer(const StateMachine::Layer& layer, int index, std::vector<bool> mask, AnimatorContext& context)
    : Weight(layer.Weight), m_Layer(&layer), m_Index(index), m_Mask(std::move(mask)), m_Context(&context)
{
    if (layer.States.empty())
        throw std::logic_error(fmt::format("The animation layer {} has no state", layer.Name));
    m_Playing.reserve(MaxPlaying);
    m_Playing.push_back({&layer.States.front()});
}

void LayerPlayer::Step(float seconds)
{
    AnnounceDefaultState();
    if (const auto* transition = DueTransition())
        Take(*transition);
    PlayOn(seconds);
}

// Transitions from any state go before the active state's own, and within a list the first one due
// wins. The active state is the newest, so a cross-fade can itself be interrupted.
const StateMachine::Transition* LayerPlayer::DueTransition() const
{
    for (const auto* transitions : {&m_Layer->AnyStateTransitions, &m_Playing.back().State->Transitions}) {
        for (const auto& transition : *transitions)
            if (IsDue(transition))
                return &transition;
    }
    return nullptr;
}

bool LayerPlayer::IsDue(const StateMachine::Transition& transition) const
{
    const Playing& active = m_Playing.back();
    // Without this, a transition from any state whose conditions stay true would restart its
    // destination at every step.
    if (transition.Destination == active.State && !transition.CanRestart)
        return false;
    // The exit time is a share of the length: 0.75 of a 2 second clip is reached at 1.5 seconds.
    // Since the time runs on over the laps, it stays reached in later laps.
    if (transition.ExitTime && active.Time < *transition.ExitTime * active.State->Length())
        return false;
    // With no conditions this is true, so the exit time alone decides.
    return std::ranges::all_of(transition.Conditions, [this](const StateMachine::Condition& condition) {
        return condition.HoldsFor(m_Context->Values[condition.Parameter]);
    });
}

void LayerPlayer::Take(const StateMachine::Transition& transition)
{
    // Uses up the parameters tested for having fired, so that one firing does not set off another
    // transition. It happens only for the transition that is taken.
    for (const auto& condition : transition.Conditions)
        if (condition.Kind == StateMachine::Condition::Test::Fired)
            m_Context->Values[condition.Parameter] = 0;
    Enter(*transition.Destination, transition.Duration, 0);
}

void LayerPlayer::Enter(const StateMachine::State& state, float fadeSeconds, float startShare)
{
    // Enter can be called before the first step; the default state must then be announced as
    // entered before it is announced as left.
    AnnounceDefaultState();
    Announce(AnimatorNotice::Kind::Exit, m_Playing.back());

    // Without a fade the new state hides all others at once, so they go and it starts fully
    // covering.
    const bool fades = fadeSeconds > 0;
    if (!fades)
        m_Playing.clear();
    else if (m_Playing.size() == MaxPlaying)
        m_Playing.erase(m_Playing.begin());
    m_Playing.push_back({&state, startShare * state.Length(), fadeSeconds, fades ? 0.0f : 1.0f, startShare == 0});
    Announce(AnimatorNotice::Kind::Enter, m_Playing.back());
}

void LayerPlayer::PlayOn(float seconds)
{
    Playing& active = m_Playing.back();
    // Must be read before the loop moves the time on. A fresh state starts from -1, so that an
    // event at time 0 still lies ahead.
    const double eventsFrom = active.IsFresh ? -1 : active.Time;

    std::size_t covered = 0;
    for (std::size_t index = 0; index < m_Playing.size(); ++index) {
        Playing& playing = m_Playing[index];
        playing.Time += seconds * SpeedOf(*playing.State);
        // The test also keeps states entered without a fade, whose FadeSeconds is 0, away from the
        // division.
        if (playing.Fade < 1)
            playing.Fade = Math::Clamp01(playing.Fade + seconds / playing.FadeSeconds);
        // Ends up as the newest state that has faded in fully; those before it can no longer be
        // seen.
        if (playing.Fade >= 1)
            covered = index;
    }

    // The curves overwrite their parameters, so conditions and speed factors see these values from
    // the next step on.
    for (const auto& curve : active.State->Curves)
        m_Context->Values[curve.Parameter.Index] = curve.Values.Evaluate(active.ClipTime());
    // A step of no time leaves the state fresh, so events at its very start are not lost.
    if (active.State->Clip && seconds > 0) {
        active.IsFresh = false;
        active.State->Clip->ForEachEvent(eventsFrom, active.Time, active.State->Loop, [&](const AnimationEvent& event) {
            m_Context->Notices.push_back({AnimatorNotice::Kind::Event, m_Index, active.State, {}, &event});
        });
    }
    // Comes last because `active` refers into the vector, and erasing shifts the elements.
    m_Playing.erase(m_Playing.begin(), m_Playing.begin() + static_cast<std::ptrdiff_t>(covered));
}

float LayerPlayer::SpeedOf(const StateMachine::State& state) const
{
    return state.SpeedFactor ? state.Speed * static_cast<float>(m_Context->Values[state.SpeedFactor->Index])
                             : state.Speed;
}

void LayerPlayer::Announce(AnimatorNotice::Kind what, const Playing& playing)
{
    // States without hooks have nobody to tell. Clip events do not pass through here and are
    // queued regardless.
    if (!playing.State->Hooks.empty())
        m_Context->Notices.push_back({what, m_Index, playing.State, playing.Info()});
}

/// Put off until the layer first moves, when the object's other components exist and have started.
void LayerPlayer::AnnounceDefaultState()
{
    if (!std::exchange(m_HasBegun, true))
        Announce(AnimatorNotice::Kind::Enter, m_Playing.back());
}

const StateMachine::State* LayerPlayer::FindState(AnimationId id) const
{
    for (const auto& state : m_Layer->States)
        if (state.Name == id || state.FullPath == id)
            return &state;
    return nullptr;
}

AnimatorStateInfo LayerPlayer::CurrentState() const
{
    return m_Playing[m_Playing.size() - (IsInTransition() ? 2 : 1)].Info();
}

AnimatorStateInfo LayerPlayer::NextState() const
{
    return IsInTransition() ? m_Playing.back().Info() : AnimatorStateInfo();
}

// Layers the speeds like the poses in Blend, but with the plain fade: 2 m/s under a state of 6 m/s
// that has faded in by 0.25 gives 3. A clip that has played to its end without looping adds no
// motion.
float LayerPlayer::GroundSpeed() const
{
    float speed = 0;
    for (const Playing& playing : m_Playing) {
        const StateMachine::State& state = *playing.State;
        const bool moves = state.Clip && (state.Loop || playing.Time < state.Length());
        speed = Math::Lerp(speed, moves ? state.Clip->GroundSpeed * SpeedOf(state) : 0, playing.Fade);
    }
    return speed;
}

void LayerPlayer::Blend(Pose& pose) const
{
    if (Weight <= 0 || (!IsInTransition() && !m_Playing.front().State->Clip))
        return;
    // Nothing has to be mixed here, so the clip is written straight into the pose.
    if (Weight >= 1 && m_Mask.empty() && !IsInTransition())
        return Sample(m_Playing.front(), pose);

    // What a layer works out on the way is gone once it is laid over the pose, so every layer of every animator works
    // in the same two poses, which stay in the cache from one to the next.
    thread_local Pose layerPose;
    thread_local Pose statePose;
    // Starts from the layers below, so that bones the clip does not move keep their pose.
    layerPose = pose;
    Sample(m_Playing.front(), layerPose);
    for (const Playing& playing : std::span(m_Playing).subspan(1)) {
        // Each state is sampled over the pose from below, not over the state before it, so that
        // bones it leaves alone fade back to the lower layers.
        statePose = pose;
        Sample(playing, statePose);
        // Eases the fade in and out: 0.25 becomes 0.15625, while 0.5 stays 0.5.
        const float share = glm::smoothstep(0.0f, 1.0f, playing.Fade);
        for (std::size_t bone = 0; bone < pose.size(); ++bone)
            layerPose[bone] = Engine::Blend(layerPose[bone], statePose[bone], share);
    }

    for (std::size_t bone = 0; bone < pose.size(); ++bone)
        if (m_Mask.empty() || m_Mask[bone])
            pose[bone] = Weight >= 1 ? layerPose[bone] : Engine::Blend(pose[bone], layerPose[bone], Weight);
}

// True only where Blend takes its direct path and the clip covers the bones; any mixing or mask
// would let the old pose show through.
bool LayerPlayer::WritesWholePose() const
{
    const StateMachine::State& state = *m_Playing.front().State;
    return Weight >= 1 && m_Mask.empty() && !IsInTransition() && state.Clip &&
           m_Context->Bones.Covers(m_Context->ClipOfState[state.Index]);
}

void LayerPlayer::Sample(const Playing& playing, Pose& pose) const
{
    if (playing.State->Clip)
        m_Context->Bones.Sample(m_Context->ClipOfState[playing.State->Index], playing.ClipTime(), pose);
}

}  // namespace Thalor::Engine
