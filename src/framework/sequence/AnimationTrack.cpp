/*
 * Plays clips on a ClipPlayer at the times of the track's keys. In forward play the base class
 * sets off the keys it passes, and a cross-fade key starts its fade on the player. A seek cannot
 * wait for fades to run, so it clears the clips, replays the keys up to the cursor, works out
 * weights and times directly and samples the pose. An editor's preview goes through the seek too.
 */
#include "framework/sequence/AnimationTrack.h"

namespace Thalor::Framework::Sequence {

void CrossFadeAnimationKey::FireEvent()
{
    if (!AnimationComponent)
        return;
    ApplyStateParameters(AnimationComponent->Find(Animation));
    AnimationComponent->CrossFade(Animation, FadeLenght, Mode);
}

void CrossFadeAnimationKey::ApplyStateParameters(ClipState* state) const
{
    if (!state)
        return;
    state->Layer = Layer;
    state->Speed = Speed;
    state->Blend = BlendMode;
    state->Wrap = WrapMode;
}

void AnimationTrack::InitializeEvent(EventOrientedKey& key)
{
    As<AnimationKey>(key).AnimationComponent = Animation;
}

const CrossFadeAnimationKey* AnimationTrack::CrossFadeAt(int index) const
{
    return dynamic_cast<const CrossFadeAnimationKey*>(Keys[index].get());
}

ClipState* AnimationTrack::ClipOf(const CrossFadeAnimationKey* key) const
{
    return key && Animation ? Animation->Find(key->Animation) : nullptr;
}

float AnimationTrack::MaxTime() const
{
    // A last key at 4 s with a clip of 2 s gives 6; a key of another kind adds nothing.
    const ClipState* last = Keys.empty() ? nullptr : ClipOf(CrossFadeAt(int(Keys.size()) - 1));
    return EventOrientedTrack::MaxTime() + (last ? last->Length() : 0);
}

void AnimationTrack::Evaluate(float time)
{
    EventOrientedTrack::Evaluate(time);
    if (IsEditorPreview && Animation && Preview)
        Seek(time);
}

void AnimationTrack::Seek(float time)
{
    EventOrientedTrack::Seek(time);
    if (!Animation || !Animation->IsEnabled())
        return;

    ResetClips();
    if (Index() >= 0)
        ReplayKeys(time);
    else if (ClipState* clip = Animation->Find(DefaultAnimation))
        Show(*clip, PlayMode::StopAll, 1, time);
    Animation->Sample();
}

void AnimationTrack::ResetClips()
{
    const auto reset = [](ClipState* clip) {
        if (clip)
            clip->Time = clip->Weight = 0;
    };
    reset(Animation->Find(DefaultAnimation));
    for (int i = 0; i < std::ssize(Keys); ++i)
        reset(ClipOf(CrossFadeAt(i)));
}

void AnimationTrack::ReplayKeys(float time)
{
    std::array<const CrossFadeAnimationKey*, FadedLayerCount> layerKeys{};
    for (int i = 0; i <= Index(); ++i) {
        const CrossFadeAnimationKey* key = CrossFadeAt(i);
        ClipState* clip = ClipOf(key);
        if (!clip)
            continue;
        const bool fades = key->Layer >= 0 && key->Layer < FadedLayerCount;
        // The slot takes this key and hands back the one before it on the layer. The first key
        // gets null, and with it the full weight.
        const float weight = fades ? FadeOut(std::exchange(layerKeys[key->Layer], key), *key, time) : 1;
        key->ApplyStateParameters(clip);
        Show(*clip, key->Mode, weight, time - key->FireTime);
    }
}

float AnimationTrack::FadeOut(const CrossFadeAnimationKey* outgoing, const CrossFadeAnimationKey& incoming, float time)
{
    ClipState* clip = ClipOf(outgoing);
    if (!clip)
        return 1;
    // Deciding this first keeps a fade length of 0 from being divided by.
    const bool isOver = time >= incoming.FireTime + incoming.FadeLenght;
    // With keys at 1 and 3 s and a fade of 0.5 s, time 3.2 gives a share of 0.4: the outgoing clip
    // keeps 0.6 and stands at 2.2 s.
    const float share = isOver ? 1 : (time - incoming.FireTime) / incoming.FadeLenght;
    clip->Weight = 1 - share;
    clip->Time = isOver ? 0 : time - outgoing->FireTime;
    return share;
}

void AnimationTrack::Show(ClipState& clip, PlayMode mode, float weight, float clipTime)
{
    Animation->CrossFade(clip.Name(), 0, mode);
    clip.Weight = weight;
    clip.Time = clipTime;
}

}  // namespace Thalor::Framework::Sequence
