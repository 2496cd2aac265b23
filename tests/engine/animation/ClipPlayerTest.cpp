/*
 * Plays a puppet's clips through a ClipPlayer for a set number of frames, or samples them at times
 * set by hand, and checks the resulting pose. Wrap modes, cross-fades, layers, hand-set weights
 * and additive blending are covered. The expected values rest on frames of 1/60 s and on a hip
 * height of 1 in Idle and 2 in Strike.
 */
#include "engine/animation/ClipPlayer.h"

#include "support/PuppetTest.h"

namespace Thalor {
namespace {

class ClipPlayerTest : public PuppetTest {
protected:
    ClipPlayer& Player = Puppet.Add<ClipPlayer>();
    // Player must stay declared above, as these initialisers run in order of declaration and use
    // it. The references are held across later AddClip calls, so adding a clip must not move
    // existing states.
    ClipState& Idle = Player.AddClip(PuppetModel->Clip("Idle"));
    ClipState& Move = Player.AddClip(PuppetModel->Clip("Move"));
    ClipState& Strike = Player.AddClip(PuppetModel->Clip("Strike"));
};

TEST_F(ClipPlayerTest, WrapModesDecideWhatHappensAtTheEnd)
{
    const struct {
        WrapMode Wrap;
        float Yaw;
        bool IsPlaying;
    } cases[] = {{WrapMode::Default, 60, false},
                 {WrapMode::Loop, 15, true},
                 {WrapMode::PingPong, 45, true},
                 {WrapMode::ClampForever, 60, true}};
    for (const auto& expected : cases) {
        Player.Stop();
        Strike.Wrap = expected.Wrap;
        Player.Play("Strike");
        RunFrames(75);
        // 75 frames are 1.25 s of a one-second turn to 60 degrees: Loop stands at 0.25 * 60 = 15,
        // PingPong, on its way back, at 0.75 * 60 = 45.
        EXPECT_NEAR(SpineYaw(), expected.Yaw, 0.5);
        EXPECT_EQ(Player.IsPlaying(), expected.IsPlaying);
    }
}

TEST_F(ClipPlayerTest, ACrossFadeHandsOverTheWeightAndStopsTheOldClip)
{
    Player.Play("Idle");
    Player.CrossFade("Strike", 0.5f);
    RunFrames(15);
    EXPECT_NEAR(Hips().y, 1.5f, 1e-3);
    RunFrames(16);
    EXPECT_FALSE(Idle.IsPlaying());
    RunSeconds(1);
    EXPECT_EQ(Diary, (Texts{"Shoot", "EndShoot"}));
}

TEST_F(ClipPlayerTest, AHigherLayerCoversByItsWeightAndOnlyStopAllReachesAcrossLayers)
{
    Strike.Layer = 1;
    Player.Play("Strike");
    Player.Play("Idle");
    Strike.Weight = 0.25f;
    Player.Sample();
    EXPECT_FLOAT_EQ(Hips().y, 1.25f);

    Player.Play("Move", PlayMode::StopAll);
    EXPECT_FALSE(Strike.IsPlaying());
}

TEST_F(ClipPlayerTest, APoseCanBeSetUpByHandAfterAnInstantCrossFade)
{
    Player.CrossFade("Move", 0, PlayMode::StopAll);
    Player.CrossFade("Strike", 0, PlayMode::StopAll);
    Move.Time = 1.5f;
    Move.Weight = 0.75f;
    Strike.Weight = 0.25f;
    Player.Sample();
    // The height is 0.75 * 1 + 0.25 * 2 = 1.25, so Move counts again although the second instant
    // fade replaced it.
    EXPECT_LT(glm::distance(Hips(), Vector3(0.75f, 1.25f, 0)), 1e-5);
}

TEST_F(ClipPlayerTest, AnAdditiveClipAddsItsMotionAndNotItsPose)
{
    Strike.Layer = 1;
    Strike.Blend = AnimationBlendMode::Additive;
    Player.Play("Move");
    Player.Play("Strike");
    RunFrames(30);
    EXPECT_LT(glm::distance(Hips(), Vector3(1, 1, 0)), 1e-4);
    EXPECT_NEAR(SpineYaw(), 30, 0.1);
}

}  // namespace
}  // namespace Thalor
