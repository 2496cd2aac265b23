#pragma once

#include "engine/core/Color.h"
#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework::Sequence {

enum class TrackType : int32_t {
    Event = 0,
    Bool = 1,
    Float = 2,
    Integer = 3,
    Color = 4,
    Vector2 = 5,
    Vector3 = 6,
    Vector4 = 7,
    Quaternion = 8,
    Sound = 9,
    Animator = 10,
    Animation = 11,
};

/// Set by an authoring tool while it scrubs timelines. Never set in the game.
inline RunWide<bool> IsEditorPreview;

/// A span of play time, in seconds.
struct TimeBounds {
    static constexpr float ShortestSpan = 0.1f;

    float MinTime = 0;
    float MaxTime = 0;

    /// Lengthened, where needed, so that an editor can show it.
    TimeBounds Widened() const { return {MinTime, std::max(MaxTime, MinTime + ShortestSpan)}; }
    TimeBounds Including(TimeBounds other) const
    {
        return {std::min(MinTime, other.MinTime), std::max(MaxTime, other.MaxTime)};
    }
    bool operator==(const TimeBounds&) const = default;
};

/// Turns the play time of the Matinee on or above its object into effects. By itself it does nothing.
class Track : public StaticBehaviour {
public:
    // How an editor shows it.
    Engine::Color Color{1, 1, 1, 0.1f};
    bool IsEditingCurves = false;

    virtual TrackType Type() const = 0;

    /// Applies what lies between the previous time and this one.
    virtual void Evaluate(float time) = 0;
    /// Jumps there without firing what lies between.
    virtual void Seek(float time) = 0;
    /// Runs at creation. Call it again after changing the keys of a live track.
    virtual void SortKeys() = 0;
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void Stop() = 0;
    /// Restores what the track has changed.
    virtual void Rollback() {}

    /// The play time at which its content ends.
    virtual float MaxTime() const = 0;
    /// The span that it takes up in an editor.
    virtual TimeBounds GetTimeBounds() = 0;

protected:
    Track() = default;

    void OnCreate() override
    {
        StaticBehaviour::OnCreate();
        SortKeys();
    }
};

/// Marks an object that only holds tracks together.
class TrackGroup : public StaticBehaviour {
public:
    bool IsOpen = true;  ///< Whether an editor shows it unfolded.
};

}  // namespace Thalor::Framework::Sequence
