#pragma once

#include "framework/core/localization/Language.h"
#include "framework/feeds/FeedRecords.h"
#include "framework/io/Record.h"

namespace Thalor::ServerControl {

/// What the records of the feeds have in common.
class FeedRecord : public Framework::IO::SavableRecord {
public:
    using FieldList = Framework::IO::FieldList;
    template <class T>
    using Field = Framework::IO::Tracked<T>;
    template <class T>
    using EagerField = Framework::IO::Tracked<T, Framework::IO::MarkDirty::OnEveryWrite>;
    /// A feed may leave slots empty.
    template <class T>
    using List = Field<std::vector<std::shared_ptr<T>>>;
};

/// The first record of a list whose `field` holds the value; null when there is none.
template <class T, class Member, class Value>
std::shared_ptr<const T> FindFirst(const FeedRecord::List<T>& list, Member T::*field, const Value& value)
{
    const auto found =
        std::ranges::find_if(*list, [&](const auto& item) { return item && *((*item).*field) == value; });
    return found != list->end() ? *found : nullptr;
}

/// The first record of each value of one field in a list, made once for each list that it is asked of rather than at
/// every question. The records of a feed do not change once it is in use, and holding the record that owns the list
/// keeps another from taking its place unseen.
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
    /// What FindFirst gives, for the list that `owner` holds.
    template <class Value>
    std::shared_ptr<const T> Find(std::shared_ptr<const void> owner, const FeedRecord::List<T>& list,
                                  const Value& value) const
    {
        if (m_Owner != owner || !m_Owner) {
            m_Owner = std::move(owner);
            m_First.clear();
            for (const auto& item : *list)
                if (item)
                    m_First.try_emplace(*((*item).*field), item);
        }
        const auto found = m_First.find(value);
        return found != m_First.end() ? found->second : nullptr;
    }

private:
    using Map = std::conditional_t<std::is_same_v<Key, std::string>, Framework::TextMap<std::shared_ptr<const T>>,
                                   std::unordered_map<Key, std::shared_ptr<const T>>>;

    mutable std::shared_ptr<const void> m_Owner;
    mutable Map m_First;
};

/// The ids under which a feed may list this build, the more exact one first. Empty without an AppSetting.
std::vector<std::string> BuildIds();

template <class T>
std::shared_ptr<const T> FindThisBuild(const FeedRecord::List<T>& builds)
{
    for (const std::string& id : BuildIds())
        if (auto build = FindFirst(builds, &T::Id, id))
            return build;
    return nullptr;
}

/// The same, with an index of the builds of the list that `owner` holds.
template <class T, class Index>
std::shared_ptr<const T> FindThisBuild(const Index& index, std::shared_ptr<const void> owner,
                                       const FeedRecord::List<T>& builds)
{
    for (const std::string& id : BuildIds())
        if (auto build = index.Find(owner, builds, id))
            return build;
    return nullptr;
}

/// A text in one language.
struct FeedText : FeedRecord {
    EagerField<Framework::Language> Language;
    Field<std::string> Description;

    /// The first text in the selected language, or the empty one.
    static std::string Selected(const List<FeedText>& texts);

    void ListFields(FieldList& fields) override;
};

}  // namespace Thalor::ServerControl
