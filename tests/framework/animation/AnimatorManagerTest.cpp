/*
 * Drives an AnimatorManager on a puppet and compares what its parameter objects hold with what the
 * Animator holds. The fixture gives the animator a two-state machine, Idle and Strike; the tests
 * write through the manager, run frames and read the animator back. Setting a value on the
 * animator directly, behind the manager, is how they tell a skipped write from a repeated one.
 * State groups are observed through a string to which their three signals append.
 */
#include "framework/animation/AnimatorManager.h"

#include "support/PuppetTest.h"

namespace Thalor::Framework {
namespace {

class AnimatorManagerTest : public PuppetTest {
protected:
    AnimatorManager& AddManager()
    {
        auto machine = std::make_shared<StateMachine>(PuppetModel);
        // Kind starts at -1 and Fly at true, so that a first write of 0 or false shows in the
        // animator.
        machine->Float("Speed");
        machine->Int("Kind", -1);
        machine->Bool("Fly", true);
        auto& body = machine->AddLayer("Base");
        auto& idle = body.AddState("Idle");
        auto& strike =
            body.AddState("Fight.Strike", "Strike").Drives(machine->Float("Reach"), AnimationCurve::Constant(3));
        // The fade must outlast the four frames after which the group test expects to be in
        // transition.
        idle.To(strike).When(machine->Trigger("Attack")).Over(0.5f);
        strike.To(idle).AtEnd();
        Player.SetMachine(machine);
        return Puppet.Add<AnimatorManager>();
    }

    // Declared before Manager: members are initialised in this order, and AddManager uses Player.
    Animator& Player = Puppet.Add<Animator>();
    AnimatorManager& Manager = AddManager();
};

TEST_F(AnimatorManagerTest, BoolsAndIntegersAreWrittenFirstAndThenOnlyOnAChange)
{
    int changes = 0;
    auto& kind = Manager.CreateIntegerParameter("Kind");
    kind.Changed.Add([&] { ++changes; });
    kind.SetValue(0);
    Manager.CreateBooleanParameter("Fly").SetValue(false);
    EXPECT_EQ(Player.GetInteger("Kind"), 0);
    EXPECT_FALSE(Player.GetBool("Fly"));

    Player.SetInteger("Kind", 7);
    kind.SetValue(0);
    EXPECT_EQ(changes, 1);

    // At 60 frames a second the half second ends at frame 30, so after 29 frames the 7 still
    // stands and after 31 it is 0 again.
    Manager.Recommit(0.5f);
    RunFrames(29);
    EXPECT_EQ(Player.GetInteger("Kind"), 7);
    RunFrames(2);
    EXPECT_EQ(Player.GetInteger("Kind"), 0);
    // A recommit writes once; this second 7 is left alone.
    Player.SetInteger("Kind", 7);
    RunSeconds(1);
    EXPECT_EQ(Player.GetInteger("Kind"), 7);
}

TEST_F(AnimatorManagerTest, FloatsAreAlwaysWrittenMayBeDampedAndFollowACurve)
{
    int changes = 0;
    auto& speed = Manager.CreateFloatParameter("Speed");
    speed.Changed.Add([&] { ++changes; });
    Player.SetFloat("Speed", 5);
    // The parameter does not change here, so Changed stays quiet, yet the animator's 5 is
    // overwritten.
    speed.SetValue(0);
    EXPECT_EQ(Player.GetFloat("Speed"), 0);
    EXPECT_EQ(changes, 0);

    speed.SetValue(2, 0.5f, 0.1f);
    EXPECT_EQ(speed.Value(), 2);
    // Value() gives the target 2 at once. Reading back replaces it with the damped value the
    // animator has reached, which counts as the second change.
    speed.UpdateValueFromAnimator(Player);
    EXPECT_TRUE(speed > 0 && speed < 1);
    EXPECT_EQ(changes, 2);

    auto& reach = Manager.CreateFloatParameter("Reach");
    Manager.CreateTriggerParameter("Attack").Set();
    RunFrames(1);
    EXPECT_EQ(reach.Value(), 3);
}

TEST_F(AnimatorManagerTest, AGroupIsRelevantFromTheStartOfTheFadeIntoItsState)
{
    std::string heard;
    auto& group = Manager.CreateStateGroup("Fighting", 0);
    group.AddState("Strike", "Fight");
    group.BecameRelevant.Add([&] { heard += "("; });
    group.StayRelevant.Add([&] { heard += "."; });
    group.CeaseRelevant.Add([&] { heard += ")"; });
    Manager.CreateStateGroup("Empty", 0);
    Manager.CreateStateGroup("Busy", 0).AddState("Fight.Strike");

    Manager.CreateTriggerParameter("Attack").Set();
    RunFrames(4);
    EXPECT_TRUE(Player.IsInTransition());
    EXPECT_EQ(Manager.GetActiveGroupNames(0), "Fighting, Busy");

    RunSeconds(2);
    // One opening, one closing and only dots between them: about 60, one per frame for a second.
    EXPECT_EQ(heard, "(" + std::string(heard.size() - 2, '.') + ")");
    EXPECT_NEAR(double(heard.size() - 2), 60, 2);
}

TEST_F(AnimatorManagerTest, MisuseIsRefused)
{
    Manager.CreateBooleanParameter("Fly");
    EXPECT_THROW(Manager.CreateTriggerParameter("Fly"), std::invalid_argument);
    EXPECT_THROW(Manager.CreateFloatParameter(""), std::invalid_argument);
    // The refused creations leave no parameter behind.
    EXPECT_EQ(Manager.GetParameters(), std::vector{Manager.GetParameter("Fly")});

    auto& group = Manager.CreateStateGroup("Resting", 0);
    EXPECT_THROW(Manager.CreateStateGroup("Resting", 0), std::invalid_argument);
    EXPECT_THROW(Manager.CreateStateGroup("Other", 1), std::out_of_range);
    group.AddState("Idle");
    EXPECT_THROW(group.AddState("Idle"), std::invalid_argument);
    EXPECT_THROW(group.AddState("Idle", ""), std::invalid_argument);
    EXPECT_TRUE(group.RemoveState("Idle"));
    EXPECT_FALSE(group.RemoveState("Idle"));

    // This object has no Animator; three frames give one report, not three.
    Spawn<AnimatorManager>();
    RunFrames(3);
    EXPECT_EQ(Logs.Take(LogType::Exception, "Animator is null"), 1);
}

}  // namespace
}  // namespace Thalor::Framework
