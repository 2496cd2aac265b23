#pragma once

#include "engine/tasks/BackgroundWorker.h"
#include "engine/tasks/Coroutine.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Thalor::Engine {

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
        BackgroundWorker::Enqueue(m_Job);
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
    class Job final : public BackgroundWorker::Job {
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
    class Release final : public BackgroundWorker::Job {
    public:
        explicit Release(T&& held) : m_Held(std::move(held)) {}

    protected:
        void Work() override { m_Held.reset(); }

    private:
        std::optional<T> m_Held;
    };
    BackgroundWorker::Enqueue(std::make_shared<Release>(std::move(held)));
}

}  // namespace Thalor::Engine
