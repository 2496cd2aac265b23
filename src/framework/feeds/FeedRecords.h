#pragma once

#include "framework/io/DateTime.h"
#include "framework/io/Tracked.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// What the records of the feeds are made of, and how their lists are looked up and merged.

namespace Thalor::Framework {

/// A field that counts as changed by every write.
template <class T>
using Written = IO::Tracked<T, IO::MarkDirty::OnEveryWrite>;
using FeedDate = Written<IO::DateTime>;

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

/// Lets a map of texts be asked with a `std::string_view`.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Exact comparison, as between texts.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;
using TextSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

/// A record of each key; texts are asked with a `std::string_view`.
template <class Key, class Record>
using RecordsByKey = std::conditional_t<std::is_same_v<Key, std::string>, TextMap<std::shared_ptr<Record>>,
                                        std::unordered_map<Key, std::shared_ptr<Record>>>;

/// The first record of each key, as a scan from the front finds it. Empty slots have none.
template <class Key, class Record, class KeyOf>
RecordsByKey<Key, Record> FirstOfEach(const RecordList<Record>& records, KeyOf keyOf)
{
    RecordsByKey<Key, Record> first;
    first.reserve(records.size());
    for (const auto& record : records)
        if (record)
            first.try_emplace(keyOf(*record), record);
    return first;
}

/// FirstOfEach of one field of a list, made once for each list that it is asked of rather than at every question.
/// The records of a feed do not change once it is in use, and holding the record that owns the list keeps another
/// from taking its place unseen.
template <auto field>
class FirstOfEachIndex {
    template <class>
    struct MemberOf;
    template <class Record, class Member>
    struct MemberOf<Member Record::*> {
        using T = Record;
        using Key = std::remove_cvref_t<decltype(*std::declval<const Member&>())>;
    };
    using T = typename MemberOf<decltype(field)>::T;
    using Key = typename MemberOf<decltype(field)>::Key;

public:
    /// The first record of the list that `owner` holds whose field holds the value; null when there is none.
    template <class Value>
    std::shared_ptr<const T> Find(std::shared_ptr<const void> owner, const IO::Tracked<RecordList<T>>& list,
                                  const Value& value) const
    {
        if (m_Owner != owner || !m_Owner) {
            m_Owner = std::move(owner);
            m_First = FirstOfEach<Key>(*list, [](const T& record) { return *(record.*field); });
        }
        const auto found = m_First.find(value);
        return found != m_First.end() ? found->second : nullptr;
    }

private:
    mutable std::shared_ptr<const void> m_Owner;
    mutable RecordsByKey<Key, T> m_First;
};

/// Null when the map has none.
template <class Map, class Key>
auto FindIn(const Map& map, const Key& key) -> typename Map::mapped_type
{
    const auto found = map.find(key);
    return found != map.end() ? found->second : nullptr;
}

/// The first record of each id.
template <class Record>
using IdIndex = std::unordered_map<int32_t, std::shared_ptr<Record>>;

template <class Record>
std::shared_ptr<const IdIndex<Record>> IndexById(const RecordList<Record>& records)
{
    return std::make_shared<const IdIndex<Record>>(
        FirstOfEach<int32_t>(records, [](const Record& record) { return *record.Id; }));
}

/// The records of a feed that a merge takes, as the worker chose them: in feed order, each beside the record of the
/// same id that the list held then (null for a new one), whose local state it keeps.
template <class Record>
struct FeedMerge {
    RecordList<Record> Taken;
    RecordList<Record> Known;
    std::shared_ptr<const IdIndex<Record>> KnownIndex;  ///< The list's when they were chosen.
    std::shared_ptr<const IdIndex<Record>> Index;       ///< Of Taken.

    explicit FeedMerge(std::shared_ptr<const IdIndex<Record>> knownIndex) : KnownIndex(std::move(knownIndex)) {}

    void Take(const std::shared_ptr<Record>& record)
    {
        Taken.push_back(record);
        Known.push_back(FindIn(*KnownIndex, *record->Id));
    }
    void IndexTaken() { Index = IndexById(Taken); }

    /// Hands `keep` each taken record with the one that it replaces. It runs on the main thread, where that local
    /// state is current: it may have changed while the worker chose. A list read anew meanwhile has other records,
    /// which `index`, the list's index now, finds.
    template <class Keep>
    void KeepKnown(const std::shared_ptr<const IdIndex<Record>>& index, Keep keep) const
    {
        for (size_t at = 0; at < Taken.size(); ++at)
            if (const std::shared_ptr<Record> known = index == KnownIndex ? Known[at] : FindIn(*index, *Taken[at]->Id))
                keep(*Taken[at], *known);
    }
};

template <class Record>
void DropEmptySlots(IO::Tracked<RecordList<Record>>& records)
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

}  // namespace Thalor::Framework
