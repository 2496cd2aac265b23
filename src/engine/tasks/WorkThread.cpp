#include "engine/tasks/WorkThread.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

namespace Thalor::Engine {

struct WorkThread::Ending::Shared {
    explicit Shared(WorkThread::Work work) : Steps(std::move(work)) {}

    enum class Rounds : uint8_t { None, Asked, InHand, InHandAndAsked };
    enum class Life : uint8_t { Running, EndAsked, LeftBehind, Ended };

    const WorkThread::Work Steps;
    mutable std::mutex Mutex;
    mutable std::condition_variable Wake, Done;
    Rounds Round = Rounds::None;  ///< Guarded by Mutex, as is Stage.
    Life Stage = Life::Running;
};

namespace {

/// The threads that ends left behind, kept to be joined once they are done, so that nothing of theirs runs on into
/// the end of the process. Never destroyed: at the end of the process, those still running are left to it.
struct LeftBehind {
    std::mutex Mutex;  ///< Taken after a thread's own.
    std::condition_variable Done;
    int Running = 0;  ///< Guarded by Mutex, as are the rest.
    std::vector<std::thread> Threads;
    std::vector<std::thread> Finished;  ///< Those whose work is done: no more than their own end is left of them.

    static LeftBehind& Get()
    {
        static LeftBehind& threads = *new LeftBehind;
        return threads;
    }
};

/// The shared deadline of every end, in ticks of the steady clock; none while it is the largest.
constexpr WorkThread::Clock::rep NoDeadline = std::numeric_limits<WorkThread::Clock::rep>::max();
std::atomic<WorkThread::Clock::rep> s_EndDeadline = NoDeadline;

}  // namespace

void WorkThread::EndAllBy(Clock::time_point deadline)
{
    const Clock::rep ticks = deadline.time_since_epoch().count();
    Clock::rep set = s_EndDeadline.load();
    while (ticks < set && !s_EndDeadline.compare_exchange_weak(set, ticks)) {
    }
}

std::optional<WorkThread::Clock::time_point> WorkThread::EndDeadline()
{
    const Clock::rep ticks = s_EndDeadline.load();
    if (ticks == NoDeadline)
        return std::nullopt;
    return Clock::time_point(Clock::duration(ticks));
}

void WorkThread::ClearEndDeadline()
{
    s_EndDeadline = NoDeadline;
}

WorkThread::Duration WorkThread::WithinDeadline(Duration longest)
{
    const std::optional<Clock::time_point> deadline = EndDeadline();
    if (!deadline)
        return longest;
    const auto left = std::chrono::ceil<Duration>(*deadline - Clock::now());
    return std::clamp(left, Duration::zero(), longest);
}

bool WorkThread::Ending::IsAsked() const
{
    const std::scoped_lock lock(m_Shared.Mutex);
    return m_Shared.Stage != Shared::Life::Running;
}

bool WorkThread::Ending::Rest(Duration length) const
{
    std::unique_lock lock(m_Shared.Mutex);
    return !m_Shared.Wake.wait_for(lock, length, [this] { return m_Shared.Stage != Shared::Life::Running; });
}

WorkThread::WorkThread(Work work)
    : m_Shared(std::make_shared<Shared>(std::move(work))), m_Thread([shared = m_Shared] { Serve(shared); })
{}

WorkThread::~WorkThread()
{
    Stop(EndBound);
}

void WorkThread::AskRound()
{
    {
        const std::scoped_lock lock(m_Shared->Mutex);
        using enum Shared::Rounds;
        if (m_Shared->Round == None)
            m_Shared->Round = Asked;
        else if (m_Shared->Round == InHand)
            m_Shared->Round = InHandAndAsked;
    }
    m_Shared->Wake.notify_all();
}

bool WorkThread::IsBusy() const
{
    const std::scoped_lock lock(m_Shared->Mutex);
    return m_Shared->Round != Shared::Rounds::None;
}

bool WorkThread::Wait(Duration longest) const
{
    std::unique_lock lock(m_Shared->Mutex);
    return m_Shared->Done.wait_for(lock, longest, [this] { return m_Shared->Round == Shared::Rounds::None; });
}

bool WorkThread::Stop(Duration longest)
{
    if (!m_Thread.joinable())
        return m_HasEnded;
    longest = WithinDeadline(longest);
    std::unique_lock lock(m_Shared->Mutex);
    m_Shared->Stage = Shared::Life::EndAsked;
    m_Shared->Wake.notify_all();
    if (m_Shared->Done.wait_for(lock, longest, [this] { return m_Shared->Stage == Shared::Life::Ended; })) {
        lock.unlock();
        m_Thread.join();
        m_HasEnded = true;
        return true;
    }
    m_Shared->Stage = Shared::Life::LeftBehind;
    std::vector<std::thread> finished;
    {
        LeftBehind& left = LeftBehind::Get();
        const std::scoped_lock count(left.Mutex);
        ++left.Running;
        left.Threads.push_back(std::move(m_Thread));
        finished = std::exchange(left.Finished, {});
    }
    lock.unlock();
    // Those that ended before, so that they hold their stacks no longer. Their ends take no time.
    for (std::thread& thread : finished)
        thread.join();
    return false;
}

bool WorkThread::AwaitLeftBehind(Duration longest)
{
    LeftBehind& left = LeftBehind::Get();
    std::vector<std::thread> finished;
    bool isNoneLeft = false;
    {
        std::unique_lock lock(left.Mutex);
        isNoneLeft = left.Done.wait_for(lock, longest, [&] { return left.Running == 0; });
        finished = std::exchange(left.Finished, {});
    }
    for (std::thread& thread : finished)
        thread.join();
    return isNoneLeft;
}

void WorkThread::Serve(const std::shared_ptr<Shared>& shared)
{
    const Ending ending(*shared);
    // Nothing may leave the thread.
    const auto guarded = [](const auto& step) {
        try {
            step();
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    };
    if (shared->Steps.Begin)
        guarded([&] { shared->Steps.Begin(ending); });

    using enum Shared::Rounds;
    std::unique_lock lock(shared->Mutex);
    for (;;) {
        shared->Wake.wait(lock, [&] { return shared->Round == Asked || shared->Stage != Shared::Life::Running; });
        if (shared->Round != Asked)
            break;
        shared->Round = InHand;
        lock.unlock();
        guarded([&] { shared->Steps.Round(ending); });
        lock.lock();
        shared->Round = shared->Round == InHandAndAsked ? Asked : None;
        shared->Done.notify_all();
    }
    lock.unlock();
    if (shared->Steps.Finish)
        guarded(shared->Steps.Finish);
    lock.lock();
    const bool isLeftBehind = shared->Stage == Shared::Life::LeftBehind;
    shared->Stage = Shared::Life::Ended;
    shared->Done.notify_all();
    lock.unlock();
    if (isLeftBehind) {
        LeftBehind& left = LeftBehind::Get();
        const std::scoped_lock count(left.Mutex);
        // Stop put it there before it marked the thread left behind.
        const auto self = std::ranges::find(left.Threads, std::this_thread::get_id(), &std::thread::get_id);
        left.Finished.push_back(std::move(*self));
        left.Threads.erase(self);
        --left.Running;
        left.Done.notify_all();
    }
}

}  // namespace Thalor::Engine
