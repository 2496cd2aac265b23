/*
 * Runs jobs one at a time, oldest first, on a thread behind the caller. JobThread's Enqueue fills
 * the shared queue and asks for a round, in which RunJobs empties it unless the end is asked
 * first. BackgroundJob settles for itself whether its work still runs.
 */
#include "engine/tasks/BackgroundWork.h"

#include "engine/core/Log.h"
#include "engine/platform/FreedMemory.h"
#include "engine/tasks/BackgroundWorker.h"

#include <chrono>

namespace Thalor::Engine {

void BackgroundJob::Run()
{
    // The exchange succeeds only from Queued, so a job dropped first skips its work but is still
    // marked done below.
    if (Stage queued = Stage::Queued; m_Stage.compare_exchange_strong(queued, Stage::Running)) {
        try {
            Work();
        } catch (...) {
            m_Failure = std::current_exception();
        }
    }
    m_IsDone.store(true, std::memory_order_release);
    m_IsDone.notify_all();
}

void BackgroundJob::Drop()
{
    Stage queued = Stage::Queued;
    m_Stage.compare_exchange_strong(queued, Stage::Dropped);
}

void BackgroundJob::Enqueue(std::shared_ptr<BackgroundJob> job)
{
    if (BackgroundWorker* worker = BackgroundWorker::Find())
        worker->Enqueue(std::move(job));
    else
        job->Run();
}

// The round holds the queue by shared pointer and not this object, so a thread that outlasts Stop
// still has its queue.
JobThread::JobThread()
    : m_Thread({.Round = [queue = m_Queue](const WorkThread::Ending& ending) { RunJobs(*queue, ending); }})
{}

void JobThread::Enqueue(std::shared_ptr<BackgroundJob> job)
{
    {
        const std::scoped_lock lock(m_Queue->Mutex);
        m_Queue->Jobs.push_back(std::move(job));
    }
    m_Thread.AskRound();
}

bool JobThread::Stop(WorkThread::Duration longest)
{
    return m_Thread.Stop(longest);
}

void JobThread::RunJobs(Queue& queue, const WorkThread::Ending& ending)
{
    bool isLargeWorkDone = false;
    while (!ending.IsAsked()) {
        std::shared_ptr<BackgroundJob> job;
        {
            const std::scoped_lock lock(queue.Mutex);
            if (queue.Jobs.empty())
                break;
            // Taken out under the lock but run after it, so that Enqueue need not wait for a job's
            // work.
            job = std::move(queue.Jobs.front());
            queue.Jobs.pop_front();
        }
        const auto began = std::chrono::steady_clock::now();
        job->Run();
        isLargeWorkDone = isLargeWorkDone || std::chrono::steady_clock::now() - began >= LargeJob;
    }
    // Once after a run of jobs, so that a feed's parse, write and release return their memory together.
    if (isLargeWorkDone)
        ReturnFreedMemory();
}

BackgroundWorker::~BackgroundWorker()
{
    if (!m_Jobs.Stop(WorkThread::DefaultEndWait))
        Log::Warning("The worker's job in hand has not ended in time; the run ends without waiting for it");
}

}  // namespace Thalor::Engine
