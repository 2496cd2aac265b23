#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {

/// Owns the running tasks of all components and resumes them, oldest first.
class TaskRunner {
public:
    TaskId Start(Component& owner, Coroutine body);
    void Stop(TaskId id);
    void StopAll(const Component& owner);

    void ResumeAfterUpdate() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }

private:
    struct Task {
        TaskId Id;
        const Component* Owner;
        std::optional<Coroutine> Body;  ///< Released as soon as the task has ended and is not on the call stack.
        int64_t SuspendedInFrame = 0;
        bool IsExecuting = false;
        bool IsStopped = false;
    };

    void ResumeDue(bool atEndOfFrame);
    static void Resume(Task& task);
    static void Stop(Task& task);

    std::vector<std::unique_ptr<Task>> m_Tasks;
    uint64_t m_LastId = 0;
};

}  // namespace Thalor::Engine
