/*
 * Fires single timeline keys directly, without a track or a timeline, and checks their effect on
 * bodies, transforms, sounds, particles and listeners. Each test fills in a key's fields, calls
 * FireEvent and reads the result from the scene, running frames only where the effect needs time.
 * Keys without a target are fired as well, to tell those that warn from those that stay silent.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "framework/audio/AudioController.h"
#include "framework/cameras/CameraShake.h"
#include "framework/core/time/SlowMotionController.h"
#include "framework/sequence/keys/AudioKeys.h"
#include "framework/sequence/keys/ObjectKeys.h"
#include "framework/sequence/keys/ParticleKeys.h"
#include "framework/sequence/keys/PhysicsKeys.h"
#include "framework/sequence/keys/SignalKeys.h"
#include "support/PhysicsProps.h"
#include "support/PuppetTest.h"
#include "support/TestSounds.h"

namespace Thalor::Framework::Sequence {
namespace {

class KeysTest : public PuppetTest {
protected:
    // Builds each kind with its fields at their defaults and fires it, from left to right.
    template <class... Kinds>
    static void FireBlank()
    {
        (Kinds().FireEvent(), ...);
    }

    // Off to one side on the x axis, so a move to it or a push away from it shows in a single
    // coordinate.
    Transform& Mark = MakeObjectAt({3, 0, 0}).GetTransform();
};

TEST_F(KeysTest, AKeyThatLacksItsTargetWarnsOrIsSilent)
{
    FireBlank<Emit, LogMessage, StartStopEmitter, ToggleObject>();
    EXPECT_EQ(Logs.Take(LogType::Warning) + Logs.Take(LogType::Log), 0);
    FireBlank<AddExplosionForce, AddForce, AddTorque, AttachToParent, AudioControllerTriggerEvent, EmitSingle,
              PauseOrResumeAudio, PlayAnimationEvent, PlayAudio, SendMessage, SpawnTemplate, StopAudio, WarpToObject>();
    // One warning for each of the thirteen kinds above, so a kind added to that list must raise
    // this number.
    EXPECT_EQ(Logs.Take(LogType::Warning), 13);
}

TEST_F(KeysTest, BodiesArePushedInTheRightFrame)
{
    Rigidbody& ball = MakeBall({0, 0, 0});
    // After a quarter turn the ball's own forward is the world's x axis, which tells the two
    // frames apart: the first push adds 1 along z, the relative one adds 1 along x.
    ball.GetTransform().SetEulerAngles({0, 90, 0});
    AddForce push;
    push.Body = ball;
    push.Force = Axis::Forward;
    push.ForceMode = ForceMode::VelocityChange;
    push.FireEvent();
    push.Relative = true;
    push.FireEvent();
    EXPECT_TRUE(IsNear(ball.Velocity(), {1, 0, 1}));

    AddExplosionForce blast;
    blast.Body = ball;
    blast.Position = Mark;
    blast.Strength = 5;
    blast.ForceMode = ForceMode::VelocityChange;
    blast.FireEvent();
    // The blast comes from x = 3 and drives the ball away from it: 1 - 5 = -4 along x. No frame
    // has run, so the ball is still at the origin and z is untouched.
    EXPECT_TRUE(IsNear(ball.Velocity(), {-4, 0, 1}));

    AddTorque spin;
    spin.Body = ball;
    spin.Torque = Axis::Forward;
    spin.Relative = true;
    spin.ForceMode = ForceMode::VelocityChange;
    spin.FireEvent();
    RunSeconds(0.5);
    // A relative spin about the ball's own forward leaves that axis where it is and tips only its
    // up axis. A spin about the world's z would have swung the forward axis away from x.
    EXPECT_TRUE(IsNear(ball.GetTransform().Forward(), Axis::Right));
    EXPECT_LT(ball.GetTransform().Up().y, 0.95f);
}

TEST_F(KeysTest, ObjectsAreMovedAttachedSpawnedAndAnimated)
{
    Mark.SetEulerAngles({0, 90, 0});
    WarpToObject warp;
    warp.WrappingObject = Puppet.GetTransform();
    warp.ObjectToWarpTo = Mark;
    warp.FireEvent();
    AttachToParent attach;
    attach.Child = Puppet.GetTransform();
    attach.Parent = Mark;
    attach.FireEvent();
    EXPECT_EQ(Puppet.Parent(), &Mark.GetObject());
    // Warping takes over the position alone. Mark is turned a quarter, yet the puppet's forward
    // still points along z, and attaching it to the turned parent must not change that.
    EXPECT_TRUE(IsNear(Puppet.GetTransform().TransformPoint(Axis::Forward), {3, 0, 1}));

    SpawnTemplate spawn;
    spawn.Template = Template::Define("Banner", [](SceneObject&) {});
    spawn.Position = Mark;
    spawn.FireEvent();
    // A spawned template does take the rotation of its mark, so its forward point lies at x = 4.
    EXPECT_TRUE(IsNear(Scenes::FindObject("Banner")->GetTransform().TransformPoint(Axis::Forward), {4, 0, 0}));

    PlayAnimationEvent play;
    play.Animation = Puppet.Add<ClipPlayer>();
    play.Animation->AddClip(PuppetModel->Clip("Strike"));
    play.AnimationName = "Strike";
    play.FireEvent();
    RunSeconds(0.5);
    EXPECT_EQ(Diary, Texts{"Shoot"});
}

TEST_F(KeysTest, SoundsAndMusicAreSwitched)
{
    auto& source = Spawn<AudioSource>();
    PlayAudio play;
    PauseOrResumeAudio hold;
    StopAudio stop;
    play.Source = hold.Source = stop.Source = source;
    play.Clip = LevelClip(0.5f, 1);
    play.FireEvent();
    // The sound plays for 0.25 seconds, is held for another 0.25 and is then resumed. Its position
    // must be 0.25 afterwards, not 0.5.
    for (const bool pause : {true, false}) {
        RunSeconds(0.25);
        hold.Pause = pause;
        hold.FireEvent();
        EXPECT_EQ(source.IsPlaying(), !pause);
    }
    EXPECT_NEAR(source.Position(), 0.25f, 0.02f);
    stop.FireEvent();
    EXPECT_FALSE(source.IsPlaying());

    AudioControllerTriggerEvent cue;
    cue.Audio = Spawn<Audio::AudioController>([](Audio::AudioController& music) { music.Triggers = {"Ambient"}; });
    for (const bool set : {true, false}) {
        cue.Set = set;
        cue.FireEvent();
        EXPECT_EQ((*cue.Audio)["Ambient"]->IsActive(), set);
    }
    // The controller was given only "Ambient", so any other name is reported and not added.
    cue.Trigger = "Battle";
    cue.FireEvent();
    EXPECT_EQ(Logs.Take(LogType::Warning, "trigger not found"), 1);
}

TEST_F(KeysTest, ParticlesAreEmittedClearedAndSwitchedOff)
{
    auto& system = Spawn<ParticleSystem>();
    StartStopEmitter off;
    off.Particles = {nullptr, system};
    off.Emission = false;
    off.FireEvent();
    // Time for an emitter that is still running to give itself away: its particles would upset the
    // count of one below.
    RunSeconds(0.5);

    EmitSingle one;
    one.Particle = system;
    one.Position = Mark;
    one.Color = {1, 0.5f, 0, 2};
    one.FireEvent();
    ASSERT_EQ(system.Particles().size(), 1u);
    // The tint is stored in whole steps of 255, so 0.5 becomes 0x80, and the alpha of 2 is brought
    // back into range.
    EXPECT_EQ(system.Particles()[0].Tint, Color::Hex(0xFF8000));
    EXPECT_EQ(system.Particles()[0].Position, Mark.Position());

    Emit burst;
    burst.Particle = system;
    burst.Count = 4;
    burst.ClearParticles = true;
    burst.FireEvent();
    // Four and not five, because the earlier particle is cleared before the burst.
    EXPECT_EQ(system.Particles().size(), 4u);
}

TEST_F(KeysTest, SignalsReachTheirListeners)
{
    std::optional<CameraShakeEventArgs> heard;
    // The component is named with its namespace because the key type of the same name hides it
    // here.
    Framework::CameraShake::ShakeAll.Add([&](Object*, const CameraShakeEventArgs& args) { heard = args; });
    CameraShake shake;
    shake.Source = Mark;
    shake.Range = 7;
    shake.FireEvent();
    ASSERT_TRUE(heard);
    EXPECT_TRUE(heard->Source == Mark.Position() && heard->Shake->Range == 7 && heard->Shake->Directions.empty());

    Spawn<SlowMotionController>();
    CameraSlowMotion().FireEvent();
    RunFrames(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);

    SendMessage send;
    send.Receiver = Puppet;
    send.FunctionName = "Dance";
    send.FireEvent();
    send.MessageOptions = SendMessageOptions::DontRequireReceiver;
    send.FireEvent();
    // Nobody answers "Dance". The first send reports that, the second is told not to mind, so
    // there is a single error.
    EXPECT_EQ(Logs.Take(LogType::Error, "Dance"), 1);
}

}  // namespace
}  // namespace Thalor::Framework::Sequence
