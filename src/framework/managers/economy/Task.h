#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/managers/economy/SaveDatabase.h"

namespace Thalor::Framework::Managers {

class Database;

/// Repeats one action on one item, once per interval. It runs on game time, and is set by the wall clock whenever it
/// is loaded, so the time that the game was closed counts too. Only a Database makes tasks. A menu may keep one: once
/// it is completed, cancelled or replaced by a load, it can still be read but does nothing more.
class Task {
public:
    /// Raised when the last repetition has run, before the database's TasksCompleted.
    Event<> Complete;

    const std::string& Name() const { return m_Data.Name; }
    const std::string& Tag() const { return m_Data.Tag; }
    int ItemId() const { return m_Data.ItemId; }
    TaskAction Action() const { return m_Data.Action; }
    TaskPriceMode PriceMode() const { return m_Data.PriceMode; }
    int RepeatCount() const { return m_Data.RepeatCount; }
    bool IsCompleted() const { return m_Data.ExecuteCount >= m_Data.RepeatCount; }
    bool Reducible() const { return m_Data.Reducible; }
    void SetReducible(bool reducible);

    /// The repetitions that have fallen due, which may be more than there are.
    int Counter() const;
    /// What cancelling would give back.
    Price TotalPriceLeft() const;

    // Seconds, and moments of game time
    float Duration() const { return m_Data.Interval * float(m_Data.RepeatCount); }
    double CompleteTime() const { return m_StartTime + Duration(); }
    float ElapsedTime() const { return float(Elapsed()); }
    /// Negative once overdue.
    float TimeLeftToComplete() const { return float(Duration() - Elapsed()); }
    double NextRepeatTime() const;
    float TimeLeftToNextRepeat() const;

    // 0..1
    float TotalProgress() const;
    float CurrentRepeatProgress() const;

    /// Makes every remaining repetition due at the next tick.
    void FinishNow();
    /// Takes this share (0..1) off the interval. Throws std::logic_error unless the task is reducible.
    void Reduce(float factor);
    /// Nothing is paid.
    void AddRepeatCount(int count);
    /// Removes only repetitions that are not yet due, and gives their number. Nothing is refunded.
    int RemoveRepeatCount(int count);

private:
    friend class Database;

    Task(Database& database, TaskData data, CalendarTime now);

    /// Runs the repetitions that are due. The handlers that they reach may do anything to the database.
    void Advance();
    void Execute();
    double Elapsed() const;
    int RepetitionsNotDue() const;
    void MarkChanged();

    Ref<Database> m_Database;  ///< Emptied when the task leaves the running list.
    TaskData m_Data;
    double m_StartTime;  ///< Game time; negative for a task from an earlier run.
    bool m_HasRaisedComplete = false;
};

using TaskList = std::vector<std::shared_ptr<Task>>;

struct TasksCompleteEventArgs {
    TaskList Tasks;
};

}  // namespace Thalor::Framework::Managers
