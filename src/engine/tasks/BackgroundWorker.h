#pragma once

#include "engine/core/Facility.h"
#include "engine/tasks/BackgroundWork.h"
#include "engine/tasks/WorkThread.h"

#include <chrono>
#include <deque>
#include <mutex>

namespace Thalor::Engine {

/// BackgroundJobs on a thread of their own, a job at a time, oldest first. After large work, once it has nothing left
/// to do, it hands the memory that the work freed back to the system.
class JobThread {
public:
    JobThread();
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    void Enqueue(std::shared_ptr<BackgroundJob> job);
    /// Finishes the job in hand and drops those waiting, within `longest` or the shared deadline of
    /// every end (WorkThread): what is not done by then the thread finishes alone. Gives whether it finished.
    bool Stop(WorkThread::Duration longest);

    /// A job that runs this long has made or freed much memory: a large feed's parse, copy or release.
    static constexpr std::chrono::milliseconds LargeJob{10};

private:
    /// Shared with the thread, which an end that cannot wait for the job in hand leaves behind.
    struct Queue {
        std::mutex Mutex;
        std::deque<std::shared_ptr<BackgroundJob>> Jobs;  ///< Guarded by Mutex.
    };

    static void RunJobs(Queue& queue, const WorkThread::Ending& ending);

    std::shared_ptr<Queue> m_Queue = std::make_shared<Queue>();
    WorkThread m_Thread;  ///< Last, so that it starts after the rest is made.
};

/// The one thread on which BackgroundWork runs. When the run ends it finishes the job in hand, for a while, and drops
/// the rest, whose owners are gone by then.
class BackgroundWorker final : public FacilityOf<BackgroundWorker> {
public:
    BackgroundWorker() = default;
    ~BackgroundWorker() override;

    void Enqueue(std::shared_ptr<BackgroundJob> job) { m_Jobs.Enqueue(std::move(job)); }

    static constexpr std::chrono::milliseconds LargeJob = JobThread::LargeJob;

private:
    JobThread m_Jobs;
};

}  // namespace Thalor::Engine
