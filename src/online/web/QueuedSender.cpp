/*
 * Drives the send loop. When the timer is over, Update starts Send, and SendFirst handles one
 * entry and schedules the next. Work from other threads waits under a mutex until a task runs it
 * on the main thread.
 */
#include "online/web/QueuedSender.h"

#include "online/web/RaisedFlag.h"

namespace Thalor::Web {

void QueuedSender::BeginSending()
{
    constexpr float FirstDelay = 2;
    ScheduleNext(FirstDelay);
    StartTask(WatchHandedWork());
}

void QueuedSender::OnDestroy()
{
    RunHandedWork();
}

void QueuedSender::Update()
{
    if (!m_PostTW.IsEnabledAndOver() || m_IsPosting)
        return;
    m_PostTW.End();
    if (HasPosts())
        StartTask(Send());
}

Coroutine QueuedSender::Send()
{
    // Stays up until SendFirst is done, so that neither Update nor Wake starts a second send
    // meanwhile.
    const RaisedFlag posting(m_IsPosting);
    co_await SendFirst();
}

void QueuedSender::ScheduleNext(float delay)
{
    if (HasPosts())
        m_PostTW.Begin(delay);
    else
        m_PostTW.End();
    SetEnabled(HasPosts());
}

void QueuedSender::Wake(float delay)
{
    if (!m_PostTW.IsEnabled() && !m_IsPosting)
        ScheduleNext(delay);
}

void QueuedSender::HandOver(std::function<void()> work)
{
    const std::scoped_lock lock(m_HandedMutex);
    m_HandedWork.push_back(std::move(work));
}

/// A task, since those go on while the component is disabled.
Coroutine QueuedSender::WatchHandedWork()
{
    while (true) {
        co_await WaitNextFrame();
        RunHandedWork();
    }
}

void QueuedSender::RunHandedWork()
{
    std::vector<std::function<void()>> handed;
    {
        const std::scoped_lock lock(m_HandedMutex);
        // Swapped out so that the work runs without the lock: an item may itself call HandOver,
        // which would otherwise deadlock.
        handed.swap(m_HandedWork);
    }
    for (const auto& work : handed)
        Log::Guard(work);
}

}  // namespace Thalor::Web
