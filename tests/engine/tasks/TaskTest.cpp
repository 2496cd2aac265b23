/*
 * Coroutines started on a component run at once to their first wait, and the frames or seconds run
 * by a test carry them on from there. Stage records how far one has come. A task may wait on
 * another, and an exception thrown in the inner one passes out through the outer.
 */
#include "support/EngineTest.h"

namespace Thalor {
namespace {

class Worker : public Component {
public:
    int Stage = 0;

    Coroutine Work([[maybe_unused]] std::shared_ptr<int> held)
    {
        Stage = 1;
        co_await WaitEndOfFrame();
        Stage = 2;
        co_await Rest(1);
        Stage = 3;
        co_await WaitRealSeconds(1);
        Stage = 4;
    }

    Coroutine Rest(double seconds)
    {
        co_await WaitSeconds(seconds);
        if (seconds < 0)
            throw std::runtime_error("negative rest");
    }

    Coroutine RestBadly() { co_await Rest(-1); }

    Coroutine SwitchOwnerOff()
    {
        GetObject().SetActive(false);
        Stage = 1;
        co_await WaitNextFrame();
        Stage = 2;
    }
};

using Tasks = EngineTest;

TEST_F(Tasks, RunAtOnceThenByTheirOwnClocksEvenWhileDisabled)
{
    Worker& worker = Spawn<Worker>();
    worker.StartTask(worker.Work({}));
    worker.SetEnabled(false);
    EXPECT_EQ(worker.Stage, 1);

    Time::SetScale(0);
    // At scale 0 the end of the frame still comes, but Rest counts scaled time and stays where it
    // is.
    RunSeconds(2);
    EXPECT_EQ(worker.Stage, 2);

    Time::SetScale(1);
    RunSeconds(1.1);
    EXPECT_EQ(worker.Stage, 3);

    Time::SetScale(0);
    // The last wait counts real time, so it ends although the scale is 0 again.
    RunSeconds(1);
    EXPECT_EQ(worker.Stage, 4);
}

TEST_F(Tasks, EndWithTheirOwnerAndReleaseWhatTheyHold)
{
    const std::function<void(Worker&, TaskId)> endings[] = {
        [](Worker& worker, TaskId) { worker.GetObject().SetActive(false); },
        [](Worker& worker, TaskId) { worker.GetObject().Destroy(); },
        [](Worker& worker, TaskId) { worker.DestroyComponent(); },
        [](Worker& worker, TaskId task) { worker.StopTask(task); },
    };
    for (const auto& end : endings) {
        const auto held = std::make_shared<int>();
        Worker& worker = Spawn<Worker>();
        const TaskId task = worker.StartTask(worker.Work(held));
        RunFrames(2);
        // One count is the test's own, the other belongs to the waiting coroutine.
        EXPECT_EQ(held.use_count(), 2);

        end(worker, task);
        RunFrames();
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(Tasks, OneThatSwitchesItsOwnerOffRunsOnlyToItsNextWait)
{
    Worker& worker = Spawn<Worker>();
    worker.StartTask(worker.SwitchOwnerOff());
    // Switching the owner on again before a frame runs does not bring the task back, so Stage
    // stays at 1.
    worker.GetObject().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(worker.Stage, 1);
}

TEST_F(Tasks, AnExceptionClimbsThroughNestedTasksIntoTheLog)
{
    Worker& worker = Spawn<Worker>();
    worker.StartTask(worker.RestBadly());
    RunFrames(2);
    EXPECT_EQ(Logs.Take(LogType::Exception, "negative rest"), 1);
}

}  // namespace
}  // namespace Thalor
