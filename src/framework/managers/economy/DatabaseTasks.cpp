// The part of Database that runs the timed tasks.

#include "framework/managers/economy/Database.h"

namespace Thalor::Framework::Managers {
namespace {

constexpr float ShortestInterval = 0.1f;

// At 12.25 this gives 0.75, and on a whole second it gives 1 rather than 0.
float TimeToNextWholeSecond()
{
    return float(std::floor(Time::Now()) + 1 - Time::Now());
}

}  // namespace

std::shared_ptr<Task> Database::CreateTask(std::string_view name, int itemId, int repeatCount, TaskAction action,
                                           int actionValue, TaskPriceMode priceMode, const Price& price, float interval,
                                           std::string_view tag, bool reducible)
{
    // Raised to 1 before CanBuy, which throws on a lower count.
    repeatCount = std::max(repeatCount, 1);
    const bool isPrepaid = priceMode == TaskPriceMode::BuyAtBegin;
    if (isPrepaid && !CanBuy(price, repeatCount))
        return nullptr;

    TaskData data;
    data.Name = name;
    data.ItemId = itemId;
    data.StartTime = IO::DateTime(ClockNow());
    data.Interval = std::max(ShortestInterval, interval);
    data.RepeatCount = repeatCount;
    data.ActionValue = actionValue;
    data.Action = action;
    data.PriceMode = priceMode;
    data.Tag = tag;
    data.RepeatPrice = price;
    data.Reducible = reducible;

    // The stored start is passed on as the present time, so both come from one clock reading.
    // Adding comes before paying, so the task is already in the list when CurrencyChanged is
    // raised.
    const std::shared_ptr<Task> task = AddTask(data, data.StartTime.ToSystem());
    if (isPrepaid)
        Buy(price, repeatCount);
    return task;
}

void Database::CancelTask(std::shared_ptr<Task> task)
{
    if (!task || !IsRunning(*task))
        return;
    task->Advance();
    // Running the due repetitions can call handlers that cancel this task or load a snapshot, so
    // the check is repeated before anything is removed or refunded.
    if (!IsRunning(*task))
        return;

    RemoveTask(task);
    const int notDue = task->RepetitionsNotDue();
    // A completed task is reported, not refunded. If 3 of 5 prepaid repetitions are not due, 3
    // times the price goes back; the test for more than 0 keeps Sell from throwing.
    if (task->IsCompleted())
        OnTasksCompleted({task});
    else if (task->PriceMode() == TaskPriceMode::BuyAtBegin && notDue > 0)
        Sell(task->m_Data.RepeatPrice, notDue);
}

std::shared_ptr<Task> Database::AddTask(TaskData data, CalendarTime now)
{
    m_IsChanged = true;
    return m_Tasks.emplace_back(std::make_shared<Task>(Task(*this, std::move(data), now)));
}

// `task` must not refer to an element of m_Tasks, since the erase moves elements while still
// comparing against it. CancelTask passes its by-value parameter and AdvanceTasks an element of
// its copied list.
void Database::RemoveTask(const std::shared_ptr<Task>& task)
{
    task->m_Database = nullptr;
    std::erase(m_Tasks, task);
    m_IsChanged = true;
}

void Database::Update()
{
    if (!m_UpdateTaskIntervalTW.IsOver())
        return;

    const float wait = m_Tasks.empty() ? 1 : TimeToNextWholeSecond();
    AdvanceTasks();
    // Started before OnTick, so a Tick handler that asks for TimeToNextUpdate gets the wait for
    // the coming tick.
    m_UpdateTaskIntervalTW.Begin(wait);
    OnTick();
}

void Database::AdvanceTasks()
{
    // Handlers may create and cancel tasks, save or load, so the walk is over a copy.
    const TaskList tasks = m_Tasks;
    for (const std::shared_ptr<Task>& task : tasks)
        task->Advance();

    TaskList completed;
    for (const std::shared_ptr<Task>& task : tasks) {
        // A handler may have cancelled the task during the walk; CancelTask has then dealt with
        // it, and without this check it could be reported twice. Tasks leave the list before the
        // one event for the whole batch.
        if (IsRunning(*task) && task->IsCompleted()) {
            RemoveTask(task);
            completed.push_back(task);
        }
    }
    if (!completed.empty())
        OnTasksCompleted(completed);
}

void Database::OnTick()
{
    Tick.Raise(*this);
}

void Database::OnTasksCompleted(const TaskList& tasks)
{
    TasksCompleted.Raise(*this, {tasks});
}

TaskList Database::FindTasks(const std::function<bool(const Task&)>& matches) const
{
    TaskList found;
    for (const std::shared_ptr<Task>& task : m_Tasks) {
        // A completed task stays in m_Tasks until AdvanceTasks or CancelTask removes it, so
        // look-ups made by handlers in between must skip it.
        if (!task->IsCompleted() && matches(*task))
            found.push_back(task);
    }
    return found;
}

TaskList Database::GetTasksById(int itemId) const
{
    return FindTasks([itemId](const Task& task) { return task.ItemId() == itemId; });
}

std::shared_ptr<Task> Database::GetTaskById(int itemId, std::string_view tag) const
{
    const TaskList found = FindTasks([&](const Task& task) { return task.ItemId() == itemId && task.Tag() == tag; });
    // AddTask appends, so the front match is the one that was added first.
    return found.empty() ? nullptr : found.front();
}

TaskList Database::GetTasksByName(std::string_view name) const
{
    return FindTasks([name](const Task& task) { return task.Name() == name; });
}

TaskList Database::GetTasksByTag(std::string_view tag) const
{
    return FindTasks([tag](const Task& task) { return task.Tag() == tag; });
}

}  // namespace Thalor::Framework::Managers
