#include "engine/tasks/BackgroundWork.h"

#include "engine/core/Log.h"
#include "engine/platform/FreedMemory.h"
#include "engine/tasks/BackgroundWorker.h"

#include <chrono>
#include <thread>

namespace Thalor::Engine {

void BackgroundJob::Run()
{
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

void BackgroundJob::DropOrWait()
{
    Drop();
    // Dropped, it may never be reached: the worker leaves what is queued when the run ends. Begun, it is waited for
    // no longer than an end would wait for its thread.
    const auto giveUp = WorkThread::Clock::now() + WorkThread::WithinDeadline(WorkThread::DefaultEndWait);
    while (m_Stage.load() == Stage::Running && !IsDone() && WorkThread::Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void BackgroundJob::Enqueue(std::shared_ptr<BackgroundJob> job)
{
    if (BackgroundWorker* worker = BackgroundWorker::Find())
        worker->Enqueue(std::move(job));
    else
        job->Run();
}

void BackgroundJob::EnqueueWrite(std::shared_ptr<BackgroundJob> job)
{
    if (FileWriter* writer = FileWriter::Find())
        writer->Enqueue(std::move(job));
    else
        job->Run();
}

JobThread::JobThread(AtEnd atEnd)
    : m_Thread(
          {.Round = [queue = m_Queue, atEnd](const WorkThread::Ending& ending) { RunJobs(*queue, atEnd, ending); }})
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

void JobThread::RunJobs(Queue& queue, AtEnd atEnd, const WorkThread::Ending& ending)
{
    bool isLargeWorkDone = false;
    while (atEnd == AtEnd::DoWaiting || !ending.IsAsked()) {
        std::shared_ptr<BackgroundJob> job;
        {
            const std::scoped_lock lock(queue.Mutex);
            if (queue.Jobs.empty())
                break;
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

FileWriter::~FileWriter()
{
    if (!m_Jobs.Stop(WorkThread::DefaultEndWait))
        Log::Warning("The disk has not taken every file that the game wrote; the run ends without waiting for them, "
                     "and the disk finishes them on its own, each file whole, old or new");
}

}  // namespace Thalor::Engine
