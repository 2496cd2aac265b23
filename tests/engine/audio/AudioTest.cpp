/*
 * Drives the audio system frame by frame and compares what it recorded, sample by sample where
 * possible, with what the sources should have played. Each frame mixes 735 samples, a sixtieth of
 * a second at MixRate, so positions and clock values can be worked out exactly. Clips of a
 * constant level turn a recording into a short list of stretches, in which a gap or a late start
 * shows as a wrong length. Recording has to be started before the frames that a test wants to look
 * at.
 */
#include "bench/AllocationCounter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OggDecoder.h"
#include "engine/platform/Assets.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/TestSounds.h"

namespace Thalor {
namespace {

class AudioTest : public EngineTest {
protected:
    static AudioSystem& Audio() { return AudioSystem::Get(); }
    // Needs a recording with at least one frame mixed into it, as back() on an empty one is
    // undefined.
    static StereoFrame LastHeard() { return Audio().Recording().back(); }

    AudioSource& SourceOf(std::shared_ptr<AudioClip> clip)
    {
        return Spawn<AudioSource>([&](AudioSource& source) { source.Clip = std::move(clip); });
    }
};

TEST_F(AudioTest, ScheduledStartAndEndLandOnTheirSamples)
{
    Audio().StartRecording();
    auto& source = SourceOf(LevelClip(0.5f, 1));
    // Neither time falls on a frame's edge: 1234 is 499 samples into the second frame and 5001 is
    // 591 into the seventh. Rounding to whole frames would therefore show.
    source.PlayScheduled(1234.0 / MixRate);
    source.SetScheduledEndTime(5001.0 / MixRate);

    RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
    RunFrames(1);
    EXPECT_TRUE(source.IsPlaying());
    // Two frames have mixed 1470 samples, of which the source played the last 236.
    EXPECT_FLOAT_EQ(source.Position(), (2 * 735 - 1234.0f) / MixRate);
    RunFrames(8);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Stretches(Audio().Recording()), (std::vector<Stretch>{{0, 1234}, {0.5f, 5001 - 1234}, {0, 7350 - 5001}}));
}

TEST_F(AudioTest, AStartThatIsJustMissedKeepsItsPlaceInTime)
{
    RunFrames(2);
    Audio().StartRecording();
    // The start lies 300 samples in the past, so these are skipped rather than played late: 1000 -
    // 300 = 700 are heard, and the frame's other 35 are silent.
    SourceOf(LevelClip(0.5f, 1000.0 / MixRate)).PlayScheduled(Audio().Clock() - 300.0 / MixRate);
    RunFrames(1);
    EXPECT_EQ(Stretches(Audio().Recording()), (std::vector<Stretch>{{0.5f, 700}, {0, 35}}));
}

TEST_F(AudioTest, ALoopHasNoGapAtAnyPitchOrRate)
{
    Audio().StartRecording();
    // At this length, rate and pitch the loop goes round about 52 times in the half second, with a
    // fractional step through the clip. Any sample of silence or of a wrong blend at the seam
    // would split the single stretch expected below.
    auto& source = SourceOf(LevelClip(0.25f, 0.013, 22050));
    source.Loop = true;
    source.Pitch = 1.37f;
    source.Play();
    RunFrames(30);
    EXPECT_EQ(Stretches(Audio().Recording()), (std::vector<Stretch>{{0.25f, 30 * 735}}));
}

TEST_F(AudioTest, LongMusicIsStreamedSampleForSampleFromAnyPositionAndRoundItsLoop)
{
    const auto clip = Assets::Load<AudioClip>(TestData("sweep.ogg"));
    ASSERT_TRUE(clip->IsStreamed());
    EXPECT_FLOAT_EQ(clip->Length(), 6);
    std::vector<int16_t> whole(size_t(clip->FrameCount()) * 2);
    // Decodes the whole file in one go as the reference, with left and right samples interleaved.
    OggDecoder(clip->Ogg()).Read(whole);

    for (const float start : {0.0f, 0.01f, 2.5f, 5.9f}) {
        Restart();
        Audio().StartRecording();
        auto& source = SourceOf(clip);
        source.Loop = true;
        source.SetPosition(start);
        source.Play();
        RunSeconds(0.5);

        // The start at 5.9 s reaches the clip's end at 6 s after a fifth of the run, so the index
        // has to wrap with the loop. Exact comparison works because a 16-bit sample divided by
        // 32768 is represented exactly in a float.
        int64_t frame = std::llround(double(start) * MixRate);
        for (const StereoFrame& heard : Audio().Recording()) {
            ASSERT_EQ(heard.Left, whole[frame * 2] / 32768.0f) << "from " << start << " s, frame " << frame;
            ASSERT_EQ(heard.Right, whole[frame * 2 + 1] / 32768.0f);
            frame = (frame + 1) % clip->FrameCount();
        }
    }
}

TEST_F(AudioTest, SoundsRunTheSameWhetherOrNotTheyAreMixedAndIgnoreTheTimeScale)
{
    // Returns the position after every frame until the sound ends. The unmixed run also has a time
    // scale of 0, so one comparison covers both conditions.
    const auto history = [&](bool mixed) {
        Restart();
        if (mixed)
            Audio().StartRecording();
        Time::SetScale(mixed ? 1 : 0);
        auto& source = SourceOf(Assets::Load<AudioClip>(TestData("beep.ogg")));
        source.Pitch = 0.61f;
        source.Play();
        std::vector<float> positions;
        RunUntil([&] {
            positions.push_back(source.Position());
            return !source.IsPlaying();
        });
        EXPECT_NEAR(Audio().Clock(), 0.25 / 0.61, FrameTime);
        return positions;
    };
    EXPECT_EQ(history(false), history(true));
}

TEST_F(AudioTest, OneShotsOverlapCountAsPlayingAndEndWithTheirSource)
{
    Audio().StartRecording();
    auto& source = SourceOf(nullptr);
    source.Volume = 0.5f;
    source.PlayOneShot(LevelClip(0.5f, 1));
    source.PlayOneShot(LevelClip(0.5f, 1), 0.5f);
    RunFrames(1);
    EXPECT_TRUE(source.IsPlaying());
    // The first shot gives 0.5 * 0.5 = 0.25 and the second, with its own volume of 0.5, another
    // 0.125.
    EXPECT_EQ(LastHeard().Left, 0.375f);

    source.GetObject().SetActive(false);
    // Silence afterwards shows two things: deactivating ended the running shots, and an inactive
    // source starts no new one.
    source.PlayOneShot(LevelClip(0.5f, 1));
    RunFrames(1);
    EXPECT_EQ(LastHeard().Left, 0);
}

TEST_F(AudioTest, ADinNeitherClipsNorCutsTheMusic)
{
    Audio().StartRecording();
    auto& music = SourceOf(LevelClip(0.01f, 1));
    music.Volume = 0.1f;
    music.Play();
    auto& guns = SourceOf(nullptr);
    for (int shot = 0; shot < 500; ++shot)
        guns.PlayOneShot(LevelClip(0.9f, 0.1));
    RunFrames(10);
    EXPECT_TRUE(music.IsPlaying());
    // The shots alone would add up to 500 * 0.9 = 450, and the peak must still come out at full
    // scale.
    EXPECT_NEAR(std::ranges::max(Audio().Recording(), {}, &StereoFrame::Left).Left, 1, 1e-6);
}

TEST_F(AudioTest, TheLimiterCountsTheFramesThatItTurnsDownAndNoOthers)
{
    Audio().StartRecording();
    SourceOf(LevelClip(0.5f, 1)).Play();
    RunFrames(10);
    EXPECT_EQ(Audio().LimitedFrames(), 0);

    constexpr int Overload = 100;
    // Together the two sounds reach 1.25 for 100 samples. The first lasts a full second, so it is
    // still there while the gain recovers.
    SourceOf(LevelClip(0.75f, double(Overload) / MixRate)).Play();
    RunFrames(30);
    // The frames that would clip, and those of the release after them, until the gain is whole again.
    EXPECT_GT(Audio().LimitedFrames(), Overload + MixRate / 50);
    // The bounds put the release between 20 ms (882 samples) and 100 ms (4410 samples).
    EXPECT_LT(Audio().LimitedFrames(), Overload + MixRate / 10);
}

TEST_F(AudioTest, PausesHoldThePositionAndTheListenersAlsoTheClock)
{
    auto& source = SourceOf(LevelClip(0.5f, 2));
    source.Play();
    RunFrames(30);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    RunFrames(30);
    // Play after Pause goes on from 0.5 s, whereas Play on a running source, as at the end of this
    // test, starts again from 0.
    source.Play();
    AudioListener::SetPaused(true);
    RunFrames(30);
    // Of the 90 frames so far, the 60 outside the listener's pause count; the source's own pause
    // does not stop the clock.
    EXPECT_DOUBLE_EQ(Audio().Clock(), 1);
    AudioListener::SetPaused(false);
    RunFrames(30);
    EXPECT_FLOAT_EQ(source.Position(), 1);

    source.Play();
    EXPECT_EQ(source.Position(), 0);
}

TEST_F(AudioTest, ASourceCanPlayOnThroughTheListenersPause)
{
    auto& source = SourceOf(LevelClip(0.5f, 2));
    source.IgnoreListenerPause = true;
    AudioListener::SetPaused(true);
    source.Play();
    RunFrames(30);
    EXPECT_FLOAT_EQ(source.Position(), 0.5f);
    EXPECT_EQ(Audio().Clock(), 0);
}

TEST_F(AudioTest, APlacedSoundFadesWithDistanceAndComesFromItsSide)
{
    Audio().StartRecording();
    Transform& ears = Spawn<AudioListener>().GetTransform();
    auto& source = SourceOf(LevelClip(0.5f, 1));
    source.SpatialBlend = 1;
    source.GetTransform().SetPosition({2 * source.MinDistance, 0, 0});
    source.Play();
    RunFrames(1);
    // At twice MinDistance the level of 0.5 is halved.
    EXPECT_FLOAT_EQ(LastHeard().Right, 0.25f);
    EXPECT_LT(LastHeard().Left, 0.1f);

    // A quarter turn puts the source on the ears' middle line, so both sides hear it alike.
    ears.SetEulerAngles({0, 90, 0});
    RunFrames(2);
    EXPECT_NEAR(LastHeard().Left, 0.25f, 1e-4);
    EXPECT_NEAR(LastHeard().Right, 0.25f, 1e-4);
}

TEST_F(AudioTest, AMovieIsHeardWhileTheListenerIsSilencedAndPaused)
{
    Audio().StartRecording();
    SourceOf(LevelClip(0.25f, 1)).Play();
    AudioListener::SetVolume(0);
    AudioListener::SetPaused(true);
    Audio().PushMovieSound(std::vector<StereoFrame>(1000, {0.5f, 0.5f}));
    RunFrames(1);
    // One frame took 735 of the 1000 samples.
    EXPECT_DOUBLE_EQ(Audio().QueuedMovieSound(), 265.0 / MixRate);
    Audio().PushMovieSound(std::vector<StereoFrame>(100, {0.75f, 0.75f}));
    RunFrames(1);
    // The second frame plays the remaining 265, then the 100 pushed later, and 735 - 365 = 370 are
    // silent. The source's 0.25 appears nowhere.
    EXPECT_EQ(Stretches(Audio().Recording()), (std::vector<Stretch>{{0.5f, 1000}, {0.75f, 100}, {0, 370}}));
}

TEST_F(AudioTest, AMissingOrDamagedFileIsLoggedAndPlaysAsSilence)
{
    const Bytes beep = Files::ReadBytes(TestData("beep.ogg"));
    Files::Write(DataDir.Path() / "cut.ogg", ByteSpan(beep).first(100));
    Files::Write(DataDir.Path() / "empty.ogg", "");
    for (const char* name : {"cut.ogg", "empty.ogg", "missing.ogg"}) {
        auto& source = SourceOf(Assets::Load<AudioClip>((DataDir.Path() / name).string()));
        EXPECT_EQ(Logs.Take(LogType::Error, name), 1);
        source.Play();
        // The limit matters: a clip without usable data must come to an end and not leave its
        // source playing for ever.
        EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }, 1));
    }
}

