#include "engine/tasks/BackgroundWork.h"

#include "engine/tasks/BackgroundWorker.h"

#include "engine/platform/FreedMemory.h"

#include <chrono>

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
    // Dropped, it may never be reached: the worker leaves what is queued when the run ends.
    if (m_Stage.load() == Stage::Running)
        m_IsDone.wait(false, std::memory_order_acquire);
}

void BackgroundJob::Enqueue(std::shared_ptr<BackgroundJob> job)
{
    if (BackgroundWorker* worker = BackgroundWorker::Find())
        worker->Enqueue(std::move(job));
    else
        job->Run();
}

BackgroundWorker::BackgroundWorker() : m_Thread([this] { Serve(); }) {}

BackgroundWorker::~BackgroundWorker()
{
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Wake.notify_one();
    m_Thread.join();
}

void BackgroundWorker::Enqueue(std::shared_ptr<BackgroundJob> job)
{
    {
        const std::scoped_lock lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
    }
    m_Wake.notify_one();
}

void BackgroundWorker::Serve()
{
    bool isLargeWorkDone = false;
    for (;;) {
        std::shared_ptr<BackgroundJob> job;
        {
            std::unique_lock lock(m_Mutex);
            if (isLargeWorkDone && m_Jobs.empty()) {
                // Once after a run of jobs, so that a feed's parse, write and release return their memory together.
                lock.unlock();
                ReturnFreedMemory();
                isLargeWorkDone = false;
                lock.lock();
            }
            m_Wake.wait(lock, [this] { return m_IsStopping || !m_Jobs.empty(); });
            if (m_IsStopping)
                return;
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
        }
        const auto began = std::chrono::steady_clock::now();
        job->Run();
        isLargeWorkDone = isLargeWorkDone || std::chrono::steady_clock::now() - began >= LargeJob;
    }
}

}  // namespace Thalor::Engine
