#pragma once

#include "engine/core/Facility.h"
#include "engine/tasks/BackgroundWork.h"
#include "engine/tasks/WorkThread.h"

#include <chrono>
#include <deque>
#include <mutex>

namespace Thalor::Engine {

/// The one thread on which BackgroundWork runs, a job at a time, oldest first. When the run ends it finishes the job
/// in hand, for a while, and drops the rest, whose owners are gone by then. After large work, once it has nothing left
/// to do, it hands the memory that the work freed back to the system.
class BackgroundWorker final : public FacilityOf<BackgroundWorker> {
public:
    BackgroundWorker();
    ~BackgroundWorker() override;

    void Enqueue(std::shared_ptr<BackgroundJob> job);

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

}  // namespace Thalor::Engine
