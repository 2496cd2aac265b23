#pragma once

#include "engine/tasks/WorkThread.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Thalor::Engine {

/// One file that a thread of its own writes behind the game with Files::Write, so that a frame pays no disk time and
/// the file is always whole, old or new. Each Write or Remove replaces the change that still waits: a file that changes
/// faster than the disk syncs is written as often as the disk allows, the newest content last. Main thread only.
class FileWrittenBehind {
public:
    /// Hears each write or removal that fails, on the thread, which may outlive the owner: it must hold nothing of
    /// the owner's.
    using FailureHandler = std::function<void(const std::exception& failure)>;

    explicit FileWrittenBehind(std::filesystem::path file, FailureHandler failed = {});
    /// Writes what still waits, for as long as WorkThread::DefaultEndWait or until the deadline that the ends share,
    /// and leaves the rest to the disk.
    ~FileWrittenBehind();
    FileWrittenBehind(const FileWrittenBehind&) = delete;
    FileWrittenBehind& operator=(const FileWrittenBehind&) = delete;

    void Write(std::string content);
    /// Removes the file once what was handed over before is done; a Write after it makes the file again.
    void Remove();
    /// True once everything handed over has been written or has failed; false when `longest` passes first.
    bool Wait(WorkThread::Duration longest);
    /// What the last failed write threw, once, or none.
    std::exception_ptr TakeFailure();
    /// Lets the thread finish what it holds on its own, for a disk that does not answer: the file stays old or new.
    void Abandon();

private:
    /// Shared with the thread, which an abandoned file leaves behind.
    struct State {
        State(std::filesystem::path file, FailureHandler failed) : File(std::move(file)), Failed(std::move(failed)) {}

        const std::filesystem::path File;
        const FailureHandler Failed;
        std::mutex Mutex;
        /// None removes the file. Guarded by Mutex, as is Failure.
        std::optional<std::optional<std::string>> Waiting;
        std::exception_ptr Failure;
    };

    static void WriteWaiting(State& state);
    static void Keep(State& state, std::exception_ptr failure);

    std::shared_ptr<State> m_State;
    WorkThread m_Thread;  ///< Last, so that it starts after the rest is made.
};

}  // namespace Thalor::Engine
