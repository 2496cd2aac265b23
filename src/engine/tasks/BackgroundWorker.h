#pragma once

#include "engine/core/Facility.h"
#include "engine/tasks/WorkThread.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>

namespace Thalor::Engine {

/// The one thread on which pure work runs behind the frame (BackgroundWork, ReleaseInBackground): a job at a time,
/// oldest first. After large work, once it has nothing left to do, it hands the memory that the work freed back to the
/// system. When the run ends it finishes the job in hand, for a while, and drops the rest, whose owners are gone by
/// then.
class BackgroundWorker final : public FacilityOf<BackgroundWorker> {
public:
    /// One piece of work for the worker, in the order it was handed over.
    class Job {
    public:
        Job() = default;
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;
        virtual ~Job() = default;

        /// On the worker, unless the job was dropped first. What it throws is kept for the main thread.
        void Run();
        bool IsDone() const { return m_IsDone.load(std::memory_order_acquire); }
        /// Work that has not begun never will.
        void Drop();

    protected:
        virtual void Work() = 0;
        std::exception_ptr m_Failure;

    private:
        enum class Stage : uint8_t { Queued, Running, Dropped };

        /// Settles at once whether the work runs, between a Drop and the worker taking it.
        std::atomic<Stage> m_Stage = Stage::Queued;
        std::atomic<bool> m_IsDone = false;
    };

    BackgroundWorker();
    ~BackgroundWorker() override;

    /// Hands the job to the run's worker; without a running engine it runs at once, on the calling thread.
    static void Enqueue(std::shared_ptr<Job> job);

    /// A job that runs this long has made or freed much memory: a large feed's parse, copy or release.
    static constexpr std::chrono::milliseconds LargeJob{10};

private:
    /// Shared with the thread, which an end that cannot wait for the job in hand leaves behind.
    struct Queue {
        std::mutex Mutex;
        std::deque<std::shared_ptr<Job>> Jobs;  ///< Guarded by Mutex.
    };

    static void RunJobs(Queue& queue, const WorkThread::Ending& ending);

    std::shared_ptr<Queue> m_Queue = std::make_shared<Queue>();
    WorkThread m_Thread;  ///< Last, so that it starts after the rest is made.
};

}  // namespace Thalor::Engine
