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
    /// What the end does with the jobs that wait: drops them, for pure work whose owners are gone by then, or does
    /// them, for work that keeps a promise of its own, such as a file's write.
    enum class AtEnd : bool { DropWaiting, DoWaiting };

    explicit JobThread(AtEnd atEnd);
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    void Enqueue(std::shared_ptr<BackgroundJob> job);
    /// Finishes the job in hand, and those waiting if it is to do them, within `longest` or the shared deadline of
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

    static void RunJobs(Queue& queue, AtEnd atEnd, const WorkThread::Ending& ending);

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
    JobThread m_Jobs{JobThread::AtEnd::DropWaiting};
};

/// The one thread on which the game writes and syncs its files while it runs, so that no frame waits for the disk.
/// It writes in the order the writes were handed over, so that a later write of a file never lands before an earlier
/// one. When the run ends it does every write that waits, within the quit's bound; what the disk has not taken by then
/// it finishes alone, each file whole, old or new.
class FileWriter final : public FacilityOf<FileWriter> {
public:
    FileWriter() = default;
    ~FileWriter() override;

    void Enqueue(std::shared_ptr<BackgroundJob> job) { m_Jobs.Enqueue(std::move(job)); }

private:
    JobThread m_Jobs{JobThread::AtEnd::DoWaiting};
};

}  // namespace Thalor::Engine
