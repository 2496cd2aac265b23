/*
 * Drives camera, signal and delayed trigger volumes by moving a tagged ball in and out of them.
 * The fixture puts each volume on its own box ten units further along x. Visit moves the player
 * into a volume, runs frames so that the entry is noticed, and takes the player back to the
 * origin. Tests set a trigger's fields before the visit that should use them, then read the effect
 * from the diary, the logs, an event or the retuned camera.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "framework/cameras/CameraShake.h"
#include "framework/cameras/IsoCamera.h"
#include "framework/cameras/IsometricCameraMotion.h"
#include "framework/triggers/CameraTriggers.h"
#include "framework/triggers/DelayedTriggers.h"
#include "framework/triggers/SignalTriggers.h"
#include "support/PhysicsProps.h"
#include "support/PuppetTest.h"

namespace Thalor::Framework::Triggers {
namespace {

class VolumesTest : public PuppetTest {
protected:
    VolumesTest()
    {
        // Kinematic, so gravity and contacts do not move the ball from where Visit puts it.
        Player.SetKinematic(true);
        Player.GetObject().Tag = "Player";
    }

    template <class T>
    T& AddVolume()
    {
        // The step is added before use: the first volume stands at x 10 and the second at 20, so
        // none is centred on the origin.
        BoxCollider& box = MakeBox({m_NextX += 10, 0, 0});
        box.SetTrigger(true);
        return box.GetObject().Add<T>();
    }

    void Visit(const Trigger& volume)
    {
        // Going back to the origin ends the overlap, so a second visit is a new entry.
        for (const Vector3& place : {volume.GetTransform().Position(), Vector3(0)}) {
            Player.GetTransform().SetPosition(place);
            RunFrames(3);
        }
    }

    template <class Rig>
    Rig& AddCamera(std::string_view tag)
    {
        SceneObject& object = Spawn<Camera>().GetObject();
        object.Tag = tag;
        return object.Add<Rig>([this](Rig& rig) { rig.Target = Player.GetTransform(); });
    }

    Rigidbody& Player = MakeBall({0, 0, 0});

private:
    float m_NextX = 0;
};

TEST_F(VolumesTest, OnlyTaggedEntriesCountAndEachSpendsAUse)
{
    // Each case gets two visits. A single use lets one of them through, "player" does not match
    // the tag "Player", and with no tags both are heard although Unlimite is false.
    const struct {
        std::vector<std::string> Tags;
        bool Unlimite;
        size_t Heard;
    } cases[] = {{{"Enemy", "Player"}, false, 1}, {{"player"}, false, 0}, {{"Player"}, true, 2}, {{}, false, 2}};
    for (const auto& [tags, unlimited, heard] : cases) {
        auto& volume = AddVolume<SendMessageTrigger>();
        volume.Tags = tags;
        volume.Unlimite = unlimited;
        volume.Receiver = Puppet;
        volume.FunctionName = "FootStep";
        volume.ParameterType = Sequence::SendMessageParameter::Int;
        volume.Int = -1;
        Visit(volume);
        Visit(volume);
        // Emptying the diary keeps one case's messages out of the next.
        EXPECT_EQ(std::exchange(Diary, {}), Texts(heard, "Left"));
    }
}

TEST_F(VolumesTest, SwitchesActAWhileAfterTheLastEntry)
{
    auto& hide = AddVolume<ActivateTrigger>();
    // The null entry comes first, so Puppet is switched off only if the null is passed over.
    hide.Objects = {nullptr, Puppet};
    hide.Active = false;
    hide.Delay = 1;
    hide.TriggerCount = 2;
    auto& mute = hide.GetObject().Add<EnableTrigger>();
    mute.Behaviours = {Spawn<AudioSource>()};
    mute.Enable = false;

    for (int visit = 0; visit < 2; ++visit) {
        Visit(hide);
        EXPECT_FALSE(mute.Behaviours[0]->IsEnabled());
        // In the second round about 1.4 seconds have passed since the first entry, more than the
        // delay of 1. Puppet is still active, so the second entry must have started the wait
        // again.
        RunSeconds(0.7);
        EXPECT_TRUE(Puppet.IsActive());
    }
    RunSeconds(0.3);
    EXPECT_FALSE(Puppet.IsActive());
}

TEST_F(VolumesTest, ShakesAndSlowMotionsAreAskedFor)
{
    std::optional<CameraShakeEventArgs> heard;
    Framework::CameraShake::ShakeAll.Add([&](Object*, const CameraShakeEventArgs& args) { heard = args; });
    auto& shake = AddVolume<CameraShakeTrigger>();
    shake.GetObject().Add<SlowMotionTrigger>();
    Spawn<SlowMotionController>();
    Visit(shake);
    ASSERT_TRUE(heard);
    EXPECT_TRUE(heard->Shake == shake.Shake && heard->Source == shake.GetTransform().Position());
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
}

TEST_F(VolumesTest, AVolumeWithoutItsCameraKeepsItsUse)
{
    auto& limits = AddVolume<CameraLimitPlaneTrigger>();
    auto& lost = limits.GetObject().Add<IsoCameraTrigger>();
    Visit(limits);
    EXPECT_EQ(Logs.Take(LogType::Error, "Miisin reference to IsometricCameraMotion"), 1);
    EXPECT_EQ(lost.TriggerCount, 1);

    // Disabled so that the second visit does not log the same error again.
    lost.SetEnabled(false);
    auto& limit = Spawn<CameraLimitPlane>();
    Visit(limits);
    EXPECT_EQ(limit.Limits, limits.Limits);
    EXPECT_EQ(limits.TriggerCount, 0);
}

TEST_F(VolumesTest, TheMainCameraIsRetunedOnlyWhenTheVolumeChanges)
{
    AddCamera<IsoCamera>("");
    auto& camera = AddCamera<IsoCamera>(Camera::MainTag);
    auto& first = AddVolume<IsoCameraTrigger>();
    auto& second = AddVolume<IsoCameraTrigger>();
    first.Unlimite = true;
    first.LookAngle = 30;

    Visit(first);
    // Writing 5 over the applied 30 shows whether a later visit sets the value again. It does not
    // while first was the last volume entered, and does once second has come between.
    EXPECT_EQ(std::exchange(camera.Look, 5), 30);
    Visit(first);
    EXPECT_EQ(camera.Look, 5);
    Visit(second);
    Visit(first);
    EXPECT_EQ(camera.Look, 30);
}

TEST_F(VolumesTest, WhenTheMainCameraHasNoRigTheFirstCameraWithOneIsRetuned)
{
    Spawn<Camera>().GetObject().Tag = Camera::MainTag;
    const auto& first = AddCamera<IsoCamera>("");
    AddCamera<IsoCamera>(Camera::MainTag);
    // The camera is chosen as the volume is added, without a visit. A rig on a later camera with
    // the main tag does not win over the earlier untagged one.
    EXPECT_EQ(AddVolume<IsoCameraTrigger>().Camera, &first);
}

TEST_F(VolumesTest, AnIsometricCameraGlidesOrJumpsToItsNewSettings)
{
    auto& camera = AddCamera<IsometricCamera>("");
    camera.GetObject().Add<IsometricCameraMotion>();
    auto& motion = AddVolume<IsometricCameraMotionTrigger>();
    motion.Fov = 30;
    motion.GetObject().Add<IsometricCameraTrigger>().ZoomDamping = 7;

    Visit(motion);
    EXPECT_EQ(camera.ZoomDamping, 7);
    EXPECT_TRUE(camera.Fov > 40 && camera.Fov < 60);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(camera.Fov, 30);
    motion.Fov = 80;
    // Passing true skips the glide: no frame runs before the check.
    motion.Apply(true);
    EXPECT_EQ(camera.Fov, 80);
}

}  // namespace
}  // namespace Thalor::Framework::Triggers
