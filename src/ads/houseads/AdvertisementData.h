#pragma once

#include "ads/houseads/Links.h"
#include "ads/houseads/MarketUtility.h"
#include "framework/core/localization/Language.h"
#include "framework/feeds/FeedRecords.h"

namespace Thalor::Advertisement {

using Framework::FeedDate, Framework::IO::Tracked, Framework::RecordList, Framework::Written;

/// The house-ad feed: our other apps, and which game advertises which.
struct AdvertisementData : Framework::IO::SavableRecord {
    /// An app's texts and media in one language.
    struct AppDescription : SavableRecord {
        Tracked<int32_t> Version;  ///< A higher one discards the cached files.
        Written<Framework::Language> Language;
        Tracked<std::string> Title;
        Tracked<std::string> Description;
        Written<Advertisement::LinkType> LinkType;
        Tracked<std::string> Webpage;
        Tracked<bool> Pinglish;  ///< The texts are Persian typed on a Latin keyboard.
        Tracked<std::string> LandscapeImageUrl;
        Tracked<std::string> PortraitImageUrl;
        Tracked<std::string> SmallBannerImageUrl;
        Tracked<std::string> MovieUrl;

        static auto CreateAppDescription() { return std::make_shared<AppDescription>(); }
        void ListFields(Framework::IO::FieldList& fields) override;
    };

    /// An app's package name in one market.
    struct Identifier : SavableRecord {
        Tracked<std::string> Id;
        Written<MarketType> Market;

        static auto CreateIdentifier() { return std::make_shared<Identifier>(); }
        void ListFields(Framework::IO::FieldList& fields) override;
    };

    struct App : SavableRecord {
        Tracked<int32_t> Priority;  ///< Higher comes first.
        Tracked<std::string> Name;  ///< Its key in the media, the cache and the view counts.
        Tracked<RecordList<AppDescription>> Descriptions;
        Tracked<RecordList<Identifier>> Identifiers;
        Tracked<bool> CheckInstall;     ///< Not advertised while one of its packages is installed.
        Tracked<int32_t> MaxViewCount;  ///< Not applied: the device forgets its counts with every report.
        FeedDate StartDate;             ///< UTC.
        FeedDate EndDate;

        static auto CreateApp() { return std::make_shared<App>(); }
        void ListFields(Framework::IO::FieldList& fields) override;
    };

    /// The settings of one game that shows house ads.
    struct Media : SavableRecord {
        Tracked<std::string> AppId;
        Written<MarketType> Market;
        Tracked<std::vector<std::string>> AppNames;
        Tracked<std::string> DeveloperName;
        Tracked<bool> PostViewReport = true;
        Tracked<bool> OnePerRun;

        static auto CreateMedia() { return std::make_shared<Media>(); }
        void ListFields(Framework::IO::FieldList& fields) override;
    };

    /// Our product page in one language.
    struct PageUrl : SavableRecord {
        Tracked<std::string> Name;
        Written<Framework::Language> Language;
        Tracked<std::string> Adress;

        static auto CreatePageUrl() { return std::make_shared<PageUrl>(); }
        void ListFields(Framework::IO::FieldList& fields) override;
    };

    Tracked<RecordList<App>> Apps;
    Tracked<RecordList<Media>> Medias;
    Tracked<RecordList<PageUrl>> Pages;

    static auto CreateAdvertisementData() { return std::make_shared<AdvertisementData>(); }
    void ListFields(Framework::IO::FieldList& fields) override;
};

/// The house ads that the player has opened.
struct ViewedApps : Framework::IO::SavableRecord {
    struct App : SavableRecord {
        Tracked<std::string> Name;
        Tracked<int32_t> Count;  ///< Views that are not reported yet.

        void ListFields(Framework::IO::FieldList& fields) override;
    };

    Tracked<RecordList<App>> Apps;

    void ListFields(Framework::IO::FieldList& fields) override;
};

}  // namespace Thalor::Advertisement
