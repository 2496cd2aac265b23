/*
 * Pins down what an event guarantees when handlers change it, throw or outlive their owners, and
 * that run-wide statics can be reset. A raise works through the handlers present at its start, but
 * looks at each owner only when its turn comes.
 */
#include "engine/core/Event.h"

#include "bench/AllocationCounter.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Thalor {
namespace {

struct Listener : Object {
    int Sum = 0;
    void Hear(int value) { Sum += value; }
};

TEST(Event, ARaiseRunsOnASnapshotWhateverItsHandlersDo)
{
    auto event = std::make_unique<Event<int>>();
    std::string calls;
    Subscription second{};
    event->Add([&](int depth) {
        calls += 'a';
        if (depth > 0)
            return;
        event->Remove(second);
        event->Add([&] { calls += 'c'; });
        event->Raise(1);
        event.reset();
    });
    second = event->Add([&] { calls += 'b'; });

    event->Raise(0);
    // The outer raise calls a, whose nested raise calls a and the new c. Then b still runs,
    // although it was removed and the event destroyed, because it was in the first snapshot.
    EXPECT_EQ(calls, "aacb");
}

TEST(Event, AMethodAddedTwiceIsRemovedOnceAndARaiseAllocatesNothing)
{
    Event<int> event;
    Listener listener;
    Listener other;
    for (Listener* owner : {&listener, &listener, &other})
        event.Add(owner, &Listener::Hear);
    event.Raise(1);
    // One of the two entries goes, so the listener gets 1 + 1 + 10 = 12 and the other 1 + 10 = 11.
    event.Remove(&listener, &Listener::Hear);

    const AllocationCounter allocations;
    event.Raise(10);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(std::pair(listener.Sum, other.Sum), std::pair(12, 11));
}

TEST(Event, SkipsDeadOwnersAndOutlivesThrowingHandlers)
{
    LogCapture logs;
    Event<> event;
    auto owner = std::make_unique<Listener>();
    std::string calls;
    event.Add([&] {
        // The owner dies during the raise, before its handler's turn.
        owner.reset();
        throw std::runtime_error("boom");
    });
    event.Add(owner.get(), [&] { calls += "dead"; });
    event.Add([&] { calls += "alive"; });

    event.Raise();
    EXPECT_EQ(calls, "alive");
    EXPECT_EQ(logs.Take(LogType::Exception, "boom"), 1);
}

TEST(RunWide, StaticsGoBackToTheirFirstValues)
{
    static RunWide<int> counter{1000};
    static StaticEvent<> event;
    ++*counter;
    event.Add([] {});

    RunState::ResetAll();
    // The value returns to 1000, not to zero.
    EXPECT_EQ(*counter, 1000);
    EXPECT_FALSE(event.HasHandlers());
}

}  // namespace
}  // namespace Thalor
