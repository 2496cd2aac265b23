#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Exposed.h"

#include <string>
#include <vector>

namespace Thalor::Engine {

/// Values over time, joined by straight lines and held before the first key and after the last.
template <class T>
struct Keyframes {
    std::vector<float> Times;  ///< Seconds, ascending.
    std::vector<T> Values;     ///< One for each time.

    bool IsEmpty() const { return Times.empty(); }
    /// Needs at least one key.
    T Sample(float time) const;
};

/// How a clip moves one node, in its parent's space. What has no keys is left alone.
struct BoneTrack {
    std::string Bone;  ///< The name of an object at or below the one that plays the clip.
    Keyframes<Vector3> Position{};
    Keyframes<Quaternion> Rotation{};
    Keyframes<Vector3> Scale{};
};

/// A message that the playing object is sent when a clip passes a moment. Nobody has to take it.
struct AnimationEvent {
    float Time = 0;  ///< Seconds.
    std::string Name;
    NamedValue Argument{};
};

/// A piece of motion, made in place. Models bring theirs; simple ones can be written in code.
struct AnimationClip {
    std::string Name;
    float Length = 0;  ///< Seconds.
    bool Loop = false;
    float GroundSpeed = 0;  ///< Metres per second at which its feet do not slide.
    std::vector<BoneTrack> Tracks{};
    std::vector<AnimationEvent> Events{};  ///< In order of time.

    /// Calls `visit` for each event after `from` and up to `to`, times that run on over the laps when `loop` is set.
    /// A `from` below 0 takes in the events at the very start.
    template <class Visit>
    void ForEachEvent(double from, double to, bool loop, Visit&& visit) const
    {
        if (Events.empty())
            return;
        const bool laps = loop && Length > 0;
        for (double lap = laps && from > 0 ? std::floor(from / Length) * Length : 0; lap <= to; lap += Length) {
            for (const AnimationEvent& event : Events)
                if (from < lap + event.Time && lap + event.Time <= to)
                    visit(event);
            if (!laps)
                return;
        }
    }
};

}  // namespace Thalor::Engine
