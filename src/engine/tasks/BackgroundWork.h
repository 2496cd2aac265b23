#pragma once

#include "engine/tasks/Coroutine.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Thalor::Engine {

/// One piece of work for the engine's worker thread, in the order it was handed over.
class BackgroundJob {
public:
    BackgroundJob() = default;
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;
    virtual ~BackgroundJob() = default;

    /// On the worker, unless the job was dropped first. What it throws is kept for the main thread.
    void Run();
    bool IsDone() const { return m_IsDone.load(std::memory_order_acquire); }
    /// Work that has not begun never will.
    void Drop();
    /// Hands it to the worker; without a running engine it runs at once, on the calling thread.
    static void Enqueue(std::shared_ptr<BackgroundJob> job);

protected:
    virtual void Work() = 0;
    std::exception_ptr m_Failure;

private:
    enum class Stage : uint8_t { Queued, Running, Dropped };

    /// Settles at once whether the work runs, between a Drop and the worker taking it.
    std::atomic<Stage> m_Stage = Stage::Queued;
    std::atomic<bool> m_IsDone = false;
};

/// Runs `work` on the engine's worker thread while a task waits for it, so that a long piece of pure work (parsing a
/// large reply, sorting a feed) holds back no frame. The work must touch nothing that the main thread may touch in the
/// meantime: no scene object, no Ref, no preference, no clock, only what it was given. It may log. Releasing it before
/// it is done drops the result: the worker ends what it began and frees what that made, and work not yet begun never
/// runs. Main thread only. A file is written by the FileWriter, which keeps the promise of a write whose caller goes.
///
///     BackgroundWork<std::shared_ptr<Feed>> parse([text = std::move(text)] { return Feed::Parse(text); });
///     co_await parse;
///     Use(parse.Take());
template <class T>
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<T()> work) : m_Job(std::make_shared<Job>(std::move(work)))
    {
        BackgroundJob::Enqueue(m_Job);
    }
    BackgroundWork(BackgroundWork&& other) noexcept : m_Job(std::move(other.m_Job)) {}
    /// Releases the work that it held, as the destructor does.
    BackgroundWork& operator=(BackgroundWork&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_Job = std::move(other.m_Job);
        }
        return *this;
    }
    ~BackgroundWork() { Release(); }

    bool IsDone() const { return m_Job->IsDone(); }
    /// What the work gave, once it is done; throws what the work threw. Once only.
    T Take() { return m_Job->Take(); }

    WaitDone<BackgroundWork> operator co_await() const { return WaitDone(*this); }

private:
    class Job final : public BackgroundJob {
    public:
        explicit Job(std::function<T()> work) : m_Work(std::move(work)) {}
        T Take()
        {
            if (m_Failure)
                std::rethrow_exception(m_Failure);
            return std::move(m_Result.value());
        }

    protected:
        void Work() override
        {
            m_Result.emplace(m_Work());
            m_Work = nullptr;
        }

    private:
        std::function<T()> m_Work;
        std::optional<T> m_Result;
    };

    void Release() noexcept
    {
        if (!m_Job)
            return;
        m_Job->Drop();
        m_Job = nullptr;
    }

    std::shared_ptr<Job> m_Job;
};

/// Hands what the main thread no longer uses to the worker to be freed there, since freeing a structure of many
/// thousands of records takes a while. Its destructors must be as pure as the work of BackgroundWork.
template <class T>
void ReleaseInBackground(T held)
{
    class Release final : public BackgroundJob {
    public:
        explicit Release(T&& held) : m_Held(std::move(held)) {}

    protected:
        void Work() override { m_Held.reset(); }

    private:
        std::optional<T> m_Held;
    };
    BackgroundJob::Enqueue(std::make_shared<Release>(std::move(held)));
}

}  // namespace Thalor::Engine
