// Linked into every test program. Before the program ends, the threads that ends of runs left to a slow disk are
// joined: the leak checker that runs at the end of a program under the address sanitizer stops every thread to read
// its memory, and fails on one that is still running or ending.

#include "engine/tasks/WorkThread.h"

#include <gtest/gtest.h>

namespace Thalor {
namespace {

class JoinLeftBehind final : public testing::Environment {
public:
    void TearDown() override
    {
        // Far longer than any sync of a loaded disk: a thread still running by then is stuck for good.
        constexpr std::chrono::seconds Longest{120};
        EXPECT_TRUE(Engine::WorkThread::AwaitLeftBehind(Longest))
            << "A thread that the end of a run left to finish alone still runs at the end of the program";
    }
};

[[maybe_unused]] testing::Environment* const g_JoinLeftBehind = testing::AddGlobalTestEnvironment(new JoinLeftBehind);

}  // namespace
}  // namespace Thalor
