/*
 * Derives the repetitions that are due from a start time and an interval, then runs those not yet
 * counted. Advance compares Counter, taken from elapsed game time, with the stored ExecuteCount,
 * and calls Execute until the two meet or RepeatCount is reached. Nothing is scheduled ahead, so a
 * new interval re-dates past repetitions as well as future ones.
 */
#include "framework/managers/economy/Task.h"

#include "framework/managers/economy/Database.h"

namespace Thalor::Framework::Managers {
namespace {

/// Taken off each interval by FinishNow, so that rounding cannot leave the last repetition just short of due.
constexpr float FinishMargin = 0.01f;

/// A clock that went backwards, or a start that is no date, counts as no time.
double SecondsSince(const IO::DateTime& start, CalendarTime now)
{
    return start.IsCalendarDate() ? std::max(0.0, (now - start.ToSystem()).TotalSeconds()) : 0;
}

}  // namespace

// The saved age becomes an offset on the game clock: with the clock at 5 and a start 100 seconds
// ago, m_StartTime is -95. Its initializer reads m_Data, so m_Data must stay declared before it.
Task::Task(Database& database, TaskData data, CalendarTime now)
    : m_Database(database), m_Data(std::move(data)), m_StartTime(Time::Now() - SecondsSince(m_Data.StartTime, now))
{}

double Task::Elapsed() const
{
    return Time::Now() - m_StartTime;
}

int Task::Counter() const
{
    // An interval of zero or less makes everything due, and avoids the division.
    return m_Data.Interval > 0 ? Math::FloorToInt(Elapsed() / m_Data.Interval) : std::numeric_limits<int>::max();
}

int Task::RepetitionsNotDue() const
{
    // After the clock was set back, more may have run than are due.
    const int settled = std::max(Counter(), m_Data.ExecuteCount);
    // With RepeatCount 5, Counter 3 and ExecuteCount 2, settled is 3 and 2 repetitions are left.
    return m_Data.RepeatCount > settled ? m_Data.RepeatCount - settled : 0;
}

Price Task::TotalPriceLeft() const
{
    const int prepaid = m_Data.PriceMode == TaskPriceMode::BuyAtBegin ? RepetitionsNotDue() : 0;
    return {Math::TruncateToInt(double(m_Data.RepeatPrice.Count) * prepaid), m_Data.RepeatPrice.Currency};
}

double Task::NextRepeatTime() const
{
    if (!(m_Data.Interval > 0))
        return Time::Now();
    // The next boundary lies ahead even when one has just been reached: with an interval of 10,
    // both 20 and 25 elapsed seconds give the start plus 30.
    return m_StartTime + m_Data.Interval * (std::floor(Elapsed() / m_Data.Interval) + 1);
}

float Task::TimeLeftToNextRepeat() const
{
    return float(NextRepeatTime() - Time::Now());
}

float Task::TotalProgress() const
{
    return Duration() > 0 ? Math::Clamp01(ElapsedTime() / Duration()) : 1;
}

float Task::CurrentRepeatProgress() const
{
    return m_Data.Interval > 0 ? Math::Clamp01(1 - TimeLeftToNextRepeat() / m_Data.Interval) : 1;
}

void Task::SetReducible(bool reducible)
{
    m_Data.Reducible = reducible;
    MarkChanged();
}

void Task::FinishNow()
{
    // For 30 elapsed seconds and 3 repetitions this gives 9.99, and 30 / 9.99 floors to 3, so all
    // are due.
    m_Data.Interval = ElapsedTime() / float(std::max(m_Data.RepeatCount, 1)) - FinishMargin;
    MarkChanged();
}

void Task::Reduce(float factor)
{
    if (!m_Data.Reducible)
        throw std::logic_error("Task is not reducible");
    // The start time stays, so at 25 elapsed seconds halving an interval of 10 lifts Counter from
    // 2 to 5.
    m_Data.Interval -= m_Data.Interval * Math::Clamp01(factor);
    MarkChanged();
}

void Task::AddRepeatCount(int count)
{
    Database::CheckCount(count);
    m_Data.RepeatCount = Math::TruncateToInt(double(m_Data.RepeatCount) + count);
    MarkChanged();
}

int Task::RemoveRepeatCount(int count)
{
    Database::CheckCount(count);
    const int removed = std::min(count, RepetitionsNotDue());
    m_Data.RepeatCount -= removed;
    MarkChanged();
    return removed;
}

void Task::MarkChanged()
{
    // A task that has left the running list has no database to flag, so the change stays in its
    // own data.
    if (m_Database)
        m_Database->m_IsChanged = true;
}

void Task::Advance()
{
    if (m_Data.ExecuteCount >= Counter())
        return;
    // The counts and m_Database are read again on each pass, because a handler may change the
    // repetitions or cancel the task.
    while (m_Database && m_Data.ExecuteCount < std::min(Counter(), m_Data.RepeatCount))
        Log::Guard([this] { Execute(); });
    if (m_Database && IsCompleted() && !std::exchange(m_HasRaisedComplete, true))
        Complete.Raise();
}

void Task::Execute()
{
    // Counted first: a handler that saves, or cancels this task, must not find the repetition still to be run.
    ++m_Data.ExecuteCount;
    MarkChanged();

    // Fetched before the action, whose handlers may cancel this task and so empty m_Database while
    // the purchase below still needs the database.
    Database& database = *m_Database;
    const int id = m_Data.ItemId;
    const int value = m_Data.ActionValue;
    switch (m_Data.Action) {
    case TaskAction::AddEntity: database.AddEntity(id, value); break;
    case TaskAction::SetEntityCount: database.SetEntityCount(id, value); break;
    case TaskAction::UpgradeEntity:
        database.SetUpgradeLevel(id, Math::TruncateToInt(double(database.GetUpgradeLevel(id)) + value));
        break;
    }
    if (m_Data.PriceMode == TaskPriceMode::BuyAtFinish)
        database.Buy(m_Data.RepeatPrice, value);
}

}  // namespace Thalor::Framework::Managers
