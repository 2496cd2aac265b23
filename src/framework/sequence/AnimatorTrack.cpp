/*
 * Fires keys on an Animator in forward play and rebuilds its state on a seek. That state depends
 * on what happened before, so a seek restores the defaults, then in turn advances the animator to
 * a key's time and replays the key, up to the cursor.
 */
#include "framework/sequence/AnimatorTrack.h"

#include "engine/animation/Animator.h"

namespace Thalor::Framework::Sequence {

void AnimatorTrack::InitializeEvent(EventOrientedKey& key)
{
    As<AnimatorKey>(key).Animator = Animator;
}

void AnimatorTrack::Evaluate(float time)
{
    EventOrientedTrack::Evaluate(time);
    // In the game the frame advances it.
    if (IsEditorPreview && Animator && Preview && DeltaTime() != 0)
        Animator->Advance(DeltaTime());
}

void AnimatorTrack::Seek(float time)
{
    // Comes first: it places the cursor for the loop and empties the list of running keys, which
    // Replay fills again.
    EventOrientedTrack::Seek(time);
    if (!Animator || (IsEditorPreview && !Preview))
        return;

    ResetParameters();
    float reached = 0;
    // With keys at 1 and 3 s, a seek to 5 advances by 1, replays, advances by 2, replays, then
    // advances by 1 twice.
    for (int i = 0; i <= Index(); ++i) {
        EventOrientedKey& key = *Keys[i];
        if (key.FireTime > reached)
            Animator->Advance(key.FireTime - reached);
        Replay(key, time);
        reached = key.FireTime;
    }
    if (time > reached) {
        // In two halves, so that even a short rest both takes a transition and plays on after it.
        const float half = (time - reached) / 2;
        Animator->Advance(half);
        Animator->Advance(half);
    }
}

void AnimatorTrack::ResetParameters()
{
    for (const Parameter& parameter : Parameters) {
        switch (parameter.ParameterType) {
        case AnimatorParameterType::Float: Animator->SetFloat(parameter.Name, parameter.DefaultFloat); break;
        case AnimatorParameterType::Int: Animator->SetInteger(parameter.Name, parameter.DefaultInt); break;
        case AnimatorParameterType::Bool: Animator->SetBool(parameter.Name, parameter.DefaultBool); break;
        case AnimatorParameterType::Trigger: Animator->ResetTrigger(parameter.Name); break;
        }
    }
    Animator->CrossFade(StartStateName, 0, 0);
}

void AnimatorTrack::Replay(EventOrientedKey& key, float time)
{
    InitializeEvent(key);
    // A glide that is over jumps to its target; one still under way is started, so that forward
    // play carries it on.
    if (key.IsSingleExecution() || time > key.FireTime + key.Length())
        return key.FireEvent();
    StartKey(key);
    key.UpdateEvent(time);
}

}  // namespace Thalor::Framework::Sequence
