#include "engine/tasks/WorkThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Thalor {
namespace {

using namespace std::chrono_literals;

/// A round that waits until the test lets it through, as a disk that does not answer would; one that nobody lets
/// through goes on by itself after a while, so that a test that goes wrong still ends.
class Gate {
public:
    void Pass()
    {
        std::unique_lock lock(m_Mutex);
        ++m_Waiting;
        m_Change.notify_all();
        m_Change.wait_for(lock, 20s, [this] { return m_IsOpen; });
        --m_Waiting;
        ++m_Passed;
    }
    bool AwaitWaiter()
    {
        std::unique_lock lock(m_Mutex);
        return m_Change.wait_for(lock, 20s, [this] { return m_Waiting > 0; });
    }
    void Open()
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsOpen = true;
        m_Change.notify_all();
    }
    int Passed()
    {
        const std::scoped_lock lock(m_Mutex);
        return m_Passed;
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Change;
    bool m_IsOpen = false;
    int m_Waiting = 0;
    int m_Passed = 0;
};

TEST(WorkThread, RoundsAskedForWhileOneIsInHandMakeOneMoreAndTheEndDoesTheLastBeforeItsFinish)
{
    const auto gate = std::make_shared<Gate>();
    std::atomic<int> rounds = 0;
    std::atomic<int> roundsAtFinish = -1;
    WorkThread thread({.Round =
                           [&, gate](const WorkThread::Ending&) {
                               if (rounds++ == 0)
                                   gate->Pass();
                           },
                       .Finish = [&] { roundsAtFinish = rounds.load(); }});
    thread.AskRound();
    ASSERT_TRUE(gate->AwaitWaiter());
    for (int ask = 0; ask < 5; ++ask)
        thread.AskRound();
    EXPECT_TRUE(thread.IsBusy());
    EXPECT_FALSE(thread.Wait(50ms));
    gate->Open();
    EXPECT_TRUE(thread.Wait(20s));
    EXPECT_FALSE(thread.IsBusy());
    EXPECT_EQ(rounds, 2);

    thread.AskRound();
    EXPECT_TRUE(thread.Stop(20s));
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(roundsAtFinish, 3);
}

TEST(WorkThread, AnEndThatCannotWaitLeavesTheThreadToFinishAloneWithWhatItHolds)
{
    const auto gate = std::make_shared<Gate>();
    const auto held = std::make_shared<int>(7);
    std::weak_ptr<int> seen = held;
    {
        WorkThread thread({.Round = [gate, held](const WorkThread::Ending&) { gate->Pass(); }});
        thread.AskRound();
        ASSERT_TRUE(gate->AwaitWaiter());
        EXPECT_FALSE(thread.Stop(100ms)) << "The end waited for the round";
        EXPECT_FALSE(thread.Stop(20s)) << "A later call gives the first's answer";
    }
    EXPECT_FALSE(seen.expired()) << "What the round holds went while it runs";
    EXPECT_FALSE(WorkThread::AwaitLeftBehind(10ms));
    gate->Open();
    EXPECT_TRUE(WorkThread::AwaitLeftBehind(20s));
    EXPECT_EQ(gate->Passed(), 1);
}

TEST(WorkThread, AThreadLeftBehindHasEndedAltogetherOnceTheWaitForItSaysSo)
{
    // What a thread does last, after its work, as the end of a thread does: a leak checker at the end of a program
    // fails on a thread still at it.
    static std::atomic<bool> hasEnded = false;
    struct SlowEnd {
        ~SlowEnd()
        {
            std::this_thread::sleep_for(300ms);
            hasEnded = true;
        }
    };
    const auto gate = std::make_shared<Gate>();
    {
        WorkThread thread({.Round = [gate](const WorkThread::Ending&) {
            thread_local const SlowEnd end;
            gate->Pass();
        }});
        thread.AskRound();
        ASSERT_TRUE(gate->AwaitWaiter());
        EXPECT_FALSE(thread.Stop(10ms));
    }
    gate->Open();
    EXPECT_TRUE(WorkThread::AwaitLeftBehind(20s));
    EXPECT_TRUE(hasEnded);
}

TEST(WorkThread, WorkBeforeTheFirstRoundRestsUntilTheEndAndIsNotWaitedFor)
{
    std::atomic<bool> wasEnded = false;
    WorkThread thread({.Begin = [&](const WorkThread::Ending& ending) { wasEnded = !ending.Rest(20s); },
                       .Round = [](const WorkThread::Ending&) {}});
    EXPECT_FALSE(thread.IsBusy());
    EXPECT_TRUE(thread.Wait(0ms));
    EXPECT_TRUE(thread.Stop(20s));
    EXPECT_TRUE(wasEnded);
}

TEST(WorkThread, TheEndsOfManyThreadsTogetherWaitNoLongerThanTheDeadlineTheyShare)
{
    const auto gate = std::make_shared<Gate>();
    constexpr int Count = 4;
    {
        std::vector<std::unique_ptr<WorkThread>> threads;
        for (int i = 0; i < Count; ++i) {
            threads.push_back(std::make_unique<WorkThread>(
                WorkThread::Work{.Round = [gate](const WorkThread::Ending&) { gate->Pass(); }}));
            threads.back()->AskRound();
        }
        ASSERT_TRUE(gate->AwaitWaiter());
        const auto asked = WorkThread::Clock::now();
        WorkThread::EndAllBy(asked + 300ms);
        // A later deadline does not put off the one set.
        WorkThread::EndAllBy(asked + 20s);
        // Each on its own would wait its full bound, one after the other.
        threads.front()->Stop(20s);
        threads.clear();
        EXPECT_LT(WorkThread::Clock::now() - asked, 2s);
        EXPECT_EQ(WorkThread::WithinDeadline(20s), 0ms);
        WorkThread::ClearEndDeadline();
        EXPECT_EQ(WorkThread::WithinDeadline(20s), 20s);
    }
    gate->Open();
    EXPECT_TRUE(WorkThread::AwaitLeftBehind(20s));
    EXPECT_EQ(gate->Passed(), Count);
}

}  // namespace
}  // namespace Thalor
