#pragma once

#include "engine/animation/ClipPlayer.h"
#include "framework/sequence/EventOrientedTrack.h"

namespace Thalor::Framework::Sequence {

/// Base of the keys of an AnimationTrack.
class AnimationKey : public EventOrientedKey {
public:
    Ref<ClipPlayer> AnimationComponent;  ///< The track fills it in.

    bool IsSingleExecution() const override { return true; }

protected:
    AnimationKey() = default;
};

/// Fades a clip in. One that the player lacks is ignored.
class CrossFadeAnimationKey : public AnimationKey {
public:
    std::string Animation = "Idle";
    int Layer = 0;
    float FadeLenght = 0.3f;  ///< Seconds.
    PlayMode Mode = PlayMode::StopAll;
    float Speed = 1;
    AnimationBlendMode BlendMode = AnimationBlendMode::Blend;
    Engine::WrapMode WrapMode = Engine::WrapMode::Once;

    void FireEvent() override;
    /// Null is ignored.
    void ApplyStateParameters(ClipState* state) const;
};

/// Plays clips on a ClipPlayer. A seek rebuilds the pose of that moment at once, a fade under way included.
class AnimationTrack : public EventOrientedTrack {
public:
    Ref<ClipPlayer> Animation;
    std::string DefaultAnimation = "Idle";  ///< Shown by a seek to before the first key.
    bool Preview = true;                    ///< Whether an editor's preview poses it.

    TrackType Type() const override { return TrackType::Animation; }
    void Evaluate(float time) override;
    void Seek(float time) override;
    /// Includes the last clip.
    float MaxTime() const override;

protected:
    void InitializeEvent(EventOrientedKey& key) override;

private:
    /// On higher layers a seek gives each clip its full weight.
    static constexpr int FadedLayerCount = 10;

    /// Null for a key of another kind.
    const CrossFadeAnimationKey* CrossFadeAt(int index) const;
    ClipState* ClipOf(const CrossFadeAnimationKey* key) const;
    void ResetClips();
    void ReplayKeys(float time);
    /// Gives the weight that is left for the clip of `incoming`.
    float FadeOut(const CrossFadeAnimationKey* outgoing, const CrossFadeAnimationKey& incoming, float time);
    void Show(ClipState& clip, PlayMode mode, float weight, float clipTime);
};

}  // namespace Thalor::Framework::Sequence
