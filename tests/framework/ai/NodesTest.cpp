/*
 * A node is put in a tree of its own and run for a few passes, and its trace is compared with the
 * expected text. The trace names the leaves called, puts a tilde before one stopped while running,
 * and ends each pass with R, S or F for its result. Leaves answer from a list, one entry a call,
 * and stay at the last entry once it is used up. Trees that share an access key show when one
 * tree's hold shuts out another.
 */
#include "TreeTest.h"
#include "framework/ai/AccessKey.h"

namespace Thalor::Framework::AI {
namespace {

class NodesTest : public TreeTest {
protected:
    using NodeRecipe = std::function<Behavior&(TreeBuilder&)>;

    static std::shared_ptr<BehaviorTree> TreeOf(const NodeRecipe& node)
    {
        // The node is the only child of state A, so the result of a pass is the node's own.
        return Grow([&](TreeBuilder& t) -> StateList { return {t.State("A", {node(t)})}; });
    }
    std::string TraceOf(int passes, const NodeRecipe& node) { return Passes(*TreeOf(node), passes); }
};

TEST_F(NodesTest, NodesWithoutHandlersOrChildrenFailSaveTheConcurrentOne)
{
    const auto reversed = [](TreeBuilder& t) -> Behavior& {
        auto& condition = t.Condition("c", ConditionHandler());
        // Reverse does not turn the failure of a missing handler into a success.
        condition.Reverse = true;
        return condition;
    };
    EXPECT_EQ(TraceOf(1, reversed), "F|");
    EXPECT_EQ(TraceOf(1, [](TreeBuilder& t) -> Behavior& { return t.Action("a", ActionHandler()); }), "F|");
    EXPECT_EQ(TraceOf(1, [](TreeBuilder& t) -> Behavior& { return t.Make<Decorator>("d", ConditionHandler()); }), "F|");
    EXPECT_EQ(TraceOf(1, [](TreeBuilder& t) -> Behavior& { return t.Sequence("s", {}); }), "F|");
    EXPECT_EQ(TraceOf(1, [](TreeBuilder& t) -> Behavior& { return t.Loop("l", {}); }), "F|");
    EXPECT_EQ(TraceOf(1, [](TreeBuilder& t) -> Behavior& { return t.Concurrent("c", {}); }), "R|");
    EXPECT_EQ(TraceOf(1, [](TreeBuilder& t) -> Behavior& { return t.Random("r", {}); }), "F|");
    EXPECT_EQ(Logs.Take(LogType::Exception), 1);
}

TEST_F(NodesTest, ASequenceResumesAtItsRunningChildAndStopsAtAFailure)
{
    EXPECT_EQ(TraceOf(3,
                      [&](TreeBuilder& t) -> Behavior& {
                          // The second pass goes straight to b, which was running, without calling
                          // a. The third is a new run from a; b now fails, so c is not called.
                          return t.Sequence("s", {Leaf(t, "a", {Success}), Leaf(t, "b", {Running, Success, Failure}),
                                                  Leaf(t, "c", {Success})});
                      }),
              "a b R|b c S|a b F|");
}

TEST_F(NodesTest, AHigherBranchTakesOverAndTheAbandonedOneStartsAfresh)
{
    // Under HighestPriority h is asked in each pass; when it answers Running in the second, b is
    // stopped, and the sequence later begins again at a. Under RunningNode the running sequence
    // keeps its place and h is not asked again.
    for (const auto& [type, expected] : {std::pair(PriorityType::HighestPriority, "h a b R|h ~b R|h a b R|"),
                                         {PriorityType::RunningNode, "h a b R|b R|b R|"}}) {
        EXPECT_EQ(TraceOf(3,
                          [&, type = type](TreeBuilder& t) -> Behavior& {
                              auto& selector = t.Priority(
                                  "p", {Leaf(t, "h", {Failure, Running, Failure}),
                                        t.Sequence("s", {Leaf(t, "a", {Success}), Leaf(t, "b", {Running})})});
                              selector.Priority = type;
                              return selector;
                          }),
                  expected);
    }
}

TEST_F(NodesTest, ADecoratorAsksOnlyAtTheStartAndAnOptionalOneLetsTheSequenceGoOn)
{
    int asked = 0;
    EXPECT_EQ(TraceOf(3,
                      [&](TreeBuilder& t) -> Behavior& {
                          // In the second pass a fails without the condition being asked, and in
                          // the third the condition itself is false; both times the sequence still
                          // goes on to b.
                          return t.Sequence("s",
                                            {t.Optional(
                                                 "d", [&] { return ++asked == 1; }, Leaf(t, "a", {Running, Failure})),
                                             Leaf(t, "b", {Success})});
                      }),
              "a R|a b S|b S|");
    EXPECT_EQ(asked, 2);
}

TEST_F(NodesTest, ALoopDoesOneCycleAPassAndCountsAnewForEachRun)
{
    EXPECT_EQ(TraceOf(7,
                      [&](TreeBuilder& t) -> Behavior& {
                          auto& loop = t.Loop("l", {Leaf(t, "a", {Success, Failure, Success})});
                          // The failure in pass two ends the run and its count: passes three to
                          // five make up three full cycles, and pass six begins another run.
                          loop.LoopCount = 3;
                          return loop;
                      }),
              "a R|a F|a R|a R|a S|a R|a R|");
}

TEST_F(NodesTest, ARandomSelectorDrawsByWeightAndResumesWithoutADraw)
{
    struct Draws : IRandomService {
        float Range(float, float max) override
        {
            // Weights 1 for a and 3 for b make 4; x was removed before the first draw and adds
            // nothing.
            EXPECT_EQ(max, 4);
            return Values.at(Next++);
        }
        // 0.99 falls in a's share and 1 is where b's begins. The full 4 lies past both and comes
        // out as a. The third pass resumes b and uses no value.
        std::vector<float> Values{0.99f, 1, 4};
        size_t Next = 0;
    };
    RandomSelector::SetRandomService(std::make_unique<Draws>());
    EXPECT_EQ(TraceOf(4,
                      [&](TreeBuilder& t) -> Behavior& {
                          auto& heavy = Leaf(t, "b", {Running, Success});
                          heavy.Weight = 3;
                          auto& removed = Leaf(t, "x", {Success});
                          auto& selector = t.Random("r", {removed, Leaf(t, "a", {Success}), heavy});
                          EXPECT_TRUE(selector.IsInSequenceChild(removed, heavy));
                          EXPECT_TRUE(selector.Remove(&removed));
                          return selector;
                      }),
              "a S|b R|b S|a S|");
    // The service is set for the whole class, so it is taken out before another test draws.
    RandomSelector::SetRandomService(nullptr);
}

TEST_F(NodesTest, AConcurrentSelectorFollowsItsPoliciesAndStopsWhatStillRunsWhenItEnds)
{
    // Unlimit calls b again after its success, while UntilSuccess and UntilFailure keep its answer
    // and call it no more. In the last two cases one child's answer decides, and the other, still
    // running, is stopped.
    const struct {
        FailurePolicy Fails;
        SuccessPolicy Succeeds;
        ConcurrencyMode ModeOfB;
        std::vector<BehaviorResult> A, B;
        const char* Expected;
    } cases[] = {
        {FailurePolicy::FailOnAll,
         SuccessPolicy::SucceedOnAll,
         ConcurrencyMode::Unlimit,
         {Running, Success},
         {Success},
         "a b R|a b S|"},
        {FailurePolicy::FailOnAll,
         SuccessPolicy::SucceedOnAll,
         ConcurrencyMode::UntilSuccess,
         {Running, Success},
         {Success},
         "a b R|a S|"},
        {FailurePolicy::FailOnAll,
         SuccessPolicy::SucceedOnAll,
         ConcurrencyMode::UntilFailure,
         {Running, Failure},
         {Failure},
         "a b R|a F|"},
        {FailurePolicy::FailOnOne,
         SuccessPolicy::SucceedOnAll,
         ConcurrencyMode::Unlimit,
         {Running},
         {Running, Failure},
         "a b R|a b ~a F|"},
        {FailurePolicy::FailOnAll,
         SuccessPolicy::SucceedOnOne,
         ConcurrencyMode::Unlimit,
         {Running, Success},
         {Running},
         "a b R|a ~b S|"},
    };
    for (const auto& given : cases) {
        EXPECT_EQ(TraceOf(2,
                          [&](TreeBuilder& t) -> Behavior& {
                              auto& b = Leaf(t, "b", given.B);
                              b.Concurrency = given.ModeOfB;
                              // The leaf a sits inside a sequence, so stopping it has to reach a
                              // grandchild.
                              auto& selector = t.Concurrent("c", {t.Sequence("s", {Leaf(t, "a", given.A)}), b});
                              selector.FailurePolicy = given.Fails;
                              selector.SuccessPolicy = given.Succeeds;
                              return selector;
                          }),
                  given.Expected);
    }

    EXPECT_EQ(
        TraceOf(
            1,
            [&](TreeBuilder& t) -> Behavior& {
                auto& selector = t.Concurrent("c", {Leaf(t, "a", {Running}), t.Condition("no", [] { return false; })});
                // The failing condition ends the selector at once, although a is still running.
                selector.BreakOnConditionFailure = true;
                return selector;
            }),
        "a ~a F|");
}

TEST_F(NodesTest, ACounterKeyIsFreedWhenItsHolderFinishesIsAbandonedOrIsDestroyed)
{
    // A maximum of 0 still admits one holder: below, the first tree gets in and the second is
    // refused.
    const auto key = std::make_shared<CounterLimitAccessKey>("turn", 0);
    bool distracted = false;
    const auto holder = [&](const std::string& name, std::vector<BehaviorResult> answers) {
        return TreeOf([&](TreeBuilder& t) -> Behavior& {
            // This condition stands before the limited node, so turning it true makes the tree
            // abandon the leaf that holds the key.
            return t.Priority("p", {t.Condition("distracted", [&] { return distracted; }),
                                    t.Limited("l", key, Leaf(t, name, answers))});
        });
    };
    auto first = holder("a", {Running, Success, Running});
    const auto second = holder("b", {Running});

    EXPECT_EQ(Passes(*first, 1), "a R|");
    EXPECT_EQ(Passes(*second, 1), "F|");
    EXPECT_EQ(Passes(*first, 1), "a S|");
    EXPECT_EQ(Passes(*second, 1), "b R|");
    distracted = true;
    EXPECT_EQ(Passes(*second, 1), "~b S|");
    distracted = false;
    EXPECT_EQ(Passes(*first, 1), "a R|");
    // This tree still holds the key, and its destruction has to free it for the second.
    first.reset();
    EXPECT_EQ(Passes(*second, 1), "b R|");
}

TEST_F(NodesTest, ACounterKeyAdmitsItsMaximumAndTheNextWaitsForARelease)
{
    const auto key = std::make_shared<CounterLimitAccessKey>("gate", 2);
    const auto holder = [&](const std::string& name, std::vector<BehaviorResult> answers, bool neverFail) {
        return TreeOf([&](TreeBuilder& t) -> Behavior& {
            auto& limited = t.Limited("l", key, Leaf(t, name, answers));
            limited.NeverFail = neverFail;
            return limited;
        });
    };
    const auto first = holder("a", {Running, Success}, false);
    const auto second = holder("b", {Running}, false);
    const auto third = holder("c", {Running}, true);

    EXPECT_EQ(Passes(*first, 1), "a R|");
    EXPECT_EQ(Passes(*second, 1), "b R|");
    // Both places are taken, and with NeverFail the node reports success although c was not
    // called.
    EXPECT_EQ(Passes(*third, 1), "S|");
    EXPECT_EQ(Passes(*first, 1), "a S|");
    EXPECT_EQ(Passes(*third, 1), "c R|");

    // Releases that nobody owed are not kept for later.
    CounterLimitAccessKey spare("spare", 2);
    // With nothing locked this must not make room for more: two locks succeed and the third is
    // refused.
    spare.Unlock();
    EXPECT_TRUE(spare.Lock() && spare.Lock());
    EXPECT_FALSE(spare.Lock());

    EXPECT_THROW(CounterLimitAccessKey("", 2), std::invalid_argument);
    EXPECT_THROW(TimeLimitAccessKey("", 1), std::invalid_argument);
    EXPECT_THROW(AccessLimitDecorator("l", ConditionHandler(), nullptr), std::invalid_argument);
}

TEST_F(NodesTest, ATimeKeyWaitsAfterItIsMadeAndAfterEachRelease)
{
    TimeLimitAccessKey key("turn", 0.05f);
    // Five frames are short of the wait and seven are enough. The second round shows that Unlock
    // starts the wait again.
    for (int round = 0; round < 2; ++round) {
        RunFrames(5);
        EXPECT_FALSE(key.Lock());
        RunFrames(2);
        EXPECT_TRUE(key.Lock());
        // Ten frames would satisfy the wait, but the key is still held.
        RunFrames(10);
        EXPECT_FALSE(key.Lock());
        key.Unlock();
    }
}

}  // namespace
}  // namespace Thalor::Framework::AI
