#pragma once

#include "engine/tasks/WorkThread.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Thalor::Engine {

/// One file that a thread of its own writes behind the game with Files::Write, so that a frame pays no disk time and
/// the file is always whole, old or new. Each Write replaces the content that still waits: a file that changes faster
/// than the disk syncs is written as often as the disk allows, the newest content last. Main thread only.
class FileWrittenBehind {
public:
    explicit FileWrittenBehind(std::filesystem::path file);
    /// Writes what still waits, for as long as WorkThread::DefaultEndWait or until the deadline that the ends share,
    /// and leaves the rest to the disk.
    ~FileWrittenBehind();
    FileWrittenBehind(const FileWrittenBehind&) = delete;
    FileWrittenBehind& operator=(const FileWrittenBehind&) = delete;

    void Write(std::string content);
    /// True once everything handed over has been written or has failed; false when `longest` passes first.
    bool Wait(WorkThread::Duration longest);
    /// What the last failed write threw, once, or none.
    std::exception_ptr TakeFailure();
    /// Lets the thread finish what it holds on its own, for a disk that does not answer: the file stays old or new.
    void Abandon();

private:
    /// Shared with the thread, which an abandoned file leaves behind.
    struct State {
        explicit State(std::filesystem::path file) : File(std::move(file)) {}

        const std::filesystem::path File;
        std::mutex Mutex;
        std::optional<std::string> Waiting;  ///< Guarded by Mutex, as is Failure.
        std::exception_ptr Failure;
    };

    static void WriteWaiting(State& state);

    std::shared_ptr<State> m_State;
    WorkThread m_Thread;  ///< Last, so that it starts after the rest is made.
};

}  // namespace Thalor::Engine
