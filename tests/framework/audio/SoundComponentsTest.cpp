/*
 * Tests the small components that set the volume, pitch or clip of an AudioSource, mostly by
 * reading the source's fields after some frames. The fixture owns one source, and its object,
 * Speaker, takes the component under test. Sound settings come from a Global that a test spawns
 * when it needs one, so the behaviour without settings is covered too. Where a one-shot sound is
 * involved, the recording of the audio system is compared instead.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/UiButton.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/ButtonSound.h"
#include "framework/audio/DynamicSoundVolume.h"
#include "framework/audio/MusicPlayer.h"
#include "framework/audio/PitchController.h"
#include "framework/audio/PitchListener.h"
#include "framework/audio/RandomSound.h"
#include "framework/audio/SoundVolume.h"
#include "framework/core/Global.h"
#include "framework/core/settings/Settings.h"
#include "support/EngineTest.h"
#include "support/TestSounds.h"

namespace Thalor::Framework::Audio {
namespace {

class SoundComponentsTest : public EngineTest {
protected:
    Settings& AddSettings(float fxVolume)
    {
        Settings& settings = Spawn<Global>().GetSettings();
        settings.FxVolume = fxVolume;
        return settings;
    }

    // Declared before Speaker, which is taken from it during initialisation.
    AudioSource& Source = Spawn<AudioSource>();
    SceneObject& Speaker = Source.GetObject();
};

TEST_F(SoundComponentsTest, AButtonClicksAtTheVolumeOfTheSettings)
{
    // With no manager in the scene this call must simply do nothing.
    ButtonSoundManager::Play(0);
    Speaker.Add<ButtonSoundManager>([](ButtonSoundManager& manager) {
        manager.Clips = {nullptr, LevelClip(0.5f, 0.01)};
        manager.VolumeScale = 0.5f;
    });
    // The indices -1 and 2 lie outside the two clips and 0 holds a null clip, so none of them may
    // play.
    for (const int index : {-1, 0, 2})
        ButtonSoundManager::Play(index);
    EXPECT_FALSE(Source.IsPlaying());

    auto& button = Spawn<UiButton>();
    button.GetObject().Add<ButtonSound>().SoundIndex = 1;
    RunFrames(1);
    AudioSystem::Get().StartRecording();
    button.Clicked.Raise();
    RunFrames(1);
    AddSettings(0.5f);
    button.Clicked.Raise();
    RunFrames(1);
    // A clip of 0.01 s has 441 samples and a frame 735, which leaves 294 silent. Without settings
    // the level is 0.5 * 0.5 = 0.25; the FxVolume of 0.5 halves it to 0.125.
    EXPECT_EQ(Stretches(AudioSystem::Get().Recording()),
              (std::vector<Stretch>{{0.25f, 441}, {0, 294}, {0.125f, 441}, {0, 294}}));
}

TEST_F(SoundComponentsTest, DynamicVolumeWritesOnlyWhenItsValueChangesAndCanGlide)
{
    Settings& settings = AddSettings(0.5f);
    auto& volume = Speaker.Add<DynamicSoundVolume>();
    EXPECT_EQ(Source.Volume, 0);
    RunFrames(1);
    EXPECT_EQ(Source.Volume, 0.5f);
    // A foreign value survives, because the component compares with its own last value and not
    // with the source.
    Source.Volume = 0.1f;
    RunFrames(5);
    EXPECT_EQ(Source.Volume, 0.1f);

    volume.FadingEnable = true;
    settings.FxVolume = 1;
    RunFrames(10);
    EXPECT_TRUE(Source.Volume > 0.5f && Source.Volume < 0.9f);
    RunSeconds(2);
    EXPECT_NEAR(Source.Volume, 1, 1e-3);

    auto& music = Speaker.Add<AudioController>();
    volume.FadingEnable = false;
    volume.VolumeFactor = 0.25f;
    // The new AudioController is taken up by relinking. From then on its VolumeFactor receives 1 *
    // 0.25, and the source keeps the 1 it had.
    volume.Relink();
    RunFrames(1);
    EXPECT_EQ(music.VolumeFactor, 0.25f);
    EXPECT_NEAR(Source.Volume, 1, 1e-3);
}

TEST_F(SoundComponentsTest, FixedVolumeIsTakenOnEnablingAndIsSilenceWithoutSettings)
{
    auto& volume = Speaker.Add<SoundVolume>();
    EXPECT_EQ(Source.Volume, 0);
    AddSettings(0.5f);
    volume.VolumeFactor = 0.5f;
    // Settings and factor are read on enabling, so the component is switched off and on to pick up
    // 0.5 * 0.5 = 0.25.
    volume.SetEnabled(false);
    volume.SetEnabled(true);
    EXPECT_EQ(Source.Volume, 0.25f);
}

TEST_F(SoundComponentsTest, OverlappingPitchChangesBendTheMusicAndComeBackToTheFirstPitch)
{
    auto& pitch = Spawn<PitchController>();
    // Held as a Ref, since the second controller is gone after some frames and the Ref then tests
    // false.
    const Ref<PitchController> duplicate = Spawn<PitchController>();
    SceneObject& band = SceneObject::Create("Band", [](SceneObject& object) {
        object.Add<PitchListener>();
        object.Add<AudioController>().AddState({.Name = "Theme"});
    });

    pitch.Change(0.5f, 2, true);
    RunSeconds(1.5);
    EXPECT_FALSE(duplicate);
    EXPECT_NEAR(band.Require<AudioSource>().Pitch, 0.5f, 0.01);
    // This change begins while the pitch is still bent to 0.5. Taking that as the pitch to return
    // to would end the test at 0.5 instead of 1.
    pitch.Change(0.7f, 1, true);
    RunSeconds(1.1);
    pitch.Change(0.2f, 1, false);
    RunSeconds(3);
    EXPECT_NEAR(band.Require<AudioSource>().Pitch, 1, 0.01);
}

TEST_F(SoundComponentsTest, APitchListenerWithoutAControllerWarnsAndPlaysAtNormalPitch)
{
    Source.Pitch = 2;
    Speaker.Add<PitchListener>();
    RunFrames(3);
    EXPECT_EQ(Source.Pitch, 1);
    // Three frames without a controller give a single warning.
    EXPECT_EQ(Logs.Take(LogType::Warning, "There is no instance of PitchController"), 1);
}

TEST_F(SoundComponentsTest, TheMusicPlayerFadesBetweenClipsAndRestartsOnlyOneThatHasStopped)
{
    auto& player = Speaker.Add<MusicPlayer>();
    const auto first = LevelClip(0.5f, 10);
    // The last two arguments are the fade-in and the fade-out of what played before. Nothing
    // played, so the 5 s are not waited for: after 31 frames the volume is about half of 0.8.
    player.Play(first, 0.8f, 1, 5);
    RunFrames(31);
    EXPECT_NEAR(Source.Volume, 0.4f, 0.01);

    // The same clip is still playing, so just the volume changes. The position runs on to about
    // 0.5 + 1 = 1.5 s.
    player.Play(first, 1, 0, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(Source.Volume, 1);
    EXPECT_NEAR(Source.Position(), 1.5f, 0.02);

    // Reaching volume 0 stops the source, which is why the next Play of the same clip starts it
    // again.
    player.FadeTo(0, 0.5f);
    RunSeconds(1);
    EXPECT_FALSE(Source.IsPlaying());
    player.Play(first, 1, 0, 0);
    RunFrames(2);
    EXPECT_TRUE(Source.IsPlaying());

    player.Play(LevelClip(0.25f, 10), 1, 0, 1);
    RunSeconds(1.5);
    EXPECT_NE(Source.Clip, first);
    // The old clip takes 1 s to fade out before the new one starts, which leaves 0.5 s of the 1.5.
    EXPECT_NEAR(Source.Position(), 0.5f, 0.02);
}

TEST_F(SoundComponentsTest, ARandomSoundPlaysOnEachEnablingOrWarnsOfAnEmptyEntry)
{
    Speaker.Add<RandomSound>([](RandomSound& sound) { sound.Sounds = {LevelClip(0.5f, 1), nullptr}; });
    // Adding the component is the first of the twenty enablings; the loop makes the other
    // nineteen.
    int played = Source.IsPlaying();
    for (int round = 1; round < 20; ++round) {
        Speaker.SetActive(false);
        Speaker.SetActive(true);
        played += Source.IsPlaying();
    }
    // The pick is random, so the bounds are wide; they just show that both entries come up.
    EXPECT_TRUE(played > 3 && played < 17);
    // Entry 1 is the null one. An enabling either plays or warns, so the two counts add up to 20.
    EXPECT_EQ(Logs.Take(LogType::Warning, "Sound 1 of Object"), 20 - played);
}

}  // namespace
}  // namespace Thalor::Framework::Audio
