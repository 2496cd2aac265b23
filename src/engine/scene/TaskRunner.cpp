/*
 * Runs each task up to its next wait and resumes it when that wait is over. Stopping only flags a
 * task and frees its body; ResumeDue drops the entries after its loop, so indices hold while tasks
 * start or stop others.
 */
#include "engine/scene/TaskRunner.h"

namespace Thalor::Engine {

TaskId TaskRunner::Start(Component& owner, Coroutine body)
{
    body.m_Frame.promise().Innermost = body.m_Frame;
    owner.m_HasTasks = true;
    Task& task = *m_Tasks.emplace_back(std::make_unique<Task>(TaskId(++m_LastId), &owner, std::move(body)));
    // Runs the body to its first wait before the caller gets the id.
    Resume(task);
    return task.Id;
}

void TaskRunner::Stop(TaskId id)
{
    const auto found = std::ranges::find(m_Tasks, id, [](const auto& task) { return task->Id; });
    if (found != m_Tasks.end())
        Stop(**found);
}

void TaskRunner::StopAll(const Component& owner)
{
    for (size_t i = 0, count = m_Tasks.size(); i < count; ++i)
        if (m_Tasks[i]->Owner == &owner)
            Stop(*m_Tasks[i]);
}

void TaskRunner::ResumeDue(bool atEndOfFrame)
{
    for (size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        Task& task = *m_Tasks[i];
        if (task.IsStopped || task.Owner->m_IsDoomed)
            continue;
        const Wait& wait = *task.Body->m_Frame.promise().Waiting;
        // A task suspended in frame 10 can resume after the update from frame 11 on.
        const bool isItsTurn =
            wait.IsForEndOfFrame() ? atEndOfFrame : !atEndOfFrame && task.SuspendedInFrame < Time::FrameCount();
        if (isItsTurn && wait.IsOver())
            Resume(task);
    }
    std::erase_if(m_Tasks, [](const auto& task) { return task->IsStopped; });
}

void TaskRunner::Resume(Task& task)
{
    task.IsExecuting = true;
    task.Body->m_Frame.promise().Innermost.resume();
    task.IsExecuting = false;
    task.SuspendedInFrame = Time::FrameCount();

    const bool isFinished = task.Body->m_Frame.done();
    if (isFinished)
        Log::Guard([&] { task.Body->await_resume(); });
    // A task that stopped itself while executing was only flagged, so its body is released here.
    if (isFinished || task.IsStopped)
        Stop(task);
}

void TaskRunner::Stop(Task& task)
{
    task.IsStopped = true;
    if (!task.IsExecuting)
        task.Body.reset();
}

}  // namespace Thalor::Engine
