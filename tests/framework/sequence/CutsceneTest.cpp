/*
 * Plays a whole four-second cutscene in a running scene and checks light, pose, sound, subtitles
 * and animator against the playback time. The fixture wires one timeline with a track group for
 * scenery and one for actors, and most tests start it through a trigger volume or move it by
 * seeking. Expected values follow from the key times set in the fixture, so moving a key there
 * affects many tests. A separate fixture draws a translated subtitle offscreen and reads the
 * pixels back.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "framework/audio/AudioSubtitle.h"
#include "framework/audio/SubRendererOnGUI.h"
#include "framework/core/Global.h"
#include "framework/core/scenes/CheckPoint.h"
#include "framework/core/settings/Settings.h"
#include "framework/core/text/Persian.h"
#include "framework/gui/screens/FadeScreen.h"
#include "framework/sequence/AnimationTrack.h"
#include "framework/sequence/AnimatorTrack.h"
#include "framework/sequence/ContinuousTracks.h"
#include "framework/sequence/Matinee.h"
#include "framework/sequence/MatineeBreak.h"
#include "framework/sequence/PropertyProxies.h"
#include "framework/sequence/SoundTrack.h"
#include "framework/sequence/keys/ObjectKeys.h"
#include "framework/triggers/DelayedTriggers.h"
#include "support/PhysicsProps.h"
#include "support/PuppetTest.h"
#include "support/TestSounds.h"

namespace Thalor::Framework::Sequence {
namespace {

using Audio::AudioSubtitle;
using Audio::SubRendererOnGUI;

/// Four seconds, set off by a player who falls into a volume. The sun rises and the gate lifts throughout.
/// At 0.5 a voice speaks two lines; at 1 the puppet strikes and the guard's alarm begins to grow; at 2 the guard
/// strikes; at 3 an army appears.
class CutsceneTest : public PuppetTest {
protected:
    static constexpr float VoiceLevel = 0.5f;
    static constexpr float Slack = 0.03f;  ///< More than a frame moves any of these values.

    CutsceneTest()
    {
        // The army starts hidden so that both ways of showing it can be seen: the event key at 3
        // and the checkpoint used by a skip.
        Army.SetActive(false);
        // Idle goes in first and serves as the default clip, which the unnamed key at 0 plays. The
        // hips stand at height 1 in Idle and at 2 in Strike, so their height tells which clip has
        // the upper hand.
        for (const char* clip : {"Idle", "Strike"})
            Clips.AddClip(PuppetModel->Clip(clip));
        DressGuard();
        WriteSubtitles();
        SceneObject::Create("Cutscene", [this](SceneObject& root) {
            Timeline = root.Add<Matinee>();
            Timeline->EndTime = 4;
            root.Add<CheckPoint>().Activates = {Army};
            // The break looks for a Matinee and a CheckPoint, so it is added after both of them.
            Skip = root.Add<MatineeBreak>();
            AddScenery(root.AddChild("Scenery"));
            AddActors(root.AddChild("Actors"));
        });
        BoxCollider& volume = MakeBox({0, 0, 0});
        volume.SetTrigger(true);
        Starter = volume.GetObject().Add<Triggers::PlayMatineeTrigger>();
        Starter->Matinee = Timeline;
    }

    void DressGuard()
    {
        const auto machine = std::make_shared<StateMachine>(PuppetModel);
        machine->Float("Alarm");
        machine->Int("Rank");
        machine->Bool("Armed");
        const auto attack = machine->Trigger("Attack");
        auto& body = machine->AddLayer("Base");
        auto& idle = body.AddState("Idle");
        // The transition takes no time, so the guard's current state changes at once when the
        // trigger is set.
        idle.To(body.AddState("Strike")).When(attack).Over(0);
        // This layer does nothing by itself; it starts at weight 0 so that a layer weight key has
        // something to change.
        machine->AddLayer("Upper").WithWeight(0).AddEmptyState("Calm");
        PuppetModel->Instantiate(Guard.GetObject());
        Guard.SetMachine(machine);
    }

    void WriteSubtitles()
    {
        const auto texts = std::make_shared<Dictionary>();
        texts->SetKeys({{"Look", "Look!"}, {"Run", "Run!"}});
        // Line times count from the start of the clip, which the sound track plays at 0.5. "Look!"
        // therefore shows from 0.5 to 1.3 and "Run!" from 1.5 to 2. They are listed in reverse, so
        // the order given must not matter.
        texts->SetSubtitles({{Speech, {{1, 0.5f, "Run", true, Color::Red}, {0, 0.8f, "Look"}}}});
        // The empty entry has to be passed over in the search for a text.
        Lines.GetObject().Add<AudioSubtitle>().Dictionaries = {nullptr, texts};
    }

    void AddScenery(SceneObject& group)
    {
        group.Add<TrackGroup>();
        auto& dawn = group.Add<FloatTrack>();
        dawn.Component = Sun;
        dawn.PropertyName = "Intensity";
        // The intensity equals the playback time, so tests can compare the two directly.
        dawn.Curve = AnimationCurve::Linear({{0, 0}, {4, 4}});
        // Far outside the curve's values, so a rollback to the default cannot be mistaken for a
        // point on the curve.
        dawn.DefaultValue = 9;
        auto& lift = group.Add<Vector3Track>();
        lift.Component = Gate.Add<TransformProxy>();
        lift.PropertyName = "Position";
        // Two units in four seconds: the height is half the playback time.
        lift.CurveY = AnimationCurve::Linear({{0, 0}, {4, 2}});
        group.Add<EventTrack>().AddKey<ToggleObject>(3).Objects = {nullptr, Army};
    }

    void AddActors(SceneObject& group)
    {
        auto& sound = group.Add<SoundTrack>();
        sound.Source = Voice;
        sound.AddKey<SoundKey>(0.5f).Clip = Speech;

        auto& clips = group.Add<AnimationTrack>();
        clips.Animation = Clips;
        // The later key is added first, so the track cannot rely on the order in which keys were
        // added.
        auto& strike = clips.AddKey<CrossFadeAnimationKey>(1);
        strike.Animation = "Strike";
        strike.WrapMode = WrapMode::ClampForever;
        clips.AddKey<CrossFadeAnimationKey>(0).WrapMode = WrapMode::Loop;

        auto& acting = group.Add<AnimatorTrack>();
        acting.Animator = Guard;
        acting.Parameters = {{"Alarm"}, {"Attack", AnimatorParameterType::Trigger}};
        acting.AddKey<TriggerAnimatorKey>(2).ParameterName = "Attack";
        auto& alarm = acting.AddKey<FloatAnimatorKey>(1);
        alarm.ParameterName = "Alarm";
        alarm.FloatValue = 1;
        // The alarm climbs from 0 to 1 between 1 and 3, which makes it 0.4 at 1.8 and 0.75 at 2.5.
        alarm.SetDuration(2);
    }

    // Drops a tagged ball from above the trigger volume and waits until it has set the timeline
    // going. The tag is set before any frame runs, so it is in place when the ball arrives.
    void WalkIn()
    {
        MakeBall({0, 1.5f, 0}).GetObject().Tag = "Player";
        ASSERT_TRUE(RunUntil([this] { return Timeline->IsPlaying(); }));
    }
    // Stops on the first frame at or after the given time, so the playback time may be up to a
    // frame later. A failed assertion ends only this helper, and the calling test carries on.
    void PlayTo(float time)
    {
        ASSERT_TRUE(RunUntil([&] { return Timeline->PlaybackTime() >= time; }));
    }
    bool GuardIsIn(AnimationId state) const { return Guard.CurrentState().Name == state; }
    // Returns a track found below the timeline, since the fixture keeps no references to its
    // tracks. The track must exist, as the result is dereferenced unchecked.
    template <class T>
    T& TrackOf()
    {
        return *Timeline->GetObject().GetInChildren<T>();
    }

    // Members are initialised in this order before the constructor's body runs, so the body can
    // wire them together. The three references at the end are filled there.
    std::shared_ptr<AudioClip> Speech = LevelClip(VoiceLevel, 5);
    Light& Sun = Spawn<Light>();
    SceneObject& Gate = SceneObject::Create("Gate");
    SceneObject& Army = SceneObject::Create("Army");
    AudioSource& Voice = Spawn<AudioSource>();
    SubRendererOnGUI& Lines = Spawn<SubRendererOnGUI>();
    ClipPlayer& Clips = Puppet.Add<ClipPlayer>();
    Animator& Guard = Spawn<Animator>();
    Ref<Matinee> Timeline;
    Ref<MatineeBreak> Skip;
    Ref<Triggers::PlayMatineeTrigger> Starter;
};

TEST_F(CutsceneTest, AVolumeStartsItAndEveryTrackPlaysToTheEnd)
{
    Settings& settings = Spawn<Global>().GetSettings();
    settings.MasterVolume = 1;
    settings.CinematicVolume = 0.5f;
    WalkIn();
    EXPECT_TRUE(Global::CutSceneEnable);

    PlayTo(0.8f);
    AudioSystem::Get().StartRecording();
    RunFrames(1);
    // Master 1 times cinematic 0.5 halves the voice. Recording began just before this frame, so
    // the last sample belongs to it.
    EXPECT_EQ(AudioSystem::Get().Recording().back().Left, VoiceLevel / 2);
    EXPECT_EQ(Lines.Text(), "Look!");
    EXPECT_TRUE(IsNear(Hips(), {0, 1, 0}));

    PlayTo(1.4f);
    EXPECT_EQ(Lines.Text(), "");
    PlayTo(1.8f);
    EXPECT_EQ(Lines.Text(), "Run!");
    EXPECT_EQ(Lines.Style().Normal.TextColor, Color::Red);
    EXPECT_NEAR(Sun.Intensity, 1.8f, Slack);
    EXPECT_TRUE(IsNear(Gate.GetTransform().Position(), {0, 0.9f, 0}, Slack));
    // The fade from Idle began at 1 and takes 0.3 seconds, so by 1.8 only Strike is left.
    EXPECT_TRUE(IsNear(Hips(), {0, 2, 0}));
    EXPECT_NEAR(Guard.GetFloat("Alarm"), 0.4f, Slack);
    EXPECT_TRUE(GuardIsIn("Idle"));
    EXPECT_FALSE(Army.IsActive());

    ASSERT_TRUE(RunUntil([this] { return !Timeline->IsPlaying(); }));
    // The timeline stops only on a frame that has gone past its end, after the last values have
    // been written.
    EXPECT_GT(Timeline->PlaybackTime(), 4);
    EXPECT_NEAR(Sun.Intensity, 4, Slack);
    EXPECT_EQ(Guard.GetFloat("Alarm"), 1);
    EXPECT_TRUE(GuardIsIn("Strike"));
    EXPECT_TRUE(Army.IsActive());
    // The five-second voice would have run until 5.5, so the stop must cut it off and take its
    // clip away.
    EXPECT_FALSE(Voice.IsPlaying() || Voice.Clip || Global::CutSceneEnable);
}

TEST_F(CutsceneTest, StartedInTheMiddleItIsPosedAtOnceAndFinishesWhatWasUnderWay)
{
    Starter->Seek = true;
    Starter->SeekTime = 2.5f;
    WalkIn();
    EXPECT_NEAR(Sun.Intensity, 2.5f, Slack);
    EXPECT_TRUE(IsNear(Hips(), {0, 2, 0}));
    EXPECT_NEAR(Guard.GetFloat("Alarm"), 0.75f, Slack);
    EXPECT_TRUE(GuardIsIn("Strike"));
    // The attack was due at 2, so at 2.5 the guard must be half a second into the one-second clip
    // instead of at its start.
    EXPECT_NEAR(Guard.CurrentState().NormalizedTime, 0.5f, 2 * Slack);

    PlayTo(3.1f);
    // The alarm key began before the point of entry, yet it must still run on to its full value at
    // 3.
    EXPECT_EQ(Guard.GetFloat("Alarm"), 1);
    EXPECT_TRUE(Army.IsActive());
    // Entering at 2.5 skips the sound key at 0.5, and the voice is not started late.
    EXPECT_FALSE(Voice.IsPlaying());

    // Stopping with true puts the tracks back to their default values, here the 9 of the sun.
    Timeline->Stop(true);
    EXPECT_EQ(Sun.Intensity, 9);
}

TEST_F(CutsceneTest, ASeekRebuildsAFadeBetweenClips)
{
    Timeline->Seek(1.1f);
    // A tenth of a second into a fade of 0.3, Strike has a third of the weight and Idle two
    // thirds. The hips are then at 1 * 2/3 + 2 * 1/3 = 4/3.
    EXPECT_NEAR(Clips.Find("Idle")->Weight, 2.0f / 3, 1e-4f);
    EXPECT_NEAR(Clips.Find("Strike")->Time, 0.1f, 1e-4f);
    EXPECT_TRUE(IsNear(Hips(), {0, 4.0f / 3, 0}));

    Timeline->Seek(1.5f);
    EXPECT_EQ(Clips.Find("Idle")->Weight, 0);
    EXPECT_TRUE(IsNear(Hips(), {0, 2, 0}));

    auto& track = TrackOf<AnimationTrack>();
    // The last key is at 1 and its clip lasts a second, which this track counts in.
    EXPECT_EQ(track.MaxTime(), 2);
    track.Keys.front()->FireTime = 0.9f;
    Timeline->Seek(0.5f);
    EXPECT_TRUE(IsNear(Hips(), {0, 1, 0})) << "the default clip";
}

TEST_F(CutsceneTest, EachLapOfALoopStartsAfresh)
{
    Timeline->Loop = true;
    WalkIn();
    PlayTo(3.9f);
    // Hidden again near the end of the first lap, so that only the key at 3 of the second lap can
    // bring the army back.
    Army.SetActive(false);
    RunSeconds(0.8);
    // From 3.9, another 0.8 seconds reach 4.7, which is 0.7 into the second lap. The voice started
    // again at 0.5 and is 0.2 in.
    EXPECT_NEAR(Timeline->PlaybackTime(), 0.7f, 2 * Slack);
    EXPECT_NEAR(Sun.Intensity, 0.7f, 2 * Slack);
    EXPECT_NEAR(Voice.Position(), 0.2f, 2 * Slack);
    EXPECT_EQ(Lines.Text(), "Look!");
    EXPECT_TRUE(IsNear(Hips(), {0, 1, 0}));
    EXPECT_EQ(Guard.GetFloat("Alarm"), 0);
    EXPECT_TRUE(GuardIsIn("Idle"));
    PlayTo(3);
    EXPECT_TRUE(Army.IsActive());
}

TEST_F(CutsceneTest, HoldingTheKeySkipsItBehindAFade)
{
    auto& fader = Spawn<Fading>();
    fader.SetAlpha(0);
    Skip->FadeScreen = fader.GetObject().Add<GUI::FadeScreen>();
    // Holding counts only after this delay. The first press lasts from the start to 1.2, which is
    // just 0.2 seconds of counted hold and not the 0.3 needed.
    Skip->StartDelay = 1;
    Skip->KeyHoldTime = 0.3f;
    Skip->Delay = 0.7f;
    Skip->PauseOnBreak = true;
    WalkIn();

    Input::Inject(InputEvent::Press(Key::Escape));
    PlayTo(1.2f);
    Input::Inject(InputEvent::Release(Key::Escape));
    RunFrames(2);
    // Releasing must reset the count. The new hold starts shortly after 1.2 and completes at about
    // 1.57; with the old 0.2 kept it would complete much sooner.
    Input::Inject(InputEvent::Press(Key::Escape));
    ASSERT_TRUE(RunUntil([this] { return Timeline->IsPaused(); }));
    EXPECT_NEAR(Timeline->PlaybackTime(), 1.57f, 2 * Slack);

    // The jump waits 0.7 seconds behind the fade: at 0.6 the screen is fully covered but nothing
    // has changed yet, and at 0.8 the checkpoint has been applied and the screen is clearing.
    RunSeconds(0.6);
    EXPECT_EQ(fader.Alpha(), 1);
    EXPECT_FALSE(Army.IsActive());
    RunSeconds(0.2);
    EXPECT_TRUE(Army.IsActive() && fader.IsFadeIn());
    EXPECT_FALSE(Timeline->IsPlaying() || Global::CutSceneEnable || Voice.IsPlaying() || Skip->IsEnabled());
}

TEST_F(CutsceneTest, ABreakSaysWhatItLacks)
{
    // This object lacks both components, and the Matinee is the one reported. The next object has
    // a Matinee and gets as far as the CheckPoint.
    Spawn<MatineeBreak>();
    EXPECT_EQ(Logs.Take(LogType::Exception, "MatineeBreak needs a Matinee component"), 1);
    Spawn<Matinee>().GetObject().Add<MatineeBreak>();
    EXPECT_EQ(Logs.Take(LogType::Exception, "MatineeBreak needs a CheckPoint component"), 1);
    RunFrames(2);
}

TEST_F(CutsceneTest, TheVoiceResumesOnlyFromAPauseThatTheTrackMade)
{
    Timeline->CalEndTime();
    // The voice starts at 0.5 and lasts 5 seconds, so it sets the end rather than the last key.
    EXPECT_EQ(Timeline->EndTime, 5.5f);
    Timeline->Play();
    PlayTo(1);
    Timeline->Pause();
    RunSeconds(1);
    EXPECT_FALSE(Voice.IsPlaying());
    Timeline->Play();
    RunFrames(1);
    // The voice had played from 0.5 to 1 before the pause, and the second of waiting must not
    // count.
    EXPECT_NEAR(Voice.Position(), 0.5f, 2 * Slack);

    Timeline->Pause();
    Timeline->Stop(false);
    // The clip is set by hand and never played, so the pause below finds no playing voice and the
    // following Play has nothing to resume.
    Voice.Clip = Speech;
    Timeline->Play();
    Timeline->Pause();
    Timeline->Play();
    EXPECT_FALSE(Voice.IsPlaying());
}

TEST_F(CutsceneTest, OneShotsOverlapAndANewClipDropsWaitingLines)
{
    auto& sound = TrackOf<SoundTrack>();
    sound.PlayOneShot = true;
    auto& second = sound.AddKey<SoundKey>(1);
    second.Clip = LevelClip(0.25f, 2);
    second.VolumeFactor = 0.5f;
    Timeline->Play();
    PlayTo(1.7f);
    AudioSystem::Get().StartRecording();
    RunFrames(1);
    // Both clips sound together: 0.5 from the voice plus 0.25 * 0.5 = 0.125 from the second. No
    // Global is spawned here, and the voice keeps its full level.
    EXPECT_EQ(AudioSystem::Get().Recording().back().Left, VoiceLevel + 0.125f);
    // "Run!" would be showing at 1.7, but the clip started at 1 has no subtitles and has dropped
    // the lines still waiting.
    EXPECT_EQ(Lines.Text(), "");
}

TEST_F(CutsceneTest, ASeekOntoAnimatorKeysAppliesThemAll)
{
    auto& acting = TrackOf<AnimatorTrack>();
    auto& rank = acting.AddKey<IntengerAnimatorKey>(0.5f);
    rank.ParameterName = "Rank";
    rank.IntValue = 3;
    auto& armed = acting.AddKey<BooleanAnimatorKey>(0.5f);
    armed.ParameterName = "Armed";
    armed.BoolValue = true;
    auto& instant = acting.AddKey<LayerWeightAnimatorKey>(0.5f);
    instant.LayerIndex = 1;
    instant.Weight = 0.75f;
    acting.AddKey<CrossFadeAnimatorKey>(0.1f).StateName = "Strike";
    acting.AddKey<LookAtAnimatorKey>(0.2f).HeadWeight = 0.25f;
    acting.AddKey<IkPositionAnimatorKey>(0.2f).Weight = 0.5f;
    acting.AddKey<IkRotationAnimatorKey>(0.2f).Weight = 1;
    // Keys at 0.1 and 0.2 were added after those at 0.5, so the track is sorted before the seek.
    // Keys at exactly the time sought are applied too.
    acting.SortKeys();

    Timeline->Seek(0.5f);
    EXPECT_EQ(Guard.GetInteger("Rank"), 3);
    EXPECT_TRUE(Guard.GetBool("Armed") && GuardIsIn("Strike"));
    EXPECT_EQ(Guard.LayerWeight(1), 0.75f) << "a key without a duration";
    EXPECT_EQ(Guard.Ik.LookAt.HeadWeight, 0.25f);
    EXPECT_EQ(Guard.Ik.Goal(IkGoal::LeftFoot).PositionWeight, 0.5f);
    EXPECT_EQ(Guard.Ik.Goal(IkGoal::LeftFoot).RotationWeight, 1);
}

class SubtitlePictureTest : public EngineTest {
protected:
    SubtitlePictureTest() : EngineTest(Display::Offscreen) {}
};

TEST_F(SubtitlePictureTest, ATranslationIsDrawnAboveTheBottomBorderOnceTheGameResumes)
{
    const auto clip = LevelClip(0, 1);
    const auto english = std::make_shared<Dictionary>();
    const auto blank = std::make_shared<Dictionary>();
    const auto persian = std::make_shared<Dictionary>();
    english->SetKeys({{"Gate", "Hold the gate!"}});
    english->SetSubtitles({{clip, {{0, 2, "Gate"}}}});
    // An empty translation counts as none, so the search must go on to the next dictionary.
    blank->SetKeys({{"Gate", ""}});
    persian->SetKeys({{"Gate", Text::Persian::Shape("دروازه را نگه دارید!")}});

    auto& lines = Spawn<SubRendererOnGUI>();
    lines.ScreenBorder = Edges::All(40);
    auto& subtitles = lines.GetObject().Add<AudioSubtitle>();
    subtitles.Dictionaries = {english};
    subtitles.Translations = {blank, persian};
    // Without a subtitle renderer beside it the component has nowhere to write, and its object is
    // marked for destruction.
    EXPECT_TRUE(Spawn<AudioSubtitle>().GetObject().IsDoomed());

    Global::IsGamePaused = true;
    // The line is asked for while the game is paused. It must stay hidden for now but not be lost.
    subtitles.Show(clip);
    RunFrames(1);
    EXPECT_EQ(lines.Text(), "");
    Global::IsGamePaused = false;
    RunFrames(1);
    EXPECT_EQ(lines.Text(), persian->GetValue("Gate"));
    EXPECT_EQ(lines.Style().FontSize, 48);

    const Bitmap screen = Graphics::ReadScreen();
    screen.SavePng(PicturePath("subtitle"));
    int lit = 0;
    // The box starts at the 40-pixel border and is 200 by 100 pixels. Exact glyph shapes are not
    // compared: more than 200 white pixels among its 20,000 are enough.
    for (int y = 40; y < 140; ++y) {
        for (int x = 540; x < 740; ++x)
            lit += screen.Pixel(x, y) == Color::White;
    }
    EXPECT_GT(lit, 200);
}

}  // namespace
}  // namespace Thalor::Framework::Sequence
