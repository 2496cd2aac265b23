#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

#include <mutex>
#include <thread>

namespace Thalor::Web {

/// The clockwork of a stored queue that is sent one entry at a time, on game time. The queue, its file and the timer
/// belong to the main thread; other threads hand their work over. The component is enabled only while entries wait.
class QueuedSender : public Component {
public:
    /// From so many failures in a row, the long delays apply.
    static constexpr int MAXFAILE = 20;

protected:
    void Update() override;
    /// Finishes the work that was handed over, so an override stops its sources first.
    void OnDestroy() override;

    virtual bool HasPosts() const = 0;
    /// Sends or drops the oldest entry, and ends with ScheduleNext.
    virtual Coroutine SendFirst() = 0;

    /// Call once, when the stored queue has been read.
    void BeginSending();
    /// Sends after so many seconds, or goes idle when the queue is empty.
    void ScheduleNext(float delay);
    /// The same, unless a send is already due or running.
    void Wake(float delay);

    void CountAttempt(bool succeeded) { m_FailCount = succeeded ? 0 : m_FailCount + 1; }
    bool KeepsFailing() const { return m_FailCount >= MAXFAILE; }

    bool IsOnMainThread() const { return std::this_thread::get_id() == m_MainThread; }
    /// From any thread: `work` runs on the main thread in the next frame.
    void HandOver(std::function<void()> work);

    /// The part of a queue that its file keeps.
    template <class T>
    static std::vector<T> Newest(const std::deque<T>& queue, int count)
    {
        return {queue.end() - std::clamp<ptrdiff_t>(count, 0, std::ssize(queue)), queue.end()};
    }

private:
    Coroutine Send();
    Coroutine WatchHandedWork();
    void RunHandedWork();

    Framework::TimeWatch m_PostTW;
    bool m_IsPosting = false;
    int m_FailCount = 0;

    const std::thread::id m_MainThread = std::this_thread::get_id();
    std::mutex m_HandedMutex;
    std::vector<std::function<void()>> m_HandedWork;
};

}  // namespace Thalor::Web
