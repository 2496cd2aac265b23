/*
 * Moves a file's disk work off the calling thread through a slot that holds one pending change.
 * Write and Remove fill the slot under the mutex and ask the thread for a round. The round,
 * WriteWaiting, empties the slot and repeats until it finds nothing waiting. Failures come back
 * through Keep and TakeFailure.
 */
#include "engine/platform/FileWrittenBehind.h"

#include "engine/platform/Files.h"

namespace Thalor::Engine {

FileWrittenBehind::FileWrittenBehind(std::filesystem::path file, FailureHandler failed)
    : m_State(std::make_shared<State>(std::move(file), std::move(failed))),
      m_Thread({.Round = [state = m_State](const WorkThread::Ending&) { WriteWaiting(*state); }})
{}

FileWrittenBehind::~FileWrittenBehind()
{
    m_Thread.Stop(WorkThread::DefaultEndWait);
}

void FileWrittenBehind::Write(std::string content)
{
    {
        const std::scoped_lock lock(m_State->Mutex);
        m_State->Waiting = std::move(content);
    }
    m_Thread.AskRound();
}

void FileWrittenBehind::Remove()
{
    {
        const std::scoped_lock lock(m_State->Mutex);
        // The outer optional says that a change waits, the inner one that it has content, so this
        // stores a waiting removal. Assigning nullopt would clear the slot instead.
        m_State->Waiting.emplace(std::nullopt);
    }
    m_Thread.AskRound();
}

bool FileWrittenBehind::Wait(WorkThread::Duration longest)
{
    return m_Thread.Wait(longest);
}

std::exception_ptr FileWrittenBehind::TakeFailure()
{
    const std::scoped_lock lock(m_State->Mutex);
    return std::exchange(m_State->Failure, nullptr);
}

void FileWrittenBehind::Abandon()
{
    m_Thread.Stop(WorkThread::Duration::zero());
}

void FileWrittenBehind::WriteWaiting(State& state)
{
    for (;;) {
        std::optional<std::string> content;
        {
            const std::scoped_lock lock(state.Mutex);
            if (!state.Waiting)
                return;
            // A plain move would leave the slot filled and the loop without an end, so the
            // exchange empties it.
            content = std::move(*std::exchange(state.Waiting, std::nullopt));
        }
        // The lock is released by here, so a Write on the game's side does not wait for the disk.
        try {
            if (content)
                Files::Write(state.File, *content);
            else
                std::filesystem::remove(state.File);
        } catch (const std::exception& error) {
            Keep(state, std::current_exception());
            if (state.Failed)
                state.Failed(error);
        } catch (...) {
            Keep(state, std::current_exception());
        }
    }
}

void FileWrittenBehind::Keep(State& state, std::exception_ptr failure)
{
    const std::scoped_lock lock(state.Mutex);
    state.Failure = std::move(failure);
}

}  // namespace Thalor::Engine
