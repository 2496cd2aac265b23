#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/sequence/Track.h"

namespace Thalor::Framework::Sequence {

/// Plays the tracks that are on its object and its active descendants when it is created, along one play time.
/// It is enabled only while it advances.
///
///     auto& timeline = scene.Add<Matinee>();
///     timeline.EndTime = 4;
///
///     auto& dawn = scene.Add<FloatTrack>();
///     dawn.Component = sun;
///     dawn.PropertyName = "Intensity";
///     dawn.Curve = {{0, 0}, {3, 1}};
///
///     scene.Add<EventTrack>().AddKey<ToggleObject>(2.5f).Objects = {army};
class Matinee : public DynamicBehaviour {
public:
    std::vector<float> EditorData;
    float EndTime = 5;  ///< Seconds of play time.
    bool Loop = false;
    float Speed = 1;        ///< Below 0 it plays backward.
    bool Cutscene = true;   ///< What Global::CutSceneEnable becomes when it starts.
    bool RealTime = false;  ///< Ignores the time scale, but not a pause of the game.

    /// After each Play, Pause and Stop that changes something, also the stop at the end.
    Event<Matinee&> PlaybackChanged;

    /// Goes on from the present play time, also after a stop.
    void Play();
    void Pause();
    /// Leaves the play time where it is.
    void Stop(bool rollBack);
    /// Clamped to 0..EndTime. Works in any state.
    void Seek(float time);

    /// True also while paused.
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsPaused() const { return m_IsPaused; }
    /// A little past the end once it has stopped there.
    float PlaybackTime() const { return m_PlayTime; }

    // For an editor.
    void Rollback();
    TimeBounds GetTimeBounds();
    /// Fits EndTime to the tracks.
    void CalEndTime();

protected:
    void OnCreate() override;
    void Update() override;
    void Expose(Exposed& members) override;

    virtual void OnPlaybackChanged() { PlaybackChanged.Raise(*this); }

private:
    template <class Action>
    void ForEachTrack(Action action);
    void FindTracks();
    void FindTracksAgainInPreview();

    bool IsAdvancing() const { return m_IsPlaying && !m_IsPaused; }
    double Clock() const { return RealTime ? Time::RealNow() : Time::Now(); }
    void SetState(bool isPlaying, bool isPaused);
    void StepForward(float seconds);
    void HandleEnd();
    void JumpTo(float time);

    std::vector<Ref<Track>> m_Tracks;
    float m_PlayTime = 0;
    double m_LastTime = 0;
    bool m_IsPlaying = false;
    bool m_IsPaused = false;
    bool m_NextStop = false;  ///< The stop comes a step after the end, so that the last keys still fire.
};

}  // namespace Thalor::Framework::Sequence
