#pragma once

#include <functional>
#include <future>
#include <list>
#include <map>
#include <mutex>

namespace Thalor::Net {

/// An event that any thread may subscribe to, leave and raise. Handlers run on the thread that raises it.
template <class... Args>
class SharedEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Subscription = uint64_t;

    Subscription Add(Handler handler)
    {
        const std::scoped_lock lock(m_Mutex);
        m_Handlers.emplace(m_Next, std::move(handler));
        return m_Next++;
    }

    /// A raise that has already begun still calls the handler.
    void Remove(Subscription subscription)
    {
        const std::scoped_lock lock(m_Mutex);
        m_Handlers.erase(subscription);
    }

    void Raise(Args... args)
    {
        for (const auto& [subscription, handler] : Snapshot())
            handler(args...);
    }

private:
    std::map<Subscription, Handler> Snapshot()
    {
        const std::scoped_lock lock(m_Mutex);
        return m_Handlers;
    }

    std::mutex m_Mutex;
    std::map<Subscription, Handler> m_Handlers;
    Subscription m_Next = 0;
};

/// The threads on which a client or a server waits for the network. Each connection has its own, so a handler that
/// blocks holds up no other.
class IoThreads {
public:
    /// An exception that leaves the job is logged.
    void Run(std::function<void()> job);
    /// Until all jobs, and those that they start, are over. Not for one of those threads to call.
    void Wait();

private:
    std::list<std::future<void>> TakeJobs();

    std::mutex m_Mutex;
    std::list<std::future<void>> m_Jobs;
};

}  // namespace Thalor::Net
