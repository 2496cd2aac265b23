/*
 * Moves work off the calling thread through a queue guarded by a mutex. Enqueue pushes a job and
 * asks the thread for a round, RunJobs takes jobs from the front and runs each outside the lock,
 * and Run ends by raising the flag that IsDone reads.
 */
#include "engine/tasks/BackgroundWorker.h"

#include "engine/core/FreedMemory.h"
#include "engine/core/Log.h"

namespace Thalor::Engine {

void BackgroundWorker::Job::Run()
{
    if (Stage queued = Stage::Queued; m_Stage.compare_exchange_strong(queued, Stage::Running)) {
        try {
            Work();
        } catch (...) {
            m_Failure = std::current_exception();
        }
    }
    // Set last and with release order, so that whoever sees IsDone true also sees the result or
    // m_Failure.
    m_IsDone.store(true, std::memory_order_release);
    m_IsDone.notify_all();
}

void BackgroundWorker::Job::Drop()
{
    Stage queued = Stage::Queued;
    // Changes nothing once Run has left Queued: the work then goes on to its end.
    m_Stage.compare_exchange_strong(queued, Stage::Dropped);
}

BackgroundWorker::BackgroundWorker()
    : m_Thread({.Round = [queue = m_Queue](const WorkThread::Ending& ending) { RunJobs(*queue, ending); }})
{}

BackgroundWorker::~BackgroundWorker()
{
    if (!m_Thread.Stop(WorkThread::EndBound))
        Log::Warning("The worker's job in hand has not ended in time; the run ends without waiting for it");
}

void BackgroundWorker::Enqueue(std::shared_ptr<Job> job)
{
    BackgroundWorker* worker = Find();
    if (!worker)
        return job->Run();
    {
        const std::scoped_lock lock(worker->m_Queue->Mutex);
        worker->m_Queue->Jobs.push_back(std::move(job));
    }
    worker->m_Thread.AskRound();
}

void BackgroundWorker::RunJobs(Queue& queue, const WorkThread::Ending& ending)
{
    bool isLargeWorkDone = false;
    while (!ending.IsAsked()) {
        std::shared_ptr<Job> job;
        {
            const std::scoped_lock lock(queue.Mutex);
            if (queue.Jobs.empty())
                break;
            job = std::move(queue.Jobs.front());
            queue.Jobs.pop_front();
        }
        const auto began = std::chrono::steady_clock::now();
        job->Run();
        // Stays true once set: with jobs of 3, 12 and 1 ms in one round, the second reaches
        // LargeJob and memory is returned once, after the third.
        isLargeWorkDone = isLargeWorkDone || std::chrono::steady_clock::now() - began >= LargeJob;
    }
    // Once after a run of jobs, so that a feed's parse, copy and release return their memory together.
    if (isLargeWorkDone)
        ReturnFreedMemory();
}

}  // namespace Thalor::Engine