TEST_F(AudioTest, SteadyPlayingAndFiringAllocateNothing)
{
    const auto shot = LevelClip(0.1f, 0.1);
    auto& source = SourceOf(Assets::Load<AudioClip>(TestData("sweep.ogg")));
    source.Play();
    // Loading the clips and the first frames may allocate, so they come before the counter is
    // made.
    RunFrames(2);

    const AllocationCounter allocations;
    for (int frame = 0; frame < 60; ++frame) {
        source.PlayOneShot(shot);
        RunFrames(1);
    }
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(AudioTest, ADeviceDrivesTheClockFromItsOwnThreadAlsoAfterAChangeOfFormat)
{
    // SDL reads the driver's name from the environment when audio is opened, so this must come
    // first. The dummy driver takes samples without needing hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio().OpenDevice();
    Audio().SetOutputSampleRate(48000);
    Audio().SetSpeakerMode(SpeakerMode::Mono);
    ASSERT_TRUE(Audio().HasDevice());

    const auto shot = LevelClip(0.1f, 0.02);
    auto& source = SourceOf(Assets::Load<AudioClip>(TestData("sweep.ogg")));
    source.Play();
    // No frames are run here; the position can advance just because the device asks for samples.
    EXPECT_TRUE(AwaitUntil([&] {
        source.PlayOneShot(shot);
        return source.Position() > 0.2f;
    }));
    EXPECT_GT(Audio().Clock(), 0.2);
}

TEST_F(AudioTest, AMachineWithoutADevicePlaysSilently)
{
    // No SDL driver has this name, so opening a device fails. Both settings have to precede
    // Restart to take effect in the new run.
    setenv("SDL_AUDIODRIVER", "none", 1);
    Options.UseSoundDevice = true;
    Restart();
    EXPECT_FALSE(Audio().HasDevice());
    auto& source = SourceOf(LevelClip(0.5f, 0.5));
    source.Play();
    RunFrames(15);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Position(), 0.25f);
    RunFrames(45);
    EXPECT_FALSE(source.IsPlaying());
    // Without a device the frames drive the clock: 15 + 45 frames make one second, also past the
    // sound's end.
    EXPECT_DOUBLE_EQ(Audio().Clock(), 1);
}

}  // namespace
}  // namespace Thalor
