#pragma once

#include "engine/animation/Rig.h"
#include "engine/animation/StateMachine.h"

namespace Thalor::Engine {

/// Something a layer did that the animator's object is yet to be told.
struct AnimatorNotice {
    enum class Kind : std::uint8_t { Enter, Exit, Event };

    Kind What;
    int LayerIndex;
    const StateMachine::State* State;
    AnimatorStateInfo Info{};
    const AnimationEvent* Event = nullptr;
};

/// What the layers of one animator share.
struct AnimatorContext {
    Rig Bones;
    std::vector<int> ClipOfState;  ///< The rig's number for the clip of each state that has one.
    std::vector<double> Values;    ///< For each parameter.
    std::vector<AnimatorNotice> Notices;
};

/// Runs one layer of a state machine for one animator.
class LayerPlayer {
public:
    float Weight;

    /// An empty mask lets the layer move every bone.
    LayerPlayer(const StateMachine::Layer& layer, int index, std::vector<bool> mask, AnimatorContext& context);

    /// Takes a transition if one is due, then plays on. Time that runs backwards sends no events.
    void Step(float seconds);
    /// Starts a cross-fade to the state, `startShare` of the way into its clip.
    void Enter(const StateMachine::State& state, float fadeSeconds, float startShare);
    /// By its name or its full path; null when the layer has none.
    const StateMachine::State* FindState(AnimationId id) const;

    bool IsInTransition() const { return m_Playing.size() > 1; }
    /// During a cross-fade, the state being left.
    AnimatorStateInfo CurrentState() const;
    /// During a cross-fade, the state being entered.
    AnimatorStateInfo NextState() const;
    /// Metres per second at which the playing clips would carry the body.
    float GroundSpeed() const;

    /// Lays the layer over the pose of the layers below.
    void Blend(Pose& pose) const;
    /// Whether Blend will write everything that posing the bones reads, whatever the pose held before.
    bool WritesWholePose() const;

private:
    struct Playing {
        const StateMachine::State* State;
        double Time = 0;  ///< Seconds of its clip, running on over the laps.
        float FadeSeconds = 0;
        float Fade = 1;  ///< How far it has covered those before it, 0..1.
        bool IsFresh = true;

        float ClipTime() const;
        AnimatorStateInfo Info() const;
    };

    const StateMachine::Transition* DueTransition() const;
    bool IsDue(const StateMachine::Transition& transition) const;
    void Take(const StateMachine::Transition& transition);
    void PlayOn(float seconds);
    float SpeedOf(const StateMachine::State& state) const;
    void Announce(AnimatorNotice::Kind what, const Playing& playing);
    void AnnounceDefaultState();
    void Sample(const Playing& playing, Pose& pose) const;

    const StateMachine::Layer* m_Layer;
    int m_Index;
    std::vector<bool> m_Mask;
    AnimatorContext* m_Context;
    std::vector<Playing> m_Playing;  ///< The last is the active state; it is fading in over the others.
    bool m_HasBegun = false;
};

}  // namespace Thalor::Engine
