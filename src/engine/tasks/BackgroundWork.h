#pragma once

#include "engine/tasks/Coroutine.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Thalor::Engine {

/// One piece of work for the engine's worker thread, or for its file writer, in the order it was handed over.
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
    /// Drops work that has not begun, and waits for work that has, but no longer than an end of a thread would
    /// (WorkThread): once it returns, the work does nothing more, unless that bound passed first.
    void DropOrWait();
    /// Hands it to the worker; without a running engine it runs at once, on the calling thread.
    static void Enqueue(std::shared_ptr<BackgroundJob> job);
    /// Hands it to the file writer (FileWriter), behind every write handed to it before; without a running engine it
    /// runs at once, on the calling thread.
    static void EnqueueWrite(std::shared_ptr<BackgroundJob> job);

protected:
    virtual void Work() = 0;
    std::exception_ptr m_Failure;

private:
    enum class Stage : uint8_t { Queued, Running, Dropped };

    /// Settles at once whether the work runs, between a Drop and the worker taking it.
    std::atomic<Stage> m_Stage = Stage::Queued;
    std::atomic<bool> m_IsDone = false;
};

/// Which thread runs a BackgroundWork: the worker, for pure work, or the file writer, for the write of a file, which
/// then lands after every write handed over before it and is done even when the run ends.
enum class WorkOn : bool { Worker, FileWriter };

/// Runs `work` on the engine's worker thread while a task waits for it, so that a long piece of pure work (parsing a
/// large reply, writing a file) holds back no frame. The work must touch nothing that the main thread may touch in the
/// meantime: no scene object, no Ref, no preference, no clock, only what it was given. It may log. Releasing it before
/// it is done drops the result: the worker ends what it began (while the release waits for it, where
/// WaitIfReleasedMidWork asks so) and frees what that made, and work not yet begun never runs. Main thread only.
///
///     BackgroundWork<std::shared_ptr<Feed>> parse([text = std::move(text)] { return Feed::Parse(text); });
///     co_await parse;
///     Use(parse.Take());
template <class T>
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<T()> work, WorkOn on = WorkOn::Worker)
        : m_Job(std::make_shared<Job>(std::move(work)))
    {
        if (on == WorkOn::FileWriter)
            BackgroundJob::EnqueueWrite(m_Job);
        else
            BackgroundJob::Enqueue(m_Job);
    }
    BackgroundWork(BackgroundWork&& other) noexcept
        : m_Job(std::move(other.m_Job)), m_WaitsIfReleased(other.m_WaitsIfReleased)
    {}
    /// Releases the work that it held, as the destructor does.
    BackgroundWork& operator=(BackgroundWork&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_Job = std::move(other.m_Job);
            m_WaitsIfReleased = other.m_WaitsIfReleased;
        }
        return *this;
    }
    ~BackgroundWork() { Release(); }

    /// Has a release before the work is done wait for work that has begun, so that nothing it does comes after the
    /// release: for work such as a file's write, which the main thread may make again once the work is given up.
    void WaitIfReleasedMidWork() { m_WaitsIfReleased = true; }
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
        if (m_WaitsIfReleased)
            m_Job->DropOrWait();
        else
            m_Job->Drop();
        m_Job = nullptr;
    }

    std::shared_ptr<Job> m_Job;
    bool m_WaitsIfReleased = false;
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

/// Hands the write of a file to the file writer, behind every write handed to it before, with nobody to wait for it:
/// it is done even when the run ends, within the quit's bound. `write` must hold all that it uses, and be as pure as
/// the work of BackgroundWork; it says itself, in the log, what went wrong.
inline void WriteInBackground(std::function<void()> write)
{
    class Write final : public BackgroundJob {
    public:
        explicit Write(std::function<void()>&& write) : m_Write(std::move(write)) {}

    protected:
        void Work() override { std::exchange(m_Write, nullptr)(); }

    private:
        std::function<void()> m_Write;
    };
    BackgroundJob::EnqueueWrite(std::make_shared<Write>(std::move(write)));
}

}  // namespace Thalor::Engine
