/*
 * Moves one play time along and hands it to the tracks found on or below the object. Update
 * measures the step, StepForward adds it and deals with the end, and then the tracks evaluate the
 * new time; seeking and looping both go through JumpTo. Play, Pause and Stop change the state
 * through SetState, which also switches the component on or off. The tracks are gathered at
 * creation, and looked up again only in an editor's preview.
 */
#include "framework/sequence/Matinee.h"

#include "framework/core/Global.h"

namespace Thalor::Framework::Sequence {

// Walks m_Tracks itself, so an action must not lead to FindTracks, which refills that vector.
template <class Action>
void Matinee::ForEachTrack(Action action)
{
    for (const Ref<Track>& track : m_Tracks) {
        if (track)
            std::invoke(action, *track);
    }
}

void Matinee::OnCreate()
{
    DynamicBehaviour::OnCreate();
    FindTracks();
    SetEnabled(IsAdvancing());
}

void Matinee::FindTracks()
{
    const std::vector<Track*> tracks = GetObject().GetAllInChildren<Track>();
    m_Tracks.assign(tracks.begin(), tracks.end());
}

void Matinee::FindTracksAgainInPreview()
{
    if (IsEditorPreview)
        FindTracks();
}

void Matinee::Expose(Exposed& members)
{
    members.Method("Play", this, &Matinee::Play);
    members.Method("Pause", this, &Matinee::Pause);
    members.Method("Stop", this, &Matinee::Stop);
    members.Method("Seek", this, &Matinee::Seek);
    members.Field("Speed", Speed);
}

void Matinee::Play()
{
    if (IsAdvancing())
        return;
    // While this is disabled nothing refreshes m_LastTime, so without this line the first RealTime
    // step would count the whole idle span.
    m_LastTime = Clock();
    Global::CutSceneEnable = Cutscene;
    if (m_IsPaused)
        ForEachTrack(&Track::Resume);
    SetState(/*isPlaying=*/true, /*isPaused=*/false);
}

void Matinee::Pause()
{
    if (!IsAdvancing())
        return;
    ForEachTrack(&Track::Pause);
    SetState(/*isPlaying=*/true, /*isPaused=*/true);
}

void Matinee::Stop(bool rollBack)
{
    if (!m_IsPlaying)
        return;
    if (rollBack)
        ForEachTrack(&Track::Rollback);
    ForEachTrack(&Track::Stop);
    if (Cutscene)
        Global::CutSceneEnable = false;
    SetState(/*isPlaying=*/false, /*isPaused=*/false);
}

void Matinee::SetState(bool isPlaying, bool isPaused)
{
    m_IsPlaying = isPlaying;
    m_IsPaused = isPaused;
    // HandleEnd raises the flag again even in the step that stops; clearing it here keeps the next
    // Play from stopping at once.
    m_NextStop = false;
    SetEnabled(IsAdvancing());
    OnPlaybackChanged();
}

void Matinee::Seek(float time)
{
    JumpTo(Math::Clamp(time, 0, EndTime));
}

void Matinee::JumpTo(float time)
{
    m_PlayTime = time;
    ForEachTrack([time](Track& track) { track.Seek(time); });
}

void Matinee::Update()
{
    if (!Global::IsGamePaused && IsAdvancing())
        StepForward(RealTime ? float(Clock() - m_LastTime) : Time::Delta());
    m_LastTime = Clock();
}

void Matinee::StepForward(float seconds)
{
    m_PlayTime += Speed * seconds;
    if (m_NextStop && !IsEditorPreview)
        Stop(false);
    HandleEnd();

    // State and time are read anew for each track, since a key may pause, stop or seek this timeline.
    ForEachTrack([this](Track& track) {
        if (IsAdvancing())
            track.Evaluate(m_PlayTime);
    });
}

void Matinee::HandleEnd()
{
    const bool isAtEnd = Speed > 0 ? m_PlayTime >= EndTime : Speed < 0 && m_PlayTime <= 0;
    if (!isAtEnd)
        return;
    m_NextStop = !Loop;
    // The overshoot is kept: with EndTime 4, a play time of 4.1 goes on at 0.1, and backward -0.1
    // goes on at 3.9.
    if (Loop)
        JumpTo(Speed > 0 ? m_PlayTime - EndTime : m_PlayTime + EndTime);
}

void Matinee::Rollback()
{
    FindTracksAgainInPreview();
    ForEachTrack(&Track::Rollback);
}

TimeBounds Matinee::GetTimeBounds()
{
    FindTracksAgainInPreview();
    std::optional<TimeBounds> all;
    ForEachTrack([&](Track& track) {
        const TimeBounds bounds = track.GetTimeBounds();
        // The first track supplies the starting span, so a lone 2..5 stays 2..5 instead of being
        // stretched to 0.
        all = all.value_or(bounds).Including(bounds);
    });
    return all.value_or(TimeBounds{0, 1});
}

void Matinee::CalEndTime()
{
    if (!IsCreated() && !IsEditorPreview)
        return;
    FindTracksAgainInPreview();
    EndTime = TimeBounds::ShortestSpan;
    ForEachTrack([this](const Track& track) { EndTime = std::max(EndTime, track.MaxTime()); });
}

}  // namespace Thalor::Framework::Sequence
