#pragma once

#include "framework/core/localization/Language.h"
#include "framework/feeds/FeedRecords.h"
#include "framework/io/Record.h"

namespace Thalor::ServerControl {

using Framework::FindRecord, Framework::FirstOfEachIndex, Framework::RecordList, Framework::Written,
    Framework::IO::Tracked;

/// What the records of the feeds have in common.
class FeedRecord : public Framework::IO::SavableRecord {
public:
    using FieldList = Framework::IO::FieldList;
    template <class T>
    using Field = Tracked<T>;

    void ClearDirtyAll() { ClearDirty(); }
    void SetAsCleanAll() { ClearDirty(); }
};

/// The ids under which a feed may list this build, the more exact one first. Empty without an AppSetting.
std::vector<std::string> BuildIds();

/// This build's entry, with an index of the builds of the list that `owner` holds; null when there is none.
template <class T, class Index>
std::shared_ptr<const T> FindThisBuild(const Index& index, std::shared_ptr<const void> owner,
                                       const Tracked<RecordList<T>>& builds)
{
    for (const std::string& id : BuildIds())
        if (auto build = index.Find(owner, builds, id))
            return build;
    return nullptr;
}

/// A text in one language.
struct FeedText : FeedRecord {
    Written<Framework::Language> Language;
    Field<std::string> Description;

    /// The first text in the selected language, or the empty one.
    static std::string Selected(const Tracked<RecordList<FeedText>>& texts);

    void ListFields(FieldList& fields) override;
};

}  // namespace Thalor::ServerControl
