#pragma once

#include "framework/io/DateTime.h"

#include <algorithm>

// What the records of the feeds are made of.

namespace Thalor::Advertisement {

using Framework::IO::Tracked;

/// A field that counts as changed by every write.
template <class T>
using Written = Tracked<T, Framework::IO::MarkDirty::OnEveryWrite>;
using FeedDate = Written<Framework::IO::DateTime>;

/// Records are shared, since a new feed replaces them while views still hold the old ones. A slot may be empty.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

/// The first match; null when there is none.
template <class Record, class Predicate>
std::shared_ptr<Record> FindRecord(const RecordList<Record>& records, Predicate match)
{
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return record && match(*record); });
    return found != records.end() ? *found : nullptr;
}

template <class Record>
void DropEmptySlots(Tracked<RecordList<Record>>& records)
{
    std::erase(records.Untracked(), nullptr);
}

/// True for a date that the feed left out.
inline bool IsUnset(const FeedDate& date)
{
    return date->Year < 1;
}

/// Both ends count. Nothing lies in a period with an incomplete date.
inline bool IsInPeriod(CalendarTime time, const FeedDate& start, const FeedDate& end)
{
    return start->IsCalendarDate() && end->IsCalendarDate() && start->ToSystem() <= time && time <= end->ToSystem();
}

}  // namespace Thalor::Advertisement
