/*
 * Moves a component through creation, running and destruction by comparing its flags with its
 * object's state. Refresh handles the changes, and RunDestroyStep ends them for good. Flags change
 * before the callbacks they stand for, so a nested call finds that step already taken.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Thalor::Engine {

void Component::SetEnabled(bool enabled)
{
    // Before creation only the flag is stored; the Refresh that creates the component reads it.
    if (std::exchange(m_IsEnabled, enabled) != enabled && m_IsCreated)
        Refresh();
}

void Component::DestroyComponent()
{
    if (std::exchange(m_IsDestroyRequested, true))
        return;
    m_IsDoomed = true;
    World::Get().Doom(*this);
}

TaskId Component::StartTask(Coroutine body)
{
    if (GetObject().IsActiveInHierarchy() && !m_IsFinished)
        return World::Get().Tasks().Start(*this, std::move(body));
    Log::Warning("A task cannot start on the inactive object \"{}\"", GetObject().Name);
    return TaskId::None;
}

void Component::StopTask(TaskId task)
{
    World::Get().Tasks().Stop(task);
}

void Component::StopAllTasks()
{
    if (std::exchange(m_HasTasks, false))
        World::Get().Tasks().StopAll(*this);
}

bool Component::Call(std::string_view method, const NamedValue& argument)
{
    Exposed members(method, &argument);
    Log::Guard([&] { Expose(members); });
    return members.m_WasCalled;
}

std::optional<NamedProperty> Component::FindProperty(std::string_view name)
{
    Exposed members(name, nullptr);
    Expose(members);
    return std::move(members.m_Property);
}

void Component::Refresh()
{
    // What OnCreate does to the flags is acted on below, once it has returned.
    if (m_IsCreating || m_IsFinished)
        return;

    if (!m_IsCreated && GetObject().IsActiveInHierarchy() && !m_IsDoomed) {
        m_IsCreated = m_IsCreating = true;
        Log::Guard([this] { OnCreate(); });
        m_IsCreating = false;
    }

    // Asked again, since OnCreate may have deactivated the object.
    const bool isActive = GetObject().IsActiveInHierarchy();
    if (!isActive)
        StopAllTasks();

    const bool shouldRun = m_IsCreated && m_IsEnabled && isActive;
    // A doomed component can no longer begin to run, but one already running is not stopped by
    // that alone.
    if (shouldRun && !m_IsRunning && !m_IsDoomed) {
        m_IsRunning = true;
        World::Get().Enlist(*this);
        Log::Guard([this] { OnEnable(); });
    } else if (!shouldRun && m_IsRunning) {
        Disable();
    }
}

void Component::Disable()
{
    if (!std::exchange(m_IsRunning, false))
        return;
    World::Get().Delist(*this);
    Log::Guard([this] { OnDisable(); });
}

void Component::RunDestroyStep()
{
    // Being set first, this makes StartTask refuse tasks from OnDisable and OnDestroy, which would
    // otherwise outlive StopAllTasks.
    if (std::exchange(m_IsFinished, true))
        return;
    Disable();
    StopAllTasks();
    if (m_IsCreated)
        Log::Guard([this] { OnDestroy(); });
}

}  // namespace Thalor::Engine
