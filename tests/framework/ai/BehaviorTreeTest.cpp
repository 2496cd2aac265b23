/*
 * Small trees are run frame by frame or pass by pass, and the text they leave is compared with an
 * expected trace. A bar closes each frame or pass, a leaf writes its name when called, and a tilde
 * marks one stopped while running. Passes also gives the result of a pass as R, S or F for
 * running, success or failure, which Frames leaves out. The trees begin in state A.
 */
#include "TreeTest.h"
#include "bench/AllocationCounter.h"

namespace Thalor::Framework::AI {
namespace {

using BehaviorTreeTest = TreeTest;

TEST_F(BehaviorTreeTest, BetweenPassesOnlyRunningActionsRunAndAFinishedOneBringsThePassForward)
{
    bool seen = false;
    const auto tree = Grow([&](TreeBuilder& t) -> StateList {
        return {t.State("A", {t.Decorator(
                                  "Sees", [&] { return seen; }, t.GoTo("ToB", "B")),
                              Leaf(t, "wander", {Running})}),
                t.State("B", {t.Sequence("Sq", {Leaf(t, "chase", {Running, Success}), t.GoTo("ToA", "A"),
                                                Leaf(t, "never", {Success})})})};
    });
    tree->UpdateTimeInterval = 2.5f * FrameTime;
    tree->StateChanged.Add([&](BehaviorTree&, const ChangeStateEventArgs& change) {
        Trace += fmt::format("{}>{} ", change.PreviousState, change.NextState);
    });
    tree->Updated.Add([&] { Trace += "pass"; });

    // With 2.5 frames between passes the second pass falls in the fourth frame; the two frames
    // before it call only wander, which is still running.
    EXPECT_EQ(Frames(*tree, 4), ">A wander pass|wander |wander |pass|");
    seen = true;
    // The pass in the third frame finds the decorator open and stops wander; the change to B
    // follows in the next frame. When chase succeeds in the frame after that, the pass comes at
    // once instead of waiting out the interval.
    EXPECT_EQ(Frames(*tree, 5), "wander |wander |~wander pass|A>B chase pass|chase pass|");
    seen = false;
    // Without it a running action is called in passes alone, so the two middle frames stay empty.
    tree->ContinuousUpdate = false;
    EXPECT_EQ(Frames(*tree, 4), "B>A wander pass|||wander pass|");
}

TEST_F(BehaviorTreeTest, ASharedNodeGetsTheParametersOfEachPlaceAndBeginsOncePerRun)
{
    const auto tree = Grow([&](TreeBuilder& t) -> StateList {
        auto& wait = t.Action(
            "Wait",
            [](Action& self, const BehaviorParameterCollection& given) {
                return self.ElapsedTime() < *given["Duration"] ? Running : Success;
            },
            [&](Action& self, const BehaviorParameterCollection& given) {
                Trace += fmt::format("{} {} ", *given["Duration"], self.IsBegined());
            });
        // Three places share one node. The first gives Duration twice and the earlier value
        // counts: the trace shows 0.02 and not 9.
        return {t.State("A", {t.Sequence("Sq", {With(wait, {{"Duration", 0.02f}, {"Duration", 9}}),
                                                With(wait, {{"Duration", 0.04f}}), t.GoTo("ToB", "B")})}),
                t.State("B", {With(wait, {{"Duration", 5}})})};
    });
    EXPECT_EQ(Frames(*tree, 8), "0.02 false ||0.04 false ||||5 false ||");
}

TEST_F(BehaviorTreeTest, APendingChangeSurvivesEmptyAndIdleRequestsButNotAResetOrAnUnknownState)
{
    const auto tree = Grow([&](TreeBuilder& t) -> StateList {
        return {t.State("A", {t.Sequence("Sq", {Leaf(t, "a", {Success}), Leaf(t, "b", {Running})})}),
                t.State("B", {Leaf(t, "c", {Running})})};
    });
    EXPECT_THROW(tree->ChangeState("Nowhere"), std::invalid_argument);
    EXPECT_EQ(Frames(*tree, 1), "a b |");

    tree->ChangeState("B");
    // The reset drops the change to B and starts again in A. The second finds nothing running, so
    // b is stopped just once.
    tree->Reset();
    tree->Reset();
    EXPECT_EQ(Passes(*tree, 1), "~b a b R|");

    tree->ChangeState("B");
    // Neither asking for the current state nor the refused empty name cancels the change to B.
    tree->ChangeState("A");
    EXPECT_THROW(tree->ChangeState(""), std::invalid_argument);
    EXPECT_EQ(Frames(*tree, 1), "~b c |");
    tree->Reset();
    EXPECT_EQ(Frames(*tree, 1), "~c a b |");

    tree->ChangeState("B");
    // An unknown name, unlike an empty one, also clears the pending change, so b simply goes on.
    EXPECT_THROW(tree->ChangeState("Nowhere"), std::invalid_argument);
    EXPECT_EQ(Frames(*tree, 1), "b |");
}

TEST_F(BehaviorTreeTest, AnActionThatThrowsFailsIsLoggedOnceAndIsCalledNoMore)
{
    for (const bool betweenPasses : {false, true}) {
        int calls = 0;
        const auto tree = Grow([&](TreeBuilder& t) -> StateList {
            return {t.State(
                "A", {t.Action("Bad", [&] { return ++calls == 1 ? Running : throw std::runtime_error("broken"); }),
                      Leaf(t, "next", {Running})})};
        });
        tree->Update();
        // The second call throws, in a forced pass or between passes. That counts as a failure, so
        // next runs in the same update and is the first entry of the trace below.
        betweenPasses ? tree->Update() : tree->ForceUpdate();
        EXPECT_EQ(Frames(*tree, 2), "next next |next |");
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(Logs.Take(LogType::Exception, "broken"), 1);
    }
}

TEST_F(BehaviorTreeTest, ItOutlivesAnActionThatResetsAndDropsIt)
{
    for (const int fatalCall : {1, 2}) {
        int calls = 0;
        std::shared_ptr<BehaviorTree> owned;
        owned = Grow([&](TreeBuilder& t) -> StateList {
            auto& leave = t.Action("Leave", [&] {
                // The exchange makes the temporary the test's last owner, and it goes at the end
                // of this statement while Update is still on the stack.
                if (++calls == fatalCall)
                    std::exchange(owned, nullptr)->Reset();
                return Running;
            });
            return {t.State("A", {t.Concurrent("Both", {leave, Leaf(t, "other", {Running})})})};
        });
        const std::weak_ptr<BehaviorTree> watched = owned;
        while (BehaviorTree* tree = owned.get())
            tree->Update();
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(BehaviorTreeTest, BadTreesAreRefusedAndBadPassesLogged)
{
    EXPECT_THROW(Grow([](TreeBuilder&) { return StateList(); }), std::logic_error);
    EXPECT_THROW(Grow([](TreeBuilder& t) -> StateList { return {t.State("B", {})}; }), std::invalid_argument);
    EXPECT_THROW(Grow([](TreeBuilder& t) -> StateList {
                     return {t.State("A", {}), t.State("A", {})};
                 }),
                 std::invalid_argument);
    EXPECT_THROW(SequenceSelector(""), std::invalid_argument);

    EXPECT_EQ(Passes(*Grow([](TreeBuilder& t) -> StateList { return {t.State("A", {t.GoTo("Go", "Nowhere")})}; }), 1),
              "F|");
    EXPECT_EQ(Logs.Take(LogType::Exception, "Invalid state"), 1);

    SequenceSelector* sequence = nullptr;
    Action* step = nullptr;
    const auto tree = Grow([&](TreeBuilder& t) -> StateList {
        step = &t.Do("Step", [] {});
        sequence = &t.Sequence("Long", {});
        // The sequence takes an entry of its own beside its steps, so MaxSequenceLength steps are
        // one too many; removing a single one makes the pass fit.
        for (int edge = 0; edge < BehaviorTreeStatus::MaxSequenceLength; ++edge)
            sequence->Add(step);
        return {t.State("A", {*sequence})};
    });
    EXPECT_EQ(Passes(*tree, 1), "F|");
    EXPECT_EQ(Logs.Take(LogType::Exception, "ExecutionSequence buffer is low"), 1);
    sequence->Remove(step);
    EXPECT_EQ(Passes(*tree, 1), "S|");
}

TEST_F(BehaviorTreeTest, TheDumpsShowTheLastPass)
{
    const auto tree = Grow([&](TreeBuilder& t) -> StateList {
        return {t.State("A", {t.Decorator(
                                  "Gate", [] { return false; }, Leaf(t, "x", {Success})),
                              t.Sequence("Sq", {Leaf(t, "a", {Running})})})};
    });
    tree->Update();
    std::string lines;
    const Log::Hook hook(
        [&](LogType, std::string_view message, std::string_view) { lines += fmt::format("{};", message); });
    tree->Status().LogExecutionSequence();
    tree->Status().LogExecutionSequenceTree();
    // The gate failed, so x was not reached and has no entry. The first dump counts from 1, the
    // second from 0 with a tab for each level.
    EXPECT_EQ(lines, "1 - Gate : Failure;2 - Sq : Running;3 - a : Running;"
                     "0 - \tGate : Failure;1 - \tSq : Running;2 - \t\ta : Running;");
}

TEST_F(BehaviorTreeTest, PassesAndStateChangesAllocateNothing)
{
    int calls = 0;
    const auto tree = Grow([&](TreeBuilder& t) -> StateList {
        auto& work = t.Action("Work", [&] { return ++calls % 20 == 0 ? Success : Running; });
        return {t.State("A", {t.Sequence("There", {work, t.GoTo("ToB", "B")})}),
                t.State("B", {t.Sequence("Back", {work, t.GoTo("ToA", "A")})})};
    });
    // This warm-up goes through state changes too, so that storage which grows on first use is not
    // counted.
    Frames(*tree, 60);

    const AllocationCounter allocations;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        tree->Update();
    }
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_GT(calls, 150);
}

}  // namespace
}  // namespace Thalor::Framework::AI
