/*
 * Steers music by setting one trigger and resetting its opposite, and takes the checks for a
 * missing Global, template, controller or trigger off the callers.
 */
#include "game/audio/Playback.h"

#include "engine/scene/Template.h"
#include "framework/audio/AudioController.h"
#include "framework/core/Global.h"

namespace Thalor::Game {

using namespace Framework;

void Playback::PlayAny(const Ref<AudioSource>& source, std::span<const std::shared_ptr<AudioClip>> clips,
                       SoundCategory category)
{
    if (const Ref<Global> global = Global::Instance())
        global->PlayOneShotRandom(source, clips, category);
}

Playback::Music Playback::LoadMusic(std::string_view path)
{
    const Template* music = Template::Find(path);
    return music ? music->Instantiate().Get<Audio::AudioController>() : nullptr;
}

void Playback::Set(const Music& music, std::string_view trigger)
{
    // A missing controller and a missing trigger both come out as null, so one test covers them.
    if (const auto found = music ? (*music)[trigger] : nullptr)
        found->Set();
}

void Playback::Reset(const Music& music, std::string_view trigger)
{
    if (const auto found = music ? (*music)[trigger] : nullptr)
        found->Reset();
}

void Playback::Begin(const Music& music)
{
    // An earlier Mute leaves the factor at 0, so it has to be raised again.
    if (music)
        music->VolumeFactor = 1;
    Set(music, Start);
    Reset(music, End);
}

void Playback::Finish(const Music& music)
{
    Reset(music, Start);
    Set(music, End);
}

void Playback::Mute(const Music& music)
{
    // The triggers are left alone: the music goes on unheard rather than ending.
    if (music)
        music->VolumeFactor = 0;
}

}  // namespace Thalor::Game
