#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Thalor::Engine {

/// A thread of its own that does its owner's work behind the game, such as writing a file. The owner keeps what is to
/// be done and asks for a round; a round asked for while one is in hand follows it. The end waits for the thread only
/// so long: one that has not finished by then, as on a disk that does not answer, is left to finish alone with all
/// that its work holds, and AwaitLeftBehind waits for those and joins them. Every member but Ending's is for the
/// owner's thread.
///
/// The ends of all such threads share one deadline once it is set (EndAllBy), as a quit does: each waits no longer than
/// its own bound nor past that moment, so that together they wait no longer than one of them would.
class WorkThread {
public:
    using Duration = std::chrono::milliseconds;
    using Clock = std::chrono::steady_clock;

    /// How long an end waits for its thread, unless its owner names a shorter bound, and a quit for all of them
    /// together, from the moment it is asked (EndAllBy).
    static constexpr Duration EndBound{4'000};

    /// From now on no end waits past `deadline`, nor past an earlier one already set. Any thread.
    static void EndAllBy(Clock::time_point deadline);
    /// The deadline set, if any.
    static std::optional<Clock::time_point> EndDeadline();
    /// For the next run: ends wait their own bounds again.
    static void ClearEndDeadline();
    /// `longest` from now, or less when the deadline comes first: never below zero.
    static Duration WithinDeadline(Duration longest);

    /// What work on the thread learns of its owner's end.
    class Ending {
    public:
        bool IsAsked() const;
        /// Waits `length`, or until the end is asked, and gives whether it is not.
        bool Rest(Duration length) const;

    private:
        friend class WorkThread;
        struct Shared;
        explicit Ending(Shared& shared) : m_Shared(shared) {}

        Shared& m_Shared;
    };

    struct Work {
        /// On the thread, once before the first round. It does not count as a round: Wait does not wait for it.
        std::function<void(const Ending&)> Begin;
        /// One round of the owner's work. What it throws is logged.
        std::function<void(const Ending&)> Round;
        /// On the thread, last: once the end is asked and the round asked for before it is done.
        std::function<void()> Finish;
    };

    explicit WorkThread(Work work);
    /// Ends as Stop(EndBound) does, unless Stop came first.
    ~WorkThread();
    WorkThread(const WorkThread&) = delete;
    WorkThread& operator=(const WorkThread&) = delete;

    /// Asks for a round after the one in hand, if any. Several asked for meanwhile make one.
    void AskRound();
    /// Whether a round is asked for or in hand.
    bool IsBusy() const;
    /// Waits until no round is asked for or in hand, or until `longest` has passed. Gives whether none is.
    bool Wait(Duration longest) const;
    /// Asks the end: the thread does the round asked for, if any, then Finish. Gives whether it ended within
    /// `longest`, or by the deadline when that comes first; if not, it is left to end alone. Later calls give the
    /// first's answer.
    bool Stop(Duration longest);

    /// Waits until the threads that ends left behind are done, or until `longest` has passed, and joins those that are:
    /// when it gives that none is left, no thread of theirs runs any more. A program whose end must not wait for the
    /// disk need not call it; one that checks for leaks at its end, such as a test, calls it first.
    static bool AwaitLeftBehind(Duration longest);

private:
    using Shared = Ending::Shared;

    static void Serve(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> m_Shared;
    bool m_HasEnded = false;
    std::thread m_Thread;  ///< Last, so that it starts after the rest is made.
};

}  // namespace Thalor::Engine
