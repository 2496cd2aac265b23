/*
 * Turns the sections listed in tracks.toml into state machines that play parts of one music file:
 * silence, a lead-in if the loop starts late, the loop and an ending. DefineMusic reads the
 * sections and stores a template per track under its path, and an AudioController with its states
 * is made when such a template is built. Battle, menu and intro tracks share AddTrack and differ
 * in their exits. The builders at the end hand these paths to the players or build from them, so
 * DefineMusic must have run before the music plays.
 */
#include "content/audio/Music.h"

#include "content/audio/Levels.h"
#include "content/audio/Sounds.h"
#include "engine/core/DataNode.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Template.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/SoundVolume.h"
#include "game/audio/AudioControllerSoundVolume.h"
#include "game/audio/GameMusicPlayer.h"
#include "game/audio/GameSounds.h"
#include "game/audio/MainMenuMusic.h"
#include "game/audio/Playback.h"

namespace Thalor::Content {

using namespace Framework::Audio;
using namespace Game;

namespace {

constexpr const char* Silence = "Silence";
constexpr const char* LeadIn = "LeadIn";
constexpr const char* Loop = "Loop";
constexpr const char* SlowLoop = "SlowLoop";
constexpr const char* Ending = "Ending";

/// The menu's tracks after the first and after the second battle theme.
constexpr const char* FirstMenuTrack = "Garden";
constexpr const char* SecondMenuTrack = "Dusk";

/// Seconds. Just enough to keep a cut from clicking.
constexpr float Splice = 0.04f;
/// The menu's music must be gone by the time the screen has faded.
constexpr float MenuFadeOut = 0.6f;
constexpr float IntroCrossFade = 0.4f;

/// The sections of one file, in seconds.
struct Track {
    std::string Name;
    Vector2 Loop;
    Vector2 Ending;
    std::optional<Vector2> Slow;
    std::vector<float> BreakPoints;
};

Vector2 ReadSection(const DataNode& node)
{
    const Vector2 section = node.AsVector2();
    // [0, 40] passes, and a loop that begins at 0 means no lead-in; [40, 40] and [-1, 40] fail.
    if (section.x < 0 || section.y <= section.x)
        node.Fail("must end after it begins");
    return section;
}

Track ReadTrack(const DataNode& node)
{
    return {.Name = node.Key(),
            .Loop = ReadSection(node["loop"]),
            .Ending = ReadSection(node["ending"]),
            .Slow = node.Has("slow") ? std::optional(ReadSection(node["slow"])) : std::nullopt,
            .BreakPoints = node["break_points"].AsFloats()};
}

std::string PathOf(std::string_view track)
{
    // Names a template, not a file: "Music/Garden" is the template whose clip is music/Garden.ogg.
    return fmt::format("Music/{}", track);
}

AudioStateSettings Section(const Track& track, const char* name, Vector2 seconds, std::vector<AudioTransition> exits)
{
    AudioStateSettings state;
    state.Name = name;
    state.Clip = Assets::Load<AudioClip>(fmt::format("music/{}.ogg", track.Name));
    state.Begin = seconds.x;
    state.End = seconds.y;
    state.Transitions = std::move(exits);
    // The begin is left out and the end kept: of the points 8, 24 and 40, a loop from 8 to 40
    // takes 24 and 40, while the lead-in from 0 to 8 takes 8. A point where two sections meet thus
    // belongs to the one that ends there.
    std::ranges::copy_if(track.BreakPoints, std::back_inserter(state.BreakPoints),
                         [&](float point) { return point > seconds.x && point <= seconds.y; });
    return state;
}

void AddLoop(AudioController& music, AudioStateSettings section)
{
    section.Loop = true;
    music.AddState(std::move(section));
}

/// Silent until "Start", and then the lead-in and the loop until one of the exits is taken.
AudioController& AddTrack(SceneObject& object, const Track& track, const std::vector<AudioTransition>& exits)
{
    auto& music = object.Add<AudioController>();
    music.Triggers = {Playback::Start, Playback::End};
    music.DefaultState = Silence;

    // A loop from 8 to 40 gets a lead-in from 0 to 8 with the same exits, so the music can be
    // ended before the loop is reached. A loop from 0 would make an empty lead-in, so Start goes
    // straight to it.
    const bool hasLeadIn = track.Loop.x > 0;
    const AudioTransition start{.Destination = hasLeadIn ? LeadIn : Loop, .Trigger = Playback::Start};
    music.AddState({.Name = Silence, .Transitions = {start}});
    if (hasLeadIn) {
        AudioStateSettings leadIn = Section(track, LeadIn, {0, track.Loop.x}, exits);
        leadIn.NextState = Loop;
        music.AddState(std::move(leadIn));
    }
    AddLoop(music, Section(track, Loop, track.Loop, exits));
    music.AddState(Section(track, Ending, track.Ending, {}));
    return music;
}

void BuildBattleTrack(SceneObject& object, const Track& track)
{
    AudioController& music =
        AddTrack(object, track, {{.Destination = Ending, .Trigger = Playback::End, .FadeOut = Splice}});
    // Comes after AddTrack, because only states that have been added by now are turned down.
    for (AudioState& state : music.States)
        state.VolumeFactor = Levels::BattleMusic;
}

void BuildMenuTrack(SceneObject& object, const Track& track)
{
    // End leads back to Silence, whose exit takes Start, so a menu track can be started again on
    // the same controller.
    AddTrack(object, track,
             {{.Destination = Silence, .Trigger = Playback::End, .FadeOut = MenuFadeOut, .WaitForBreakPoint = false}});
}

/// It follows what is on the screen, so it waits for no bar line.
void BuildIntroTrack(SceneObject& object, const Track& track)
{
    const auto crossFade = [](const char* trigger, const char* destination) {
        return AudioTransition{.Destination = destination,
                               .Trigger = trigger,
                               .FadeIn = IntroCrossFade,
                               .FadeOut = IntroCrossFade,
                               .WaitForBreakPoint = false,
                               .CrossFade = true};
    };
    const AudioTransition end = crossFade(Playback::End, Ending);
    AudioController& music = AddTrack(object, track, {crossFade(Playback::Slow, SlowLoop), end});
    music.Triggers.push_back(Playback::Slow);
    // Only End leads out, so the music does not return from the slow loop to the normal one. A
    // track without a slow section repeats its normal loop here.
    AddLoop(music, Section(track, SlowLoop, track.Slow.value_or(track.Loop), {end}));
    object.Add<AudioControllerSoundVolume>();
}

template <class Player>
Player& AddSounding(SceneObject& parent, std::string name)
{
    SceneObject& object = parent.AddChild(std::move(name));
    // Added before the player, so that the source is there when the player comes; the callers
    // fetch it through the player's object.
    object.Add<AudioSource>();
    return object.Add<Player>();
}

void AddWind(SceneObject& audio)
{
    auto& volume = AddSounding<SoundVolume>(audio, "Wind");
    volume.VolumeFactor = 0.35f;
    auto& wind = volume.GetObject().Require<AudioSource>();
    wind.Clip = Sound("battle/WindLoop");
    wind.Loop = true;
    wind.PlayOnEnable = true;
}

}  // namespace

void DefineMusic()
{
    const DataNode tracks = DataNode::Load(Assets::Path("music/tracks.toml"));
    const auto define = [&](const char* name, void (*build)(SceneObject&, const Track&)) {
        // The sections are read now and copied into the template, so a bad one fails at the start
        // of the run and not when the track is first built. The clip is loaded only at the build.
        Template::Define(PathOf(name), [build, track = ReadTrack(tracks[name])](SceneObject& o) { build(o, track); });
    };
    for (const char* name : {"Caravan", "Gates", "Embers", "Div"})
        define(name, BuildBattleTrack);
    for (const char* name : {FirstMenuTrack, SecondMenuTrack})
        define(name, BuildMenuTrack);
    define("Approach", BuildIntroTrack);
}

void BuildBattleAudio(SceneObject& audio)
{
    constexpr int SecondTracksWave = 3;
    audio.AddChild("Music").Add<GameMusicPlayer>().Fa = {{PathOf("Caravan"), 1},
                                                         {PathOf("Gates"), SecondTracksWave},
                                                         {PathOf("Embers"), 1},
                                                         {PathOf("Div"), SecondTracksWave}};
    auto& call = AddSounding<AttackSoundManager>(audio, "AttackCall");
    call.Clips = Sounds("voices/AttackCall");
    call.GetObject().Require<AudioSource>().Volume = Levels::Battle;
    auto& sounds = AddSounding<GameSounds>(audio, "GameSounds");
    sounds.HeadShot = Sounds("impacts/HeadShot");
    sounds.GetObject().Require<AudioSource>().Volume = Levels::Battle;
    AddWind(audio);
}

void BuildIntroMusic(SceneObject& music)
{
    Template::Find(PathOf("Approach"))->BuildInto(music);
}

void BuildMenuMusic(SceneObject& music)
{
    auto& player = music.Add<MainMenuMusic>();
    player.FaAdress = PathOf(FirstMenuTrack);
    player.EnAdress = PathOf(SecondMenuTrack);
}

// Gives the whole file as a plain clip, without sections or states: Dusk if InfernalSelected is
// set, otherwise Garden.
std::shared_ptr<AudioClip> MenuTheme()
{
    const char* track = GameMusicPlayer::InfernalSelected ? SecondMenuTrack : FirstMenuTrack;
    return Assets::Load<AudioClip>(fmt::format("music/{}.ogg", track));
}

}  // namespace Thalor::Content
