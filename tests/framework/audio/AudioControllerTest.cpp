/*
 * Records what the audio system mixes and checks, to the sample, when an AudioController starts,
 * loops, fades and switches its states. Clips have a constant level, so a recording reduces to
 * stretches of equal level, and the level tells which state was heard. Music() builds the Calm,
 * Battle and Over machine that most tests share; they set triggers at chosen times and compare the
 * stretches with the break points. Times in the tests count from the start of the recording, one
 * second before Calm is first heard.
 */
#include "framework/audio/AudioController.h"

#include "engine/audio/AudioSystem.h"
#include "support/EngineTest.h"
#include "support/TestSounds.h"

namespace Thalor::Framework::Audio {
namespace {

constexpr float Calm = 0.25f;
constexpr float Battle = 0.5f;
constexpr int64_t FrameOfSound = MixRate / 60;

class AudioControllerTest : public EngineTest {
protected:
    // Recording starts before a controller exists, so sample 0 is the zero of the times used
    // below.
    AudioControllerTest() { AudioSystem::Get().StartRecording(); }

    /// "Calm" loops for 4.01 s with a break point every second, from one second after the first frame.
    AudioController& Music(AudioTransition way = {}, float volumeFactor = 1)
    {
        // Destination and trigger are overwritten here, so a test passes just the fades and flags
        // it is about.
        way.Destination = "Battle";
        way.Trigger = "High";
        return Spawn<AudioController>([&](AudioController& music) {
            music.Triggers = {"High", "End"};
            music.DefaultState = "Calm";
            music.VolumeFactor = volumeFactor;
            // The break points are out of order on purpose: the switch must still come at the next
            // one in time.
            music.AddState({.Name = "Calm",
                            .Loop = true,
                            .Clip = LevelClip(Calm, 4.01),
                            .Transitions = {way, {.Destination = "Over", .Trigger = "End"}},
                            .BreakPoints = {3, 1, 2}});
            music.AddState({.Name = "Battle",
                            .Loop = true,
                            .Clip = LevelClip(Battle, 4.01),
                            .Transitions = {{.Destination = "Over", .Trigger = "End"}}});
            // Without a clip this state is silence, which shows in the recording as level 0.
            music.AddState({.Name = "Over"});
        });
    }

