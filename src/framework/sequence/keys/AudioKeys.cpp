/*
 * Carries out the audio keys when their track fires them: each checks its references first, and on
 * a missing one logs a warning and leaves the sound as it is.
 */
#include "framework/sequence/keys/AudioKeys.h"

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioController.h"

namespace Thalor::Framework::Sequence {

void PlayAudio::FireEvent()
{
    if (!Source || !Clip)
        return Log::Warning("Invalid audio source and clip for PlayAudio event");
    Source->Stop();
    Source->Clip = Clip;
    Source->Loop = Loop;
    Source->Play();
}

void PauseOrResumeAudio::FireEvent()
{
    if (!Source)
        return Log::Warning("Invalid audio source for PauseOrResume event");
    // Resuming is a plain Play, so it does not check that the source was paused before.
    if (Pause)
        Source->Pause();
    else
        Source->Play();
}

void StopAudio::FireEvent()
{
    if (!Source)
        return Log::Warning("Invalid audio source for StopAudio event");
    Source->Stop();
}

void AudioControllerTriggerEvent::FireEvent()
{
    if (!Audio)
        return Log::Warning("Invalid AudioController");
    if (Trigger.empty())
        return Log::Warning("invalid trigger name");
    // Looked up by name at each firing, so a changed Trigger counts from the next one.
    const auto trigger = (*Audio)[Trigger];
    if (!trigger)
        return Log::Warning("trigger not found");
    if (Set)
        trigger->Set();
    else
        trigger->Reset();
}

}  // namespace Thalor::Framework::Sequence
