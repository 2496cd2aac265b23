#include "online/net/Threading.h"

#include "online/net/Logger.h"

namespace Thalor::Net {

void IoThreads::Run(std::function<void()> job)
{
    const std::scoped_lock lock(m_Mutex);
    m_Jobs.remove_if(
        [](const auto& old) { return old.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    m_Jobs.push_back(std::async(std::launch::async, [job = std::move(job)]() mutable {
        try {
            // Moved out, so that the job's socket is released when it ends and not when its future is dropped.
            std::exchange(job, nullptr)();
        } catch (const std::exception& error) {
            Logger::LogError(error);
        }
    }));
}

void IoThreads::Wait()
{
    for (auto jobs = TakeJobs(); !jobs.empty(); jobs = TakeJobs()) {
        for (const std::future<void>& job : jobs)
            job.wait();
    }
}

std::list<std::future<void>> IoThreads::TakeJobs()
{
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Jobs, {});
}

}  // namespace Thalor::Net
