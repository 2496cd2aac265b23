#pragma once

#include "engine/core/Facility.h"
#include "engine/tasks/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Thalor::Engine {

/// The one thread on which BackgroundWork runs, a job at a time, oldest first. When the run ends it finishes the job
/// in hand and drops the rest, whose owners are gone by then. After large work, once it has nothing left to do, it
/// hands the memory that the work freed back to the system.
class BackgroundWorker final : public FacilityOf<BackgroundWorker> {
public:
    BackgroundWorker();
    ~BackgroundWorker() override;

    void Enqueue(std::shared_ptr<BackgroundJob> job);

    /// A job that runs this long has made or freed much memory: a large feed's parse, copy or release.
    static constexpr std::chrono::milliseconds LargeJob{10};

private:
    void Serve();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::shared_ptr<BackgroundJob>> m_Jobs;  ///< Guarded by m_Mutex.
    bool m_IsStopping = false;                          ///< Guarded by m_Mutex.
    std::thread m_Thread;                               ///< Last, so that it starts after the rest is made.
};

}  // namespace Thalor::Engine
