/*
 * Drives a puppet through a small state machine and checks the bones and the order of events. The
 * fixture supplies the states and parameters; a test adds its transitions and hooks, calls Begin
 * to hand the machine to the animator, then lets time pass. Events from the clips and notes from
 * the hooks go into one Diary, so their order relative to each other is tested too.
 */
#include "engine/animation/Animator.h"

#include "bench/AllocationCounter.h"
#include "engine/animation/StateMachine.h"
#include "support/PuppetTest.h"

namespace Thalor {
namespace {

class AnimatorTest : public PuppetTest {
protected:
    void Begin() { Player.SetMachine(Machine); }

    void NoteComingsAndGoings(StateMachine::State& state, const std::string& name)
    {
        // The name is captured by copy because the hooks run long after the caller's string may be
        // gone.
        state.OnEnter([=, this](Animator&) { Diary.push_back("+" + name); });
        state.OnExit([=, this](Animator&) { Diary.push_back("-" + name); });
    }

    Animator& Player = Puppet.Add<Animator>();
    // Members are initialised in the order of declaration, so Machine has to stand before the
    // parameters, layer and states made from it.
    std::shared_ptr<StateMachine> Machine = std::make_shared<StateMachine>(PuppetModel);
    StateMachine::FloatParameter Speed = Machine->Float("Speed");
    StateMachine::TriggerParameter Attack = Machine->Trigger("Attack");
    // Starts at -1 so that conditions such as Kind == 0 do not hold from the outset.
    StateMachine::IntParameter Kind = Machine->Int("Kind", -1);
    StateMachine::Layer& Body = Machine->AddLayer("Base");
    StateMachine::State& Idle = Body.AddState("Idle");
    StateMachine::State& Move = Body.AddState("Move");
    StateMachine::State& Strike = Body.AddState("Fight.Strike", "Strike");
};

TEST_F(AnimatorTest, AConditionStartsACrossFade)
{
    Idle.To(Strike).When(Speed > 1).Over(0.5f);
    Begin();
    RunFrames(5);
    Player.SetFloat("Speed", 2);
    // 15 frames are 0.25 s, half of the fade, so the hips are midway between 1 in Idle and 2 in
    // Strike.
    RunFrames(15);
    EXPECT_EQ(Player.CurrentState().FullPath, AnimationId("Base.Idle"));
    EXPECT_EQ(Player.NextState().FullPath, AnimationId("Base.Fight.Strike"));
    EXPECT_NEAR(Hips().y, 1.5f, 1e-3);

    RunFrames(16);
    EXPECT_FALSE(Player.IsInTransition());
    EXPECT_EQ(Hips().y, 2);
    // Strike turns the spine one degree a frame, and its time runs from the start of the fade: 15
    // + 16 = 31.
    EXPECT_NEAR(SpineYaw(), 31, 0.1);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsOtherConditionsAndIsUsedOnce)
{
    Body.AnyTo(Strike).When(Attack, Kind == 1);
    Strike.To(Idle).AtEnd();
    NoteComingsAndGoings(Idle, "Idle");
    NoteComingsAndGoings(Strike, "Strike");
    Begin();
    Player.SetTrigger("Attack");
    RunFrames(10);
    EXPECT_EQ(Diary, Texts{"+Idle"});

    Player.SetInteger("Kind", 1);
    // Kind stays 1 after Strike ends, so a trigger that was not used up would start Strike again.
    RunSeconds(3);
    EXPECT_EQ(Diary, (Texts{"+Idle", "-Idle", "+Strike", "Shoot", "EndShoot", "-Strike", "+Idle"}));
}

TEST_F(AnimatorTest, AnInterruptedFadeLeavesItsStateWithoutAJumpOrAnotherEvent)
{
    Idle.To(Strike).When(Attack).Over(0.4f);
    Body.AnyTo(Move).When(Kind == 0).Over(0.4f);
    NoteComingsAndGoings(Strike, "Strike");
    Begin();
    Player.SetTrigger("Attack");
    // Halfway through the fade of 24 frames. The new fade has to start from this mixed pose, as a
    // start from either pure state would make the hips jump.
    RunFrames(12);
    const Vector3 before = Hips();
    Player.SetInteger("Kind", 0);
    RunFrames(1);
    EXPECT_LT(glm::distance(Hips(), before), 0.1f);

    RunSeconds(0.4);
    EXPECT_EQ(Diary, (Texts{"+Strike", "-Strike", "Left"}));
    EXPECT_EQ(Hips().y, 1);
}

TEST_F(AnimatorTest, AMaskedLayerMovesOnlyItsBranchAndItsExitHookEndsTheReaction)
{
    auto& upper = Machine->AddLayer("Upper").MaskedTo({"Spine"});
    auto& calm = upper.AddEmptyState("Calm");
    // Without this hook Kind would still be 0 at the end, and the transition from any state would
    // start the flinch again.
    auto& flinch =
        upper.AddState("Flinch", "Strike").OnExit([](Animator& animator) { animator.SetInteger("Kind", -1); });
    upper.AnyTo(flinch).When(Kind == 0).Over(0);
    flinch.To(calm).AtEnd();
    Begin();

    Player.SetInteger("Kind", 0);
    RunFrames(30);
    EXPECT_NEAR(SpineYaw(), 30, 0.1);
    EXPECT_EQ(Hips().y, 1);
    Player.SetLayerWeight(1, 0.5f);
    // Advancing by 0 applies the new weight without moving time, so 30 degrees become 15.
    Player.Advance(0);
    EXPECT_NEAR(SpineYaw(), 15, 0.1);

    RunSeconds(2);
    EXPECT_EQ(Diary, (Texts{"Shoot", "EndShoot"}));
    EXPECT_NEAR(SpineYaw(), 0, 1e-3);
}

TEST_F(AnimatorTest, LoopEventsComeOncePerLapHoweverTimeIsCut)
{
    Idle.To(Move).Over(0);
    // The clip covers 2 units a second by itself. A ground speed of 4 doubles its pace and Speed
    // at 0.5 halves it again, which gives one lap a second: 2.25 laps, with Left heard three times
    // and Right twice.
    Move.AtGroundSpeed(4).ScaledBy(Speed);
    for (const int steps : {1, 7, 200}) {
        Begin();
        Player.SetFloat("Speed", 0.5f);
        for (int step = 0; step < steps; ++step)
            Player.Advance(2.25f / float(steps));
        EXPECT_EQ(std::exchange(Diary, {}), (Texts{"Left", "Right", "Left", "Right", "Left"})) << steps;
        EXPECT_NEAR(Hips().x, 0.5f, 1e-4);
    }
    // Goes back over the start of the lap, from 0.25 to 0.875 of the lap before, and must not
    // repeat the events it passes.
    Player.Advance(-0.375f);
    EXPECT_NEAR(Hips().x, 0.25f, 1e-4);
    EXPECT_TRUE(Diary.empty());
}

TEST_F(AnimatorTest, SwitchedOffItLeavesTheBonesAloneAndBackOnItRewritesThemAll)
{
    Begin();
    RunFrames(1);
    Player.SetEnabled(false);
    Bone("UpperArm").SetLocalPose({5, 5, 5}, Math::Euler(10, 20, 30));
    RunFrames(2);
    EXPECT_EQ(Bone("UpperArm").LocalPosition(), Vector3(5));

    Player.SetEnabled(true);
    // Starts halfway into Strike, at 30 degrees; the one frame that follows makes 31.
    Player.CrossFade("Base.Fight.Strike", 0, Animator::AnyLayer, 0.5f);
    RunFrames(1);
    EXPECT_EQ(Bone("UpperArm").LocalPosition(), Vector3(0.2f, 0.4f, 0));
    EXPECT_NEAR(SpineYaw(), 31, 0.1);
    EXPECT_TRUE(Diary.empty()) << "the events before the starting point are skipped";
}

TEST_F(AnimatorTest, ItStandsStillAtTimeScaleZeroUnlessItUsesRealTime)
{
    Idle.To(Move).Over(0);
    Begin();
    Time::SetScale(0);
    RunFrames(15);
    EXPECT_EQ(Hips().x, 0);
    Player.UseRealTime = true;
    Player.ApplyRootMotion = true;
    RunFrames(15);
    EXPECT_NEAR(Hips().x, 0.5f, 1e-4);
    EXPECT_NEAR(Puppet.GetTransform().Position().z, 0.5f, 1e-4);
}

TEST_F(AnimatorTest, HooksMayThrowCrossFadeAndDestroyTheObject)
{
    Idle.OnEnter([](Animator&) { throw std::runtime_error("bad hook"); });
    // Runs although the hook before it threw, and changes state from inside a hook.
    Idle.OnEnter([](Animator& animator) { animator.CrossFade("Move", 0); });
    NoteComingsAndGoings(Move, "Move");
    Texts heard;
    Move.OnEnter([&](Animator& animator) {
        // Copied now, before the hook takes away the machine and destroys the object that is being
        // updated.
        heard = Diary;
        animator.SetMachine(nullptr);
        animator.GetObject().SetActive(false);
        animator.GetObject().Destroy();
    });
    Begin();
    RunFrames(2);
    EXPECT_EQ(heard, Texts{"+Move"});
    EXPECT_EQ(Logs.Take(LogType::Exception, "bad hook"), 1);
}

TEST_F(AnimatorTest, AHandReachesItsGoalAndTheHeadTurnsAsFarAsItMay)
{
    Begin();
    const Vector3 goal(0.5f, 1.4f, 0.6f);
    Player.Ik.Goal(IkGoal::RightHand) = {goal, 1, Math::Euler(0, 45, 0), 1};
    // The target lies behind the puppet, at about 135 degrees. A clamp of 0.5 allows half of 180,
    // so the head stops at 90.
    Player.Ik.LookAt = {.Position = {10, 1.8f, -10}, .Weight = 1, .ClampWeight = 0.5f};
    RunFrames(3);
    EXPECT_LT(glm::distance(Bone("RightHand").Position(), goal), 1e-3);
    EXPECT_LT(Math::Angle(Bone("RightHand").Rotation(), Math::Euler(0, 45, 0)), 0.1f);
    EXPECT_NEAR(Bone("Head").EulerAngles().y, 90, 0.1);
}

TEST_F(AnimatorTest, SteadyFramesWithFadesAndEventsAllocateNothing)
{
    Idle.To(Move).AtEnd();
    Move.To(Strike).AtEnd();
    Strike.To(Idle).AtEnd();
    Strike.OnExit([](Animator&) {});
    Begin();
    // Room is made beforehand, or the growing Diary would be counted as an allocation.
    Diary.reserve(100);
    RunFrames(2);

    const AllocationCounter allocations;
    RunSeconds(7);
    EXPECT_EQ(allocations.Count(), 0u);
    // Shows that fades and events did happen, since a machine at rest would pass the check above
    // as well.
    EXPECT_GT(Diary.size(), 6u);
}

}  // namespace
}  // namespace Thalor
