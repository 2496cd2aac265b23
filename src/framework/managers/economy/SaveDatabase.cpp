/*
 * Ties the members of each snapshot record to their stored names, and decides whether two task
 * records describe one task. The names belong to the saved format: changing one breaks the match
 * with snapshots already written.
 */
#include "framework/managers/economy/SaveDatabase.h"

namespace Thalor::Framework::Managers {

void UpgradeData::ListFields(IO::FieldList& fields)
{
    fields("Id", Id);
    fields("LvL", Level);
}

void CurrencyData::ListFields(IO::FieldList& fields)
{
    fields("Tp", Type);
    fields("Ct", Count);
}

void EntityData::ListFields(IO::FieldList& fields)
{
    fields("Ed", EntityId);
    fields("Co", Count);
}

// ExecuteCount is left out, so a task at 2 of 5 repetitions matches the same task at 4 of 5. Merge
// skips an incoming match and keeps the record it already holds.
bool TaskData::IsSameTask(const TaskData& other) const
{
    // An interval that has been through a snapshot keeps only the digits that were written.
    const bool sameInterval = IO::ToValueText(Interval) == IO::ToValueText(other.Interval);
    // StartTime tells apart two tasks that were created with equal settings at different times.
    return Name == other.Name && ItemId == other.ItemId && StartTime == other.StartTime && sameInterval &&
           RepeatCount == other.RepeatCount && ActionValue == other.ActionValue && Action == other.Action &&
           PriceMode == other.PriceMode && Tag == other.Tag && RepeatPrice == other.RepeatPrice;
}

void TaskData::ListFields(IO::FieldList& fields)
{
    fields("Na", Name);
    fields("II", ItemId);
    fields("ST", StartTime);
    fields("IV", Interval);
    fields("RC", RepeatCount);
    fields("AV", ActionValue);
    fields("AC", Action);
    fields("PM", PriceMode);
    fields("Tag", Tag);
    fields("RP", RepeatPrice);
    fields("RD", Reducible);
    fields("EC", ExecuteCount);
}

// The currency caps are not among these fields, so Load leaves them as the running database has
// them.
void SaveDatabase::ListFields(IO::FieldList& fields)
{
    fields("Bt", Bought);
    fields("Uls", Unlocks);
    fields("Ups", Upgrades);
    fields("Cus", Currencies);
    fields("Ens", Entities);
    fields("Ts", Tasks);
}

}  // namespace Thalor::Framework::Managers
