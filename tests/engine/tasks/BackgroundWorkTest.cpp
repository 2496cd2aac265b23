/*
 * A component's coroutines hand jobs to a worker thread and store what comes back, while the tests
 * run frames and read the stored fields. A job started this way lives in its coroutine, so
 * destroying the component also ends the job. Latches hold a job at a known point where the order
 * has to be certain. Jobs are worked in the order given, so a later one that finishes shows what
 * became of those before it.
 */
#include "engine/tasks/BackgroundWork.h"
#include "support/EngineTest.h"

#include <chrono>
#include <latch>
#include <thread>

namespace Thalor {
namespace {

using namespace std::chrono_literals;

/// Something that tells when it is freed.
struct Parsed {
    std::thread::id MadeOn;
    // A weak pointer to this expires with the last copy of the result, which shows that nobody
    // still keeps one.
    std::shared_ptr<int> Alive = std::make_shared<int>(0);
};

class Reader : public Component {
public:
    std::optional<Parsed> Result;
    std::string Failure;
    int FramesWaited = 0;

    Coroutine Read(std::function<Parsed()> work)
    {
        BackgroundWork<Parsed> job(std::move(work));
        while (!job.IsDone()) {
            ++FramesWaited;
            co_await WaitNextFrame();
        }
        // Take throws again here what the work threw on the worker, so the catch has to sit around
        // it and not around the wait.
        try {
            Result = job.Take();
        } catch (const std::exception& error) {
            Failure = error.what();
        }
    }

    Coroutine Await(std::function<Parsed()> work)
    {
        BackgroundWork<Parsed> job(std::move(work));
        co_await job;
        Result = job.Take();
    }
};

class BackgroundWorkTest : public EngineTest {
protected:
    /// Frames, a millisecond apart on the wall clock, until the condition holds: false after five seconds.
    bool RunFramesUntil(const std::function<bool()>& condition)
    {
        for (int frame = 0; frame < 5000 && !condition(); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }
};

TEST_F(BackgroundWorkTest, RunsOffTheMainThreadWhileTheTaskWaitsFrames)
{
    Reader& reader = Spawn<Reader>();
    // The work cannot finish until this is counted down, so the three frames below surely find no
    // result.
    std::latch release(1);
    reader.StartTask(reader.Read([&release] {
        release.wait();
        return Parsed{.MadeOn = std::this_thread::get_id()};
    }));
    RunFrames(3);
    EXPECT_FALSE(reader.Result);
    EXPECT_GE(reader.FramesWaited, 3);

    release.count_down();
    ASSERT_TRUE(RunFramesUntil([&] { return reader.Result.has_value(); }));
    EXPECT_NE(reader.Result->MadeOn, std::this_thread::get_id());
}

TEST_F(BackgroundWorkTest, AwaitingItResumesTheTaskWithTheResult)
{
    Reader& reader = Spawn<Reader>();
    reader.StartTask(reader.Await([] { return Parsed{.MadeOn = std::this_thread::get_id()}; }));
    ASSERT_TRUE(RunFramesUntil([&] { return reader.Result.has_value(); }));
    EXPECT_NE(reader.Result->MadeOn, std::this_thread::get_id());
}

TEST_F(BackgroundWorkTest, WhatTheWorkThrowsReachesTheTask)
{
    Reader& reader = Spawn<Reader>();
    reader.StartTask(reader.Read([]() -> Parsed { throw std::runtime_error("damaged feed"); }));
    ASSERT_TRUE(RunFramesUntil([&] { return !reader.Failure.empty(); }));
    EXPECT_EQ(reader.Failure, "damaged feed");
    EXPECT_FALSE(reader.Result);
}

TEST_F(BackgroundWorkTest, AnOwnerDestroyedMidWorkFreesTheResultAndDropsWorkNotBegun)
{
    Reader& first = Spawn<Reader>();
    Reader& second = Spawn<Reader>();
    std::latch begun(1), release(1);
    std::weak_ptr<int> made;
    std::atomic<bool> secondRan = false;
    first.StartTask(first.Read([&] {
        Parsed parsed;
        made = parsed.Alive;
        begun.count_down();
        release.wait();
        return parsed;
    }));
    second.StartTask(second.Read([&] {
        secondRan = true;
        return Parsed{};
    }));
    // The worker now sits in the first job, so the second is still queued when both owners go.
    begun.wait();
    first.GetObject().Destroy();
    second.GetObject().Destroy();
    RunFrames();

    release.count_down();
    Reader& third = Spawn<Reader>();
    // Given after the other two, this job finishes only once the first is done and the second has
    // been passed over.
    third.StartTask(third.Await([] { return Parsed{}; }));
    ASSERT_TRUE(RunFramesUntil([&] { return third.Result.has_value(); }));
    EXPECT_TRUE(made.expired());
    EXPECT_FALSE(secondRan);
}

TEST_F(BackgroundWorkTest, WorkReplacedByAnotherIsDroppedAsWhenItIsReleased)
{
    std::latch begun(1), release(1);
    const BackgroundWork<Parsed> holding([&] {
        begun.count_down();
        release.wait();
        return Parsed{};
    });
    begun.wait();
    std::atomic<bool> replacedRan = false;
    BackgroundWork<Parsed> work([&] {
        replacedRan = true;
        return Parsed{};
    });
    // The old job is still queued behind the held one, so the assignment can drop it before it
    // starts.
    work = BackgroundWork<Parsed>([] { return Parsed{}; });
    release.count_down();
    // The worker works in order.
    ASSERT_TRUE(RunFramesUntil([&] { return work.IsDone(); }));
    EXPECT_FALSE(replacedRan);
}

TEST_F(BackgroundWorkTest, TheEndOfTheRunWaitsForTheJobInHand)
{
    Reader& reader = Spawn<Reader>();
    std::latch begun(1);
    std::atomic<bool> finished = false;
    reader.StartTask(reader.Read([&] {
        begun.count_down();
        std::this_thread::sleep_for(50ms);
        finished = true;
        return Parsed{};
    }));
    // The job is now at or near its 50 ms sleep, so a restart that did not wait would most likely
    // find the flag unset.
    begun.wait();
    Restart();
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace Thalor
