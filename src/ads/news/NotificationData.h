#pragma once

#include "ads/houseads/Links.h"
#include "ads/houseads/MarketUtility.h"
#include "framework/core/localization/Language.h"
#include "framework/feeds/FeedRecords.h"

namespace Thalor::Advertisement {

using Framework::FeedDate, Framework::IO::Tracked, Framework::RecordList, Framework::Written;

/// The news feed; in the local copy, also what has been read.
struct NotificationData : Framework::IO::SavableRecord {
    struct Notification : SavableRecord {
        Tracked<int32_t> Id;
        Tracked<std::string> AppId;
        Tracked<std::vector<MarketType>> Markets;
        // Logical text: shape it before drawing.
        Tracked<std::string> Title;
        Tracked<std::string> Text;
        Tracked<std::string> Link;
        Written<Advertisement::LinkType> LinkType;
        Tracked<std::string> ImageUrl;
        Tracked<bool> ForceShow;         ///< Opens the news page by itself, until it is read.
        Tracked<std::string> ImageName;  ///< Names the cached picture: see AdFolder::GetNoteImageFile.
        Tracked<bool> Read;
        FeedDate StartDate;  ///< UTC.
        FeedDate EndDate;
        Tracked<int32_t> LineCount;
        Written<Framework::Language> Language;
        Tracked<std::string> Button;

        static auto CreateNotification() { return std::make_shared<Notification>(); }
        void ListFields(Framework::IO::FieldList& fields) override;
    };

    Tracked<RecordList<Notification>> Notifications;

    void ClearDirtyAll() { ClearDirty(); }

    static auto CreateNotificationData() { return std::make_shared<NotificationData>(); }
    void ListFields(Framework::IO::FieldList& fields) override;
};

}  // namespace Thalor::Advertisement
