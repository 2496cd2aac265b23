#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Rig.h"

namespace Thalor::Engine {

/// Which other clips a clip stops when it starts.
enum class PlayMode : std::int32_t { StopSameLayer = 0, StopAll = 4 };

/// What a clip does at its end.
enum class WrapMode : std::int32_t {
    Default = 0,  ///< Loop for a looping clip, otherwise Once.
    Once = 1,     ///< Stops, leaving its last pose.
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,  ///< Goes on playing its last pose.
};

enum class AnimationBlendMode : std::int32_t {
    Blend = 0,
    Additive = 1,  ///< Adds how far it has moved from its own first pose.
};

/// One clip of a ClipPlayer.
class ClipState {
public:
    int Layer = 0;  ///< Higher layers cover lower ones, as far as their weights add up to 1.
    float Speed = 1;
    AnimationBlendMode Blend = AnimationBlendMode::Blend;
    WrapMode Wrap = WrapMode::Default;
    float Time = 0;  ///< Seconds; runs on over the laps.
    float Weight = 0;

    const std::string& Name() const { return m_Clip->Name; }
    float Length() const { return m_Clip->Length; }
    bool IsPlaying() const { return m_IsPlaying; }

private:
    friend class ClipPlayer;

    struct Fade {
        float Target;
        float SecondsLeft;
    };

    WrapMode EffectiveWrap() const;
    float ClipTime() const;
    bool HasFinished() const;
    void StepFade(float seconds);
    void Stop();

    const AnimationClip* m_Clip = nullptr;
    int m_RigClip = 0;
    bool m_IsPlaying = false;
    std::optional<Fade> m_Fade;
};

/// Plays named clips on the bones below its object, mixed by layer and weight, with no state machine. Clip events go as
/// messages to the components of its own object. A name that it lacks is ignored.
class ClipPlayer : public Animated {
public:
    std::string PlayOnEnable;  ///< The name of a clip; empty for none.

    /// The bones must already be below the object. Throws std::invalid_argument for a name that is taken.
    ClipState& AddClip(std::shared_ptr<const AnimationClip> clip);
    /// Null when there is none; valid for as long as the player lives.
    ClipState* Find(std::string_view name);

    /// Gives the clip its full weight at once. One that is already playing goes on where it is.
    void Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    /// Fades the clip in and the others out. Weights first move in the next frame, also when `seconds` is 0, so they
    /// can still be set by hand for a Sample.
    void CrossFade(std::string_view name, float seconds, PlayMode mode = PlayMode::StopSameLayer);
    void Stop();
    bool IsPlaying() const;

    /// Poses the bones from the playing clips' times and weights. With none playing it leaves them alone.
    void Sample();
    void Advance(float seconds) override;

protected:
    void OnEnable() override;

private:
    void MixBlended();
    void MixAdditive(const ClipState& state);

    Rig m_Rig;
    std::vector<std::unique_ptr<ClipState>> m_States;
    // Scratch, kept so that a frame allocates nothing.
    Pose m_Result;
    Pose m_ClipPose;
    Pose m_BasePose;
    std::vector<const ClipState*> m_ByLayer;
    std::vector<const AnimationEvent*> m_DueEvents;
};

}  // namespace Thalor::Engine
