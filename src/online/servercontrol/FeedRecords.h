#pragma once

#include "framework/core/localization/Language.h"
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

    void ClearDirtyAll() { ClearDirty(); }
    void SetAsCleanAll() { ClearDirty(); }
};

/// The first record of a list whose `field` holds the value; null when there is none.
template <class T, class Member, class Value>
std::shared_ptr<const T> FindFirst(const FeedRecord::List<T>& list, Member T::*field, const Value& value)
{
    const auto found =
        std::ranges::find_if(*list, [&](const auto& item) { return item && *((*item).*field) == value; });
    return found != list->end() ? *found : nullptr;
}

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

/// A text in one language.
struct FeedText : FeedRecord {
    EagerField<Framework::Language> Language;
    Field<std::string> Description;

    /// The first text in the selected language, or the empty one.
    static std::string Selected(const List<FeedText>& texts);

    void ListFields(FieldList& fields) override;
};

}  // namespace Thalor::ServerControl