    static std::vector<Stretch> Heard() { return Stretches(AudioSystem::Get().Recording()); }
    static float LevelAt(double seconds) { return AudioSystem::Get().Recording().at(size_t(seconds * MixRate)).Left; }
};

TEST_F(AudioControllerTest, MusicLoopsWithoutAGapAndSwitchesOnTheSampleOfABreakPoint)
{
    auto& music = Music();
    // Laps end at 5.01, 9.02 and 13.03 s, so 14.5 s lies 1.47 s into the fourth lap. The next
    // break point, 2 s into it, falls at 15.03 s: the trigger is still set at 14.75 s and used up
    // by 25 s.
    RunSeconds(14.5);
    EXPECT_EQ(music.CurrentState()->Name, "Calm_LOOP");
    music["High"]->Set();
    RunSeconds(0.25);
    EXPECT_TRUE(music["High"]->IsActive());
    RunSeconds(10.25);
    EXPECT_FALSE(music["High"]->IsActive());

    const int64_t calmFrames = std::llround((3 * 4.01 + 2) * MixRate);
    EXPECT_EQ(Heard(), (std::vector<Stretch>{{0, MixRate}, {Calm, calmFrames}, {Battle, 24 * MixRate - calmFrames}}));
}

TEST_F(AudioControllerTest, PastTheLastBreakPointItWaitsForTheEndAndASecondTriggerWaitsItsTurn)
{
    auto& music = Music();
    // This is 3.5 s into the clip, past the break point at 3, so the switch waits for the end at
    // 4.01. High wins although End was set first, since its transition is listed first; End stays
    // set and takes Battle to Over after one lap.
    RunSeconds(4.5);
    music["End"]->Set();
    music["High"]->Set();
    RunSeconds(5.5);
    const int64_t lap = std::llround(4.01 * MixRate);
    EXPECT_EQ(Heard(), (std::vector<Stretch>{{0, MixRate}, {Calm, lap}, {Battle, lap}, {0, 9 * MixRate - 2 * lap}}));
    EXPECT_EQ(music.CurrentState()->Name, "Over");
}

TEST_F(AudioControllerTest, FadesEndAndBeginAtTheSwitch)
{
    auto& music = Music({.FadeIn = 0.5f, .FadeOut = 1});
    RunSeconds(1.5);
    // The break point at 2 s is half a second away, too near for a fade-out of 1 s. The one at 3 s
    // is taken: Calm fades from 2 to 3 s, then Battle rises until 3.5 s.
    music["High"]->Set();
    RunSeconds(3);
    for (const auto& [time, level] :
         {std::pair(1.9, Calm), {2.5, Calm / 2}, {2.999, 0}, {3.25, Battle / 2}, {3.6, Battle}})
        EXPECT_NEAR(LevelAt(time), level, 0.02) << time;
}

TEST_F(AudioControllerTest, ASyncedCrossFadeOverlapsInStepAndStillLoopsWithoutAGap)
{
    auto& music = Music({.FadeIn = 2.5f, .FadeOut = 2.5f, .CrossFade = true, .Sync = true});
    music.BufferTime = 0.5f;
    RunSeconds(1.25);
    music["High"]->Set();
    RunSeconds(1.5);
    EXPECT_NEAR(music.NextState()->AudioTime(), music.CurrentState()->AudioTime(), 1e-4);
    RunSeconds(5);
    // The fade ends at the break point 3 s into the clip, at 4 s, and so began at 1.5 s. Halfway,
    // at 2.75 s, both states are at half volume: 0.125 + 0.25 = 0.375.
    EXPECT_NEAR(LevelAt(2.75), (Calm + Battle) / 2, 0.01);
    // Battle plays alone from 4 to 7.75 s and passes its loop point at about 5.01 s; a gap there
    // would cut this stretch short.
    EXPECT_GT(Heard().back().Frames, 3 * MixRate);
}

TEST_F(AudioControllerTest, ATriggerSetBeforeTheFirstFrameLeavesASilentStateAtOnce)
{
    auto& music = Spawn<AudioController>([](AudioController& music) {
        music.Triggers = {"Start"};
        music.DefaultState = "Wait";
        // The first transition names a trigger that does not exist; it is passed over and does not
        // block the second.
        music.AddState({.Name = "Wait",
                        .Transitions = {{.Destination = "Rest", .Trigger = "Unknown"},
                                        {.Destination = "Rest", .Trigger = "Start"}}});
        music.AddState({.Name = "Rest", .NextState = "Theme"});
        music.AddState({.Name = "Theme", .NextState = "", .Clip = LevelClip(Calm, 5), .Begin = 1, .End = 4});
    });
    EXPECT_FALSE(music["Unknown"]);
    music["Start"]->Set();
    RunSeconds(5);
    // Two silent states cost one frame each. Theme then plays from 1 to 4, which is 3 s of its 5 s
    // clip.
    EXPECT_EQ(Heard(),
              (std::vector<Stretch>{{0, 2 * FrameOfSound}, {Calm, 3 * MixRate}, {0, 2 * MixRate - 2 * FrameOfSound}}));
}

TEST_F(AudioControllerTest, AMutedControllerLetsNoSampleThrough)
{
    auto& music = Music({}, 0);
    RunSeconds(4);
    music.VolumeFactor = 1;
    RunSeconds(0.5);
    music.VolumeFactor = 0;
    RunSeconds(6);
    // A state that starts at once comes in at the muted volume, not at full volume until the next frame.
    music.FadeTo("Battle", 0, 0, false);
    RunSeconds(1);
    EXPECT_EQ(music.CurrentState()->Name, "Battle");
    EXPECT_GE(Heard().front().Frames, 4 * MixRate);
    // Of the last 7 s, less than a tenth may sound, so muting works within a few frames and holds
    // through the switch.
    EXPECT_GT(Heard().back().Frames, 6.9 * MixRate);
}

TEST_F(AudioControllerTest, AStopInMidTransitionSilencesEverythingAndTriggersWorkAgain)
{
    auto& music = Music();
    RunSeconds(1.5);
    music["High"]->Set();
    RunFrames(2);
    // Battle is due at 2 s, so the stop must also cancel a start that is already planned.
    music.Stop();
    RunSeconds(6);
    EXPECT_EQ(Heard().back(), (Stretch{0, 6 * MixRate}));

    music["High"]->Set();
    // Nothing is playing after the stop, so there is no break point to wait for.
    RunFrames(3);
    EXPECT_EQ(Heard().back().Level, Battle);
}

TEST_F(AudioControllerTest, FadeToCutsIntoATransitionButIgnoresTheCurrentState)
{
    auto& music = Music();
    RunSeconds(1.25);
    music.FadeTo("Calm", 0, 0, false);
    EXPECT_FALSE(music.NextState());
    music["High"]->Set();
    RunSeconds(0.25);
    // The switch to Battle was due at 2 s; this cut at 1.5 s replaces it, so Calm is heard for
    // half a second and Battle not at all.
    music.FadeTo("Over", 0, 0, false);
    RunSeconds(2);
    EXPECT_EQ(Heard(), (std::vector<Stretch>{{0, MixRate}, {Calm, MixRate / 2}, {0, 2 * MixRate}}));
}

}  // namespace
}  // namespace Thalor::Framework::Audio
