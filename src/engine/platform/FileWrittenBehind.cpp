#include "engine/platform/FileWrittenBehind.h"

#include "engine/platform/Files.h"

namespace Thalor::Engine {

FileWrittenBehind::FileWrittenBehind(std::filesystem::path file)
    : m_State(std::make_shared<State>(std::move(file))), m_Thread([state = m_State] { Serve(*state); })
{}

FileWrittenBehind::~FileWrittenBehind()
{
    if (!m_Thread.joinable())
        return;
    {
        const std::scoped_lock lock(m_State->Mutex);
        m_State->IsStopping = true;
    }
    m_State->Changed.notify_all();
    m_Thread.join();
}

void FileWrittenBehind::Write(std::string content)
{
    {
        const std::scoped_lock lock(m_State->Mutex);
        m_State->Waiting = std::move(content);
    }
    m_State->Changed.notify_all();
}

bool FileWrittenBehind::Wait(double seconds)
{
    std::unique_lock lock(m_State->Mutex);
    return m_State->Changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                     [&] { return !m_State->Waiting && !m_State->IsWriting; });
}

std::exception_ptr FileWrittenBehind::TakeFailure()
{
    const std::scoped_lock lock(m_State->Mutex);
    return std::exchange(m_State->Failure, nullptr);
}

void FileWrittenBehind::Abandon()
{
    {
        const std::scoped_lock lock(m_State->Mutex);
        m_State->IsStopping = true;
    }
    m_State->Changed.notify_all();
    m_Thread.detach();
}

void FileWrittenBehind::Serve(State& state)
{
    std::unique_lock lock(state.Mutex);
    while (true) {
        state.Changed.wait(lock, [&] { return state.Waiting || state.IsStopping; });
        if (!state.Waiting)
            return;
        const std::string content = std::move(*std::exchange(state.Waiting, std::nullopt));
        state.IsWriting = true;
        lock.unlock();
        std::exception_ptr failure;
        try {
            Files::Write(state.File, content);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        state.IsWriting = false;
        if (failure)
            state.Failure = failure;
        state.Changed.notify_all();
    }
}

}  // namespace Thalor::Engine
