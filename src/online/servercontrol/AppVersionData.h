#pragma once

#include "framework/feeds/Market.h"
#include "online/servercontrol/FeedRecords.h"

namespace Thalor::ServerControl {

/// The version feed: the versions that exist of each published build.
struct AppVersionData : FeedRecord {
    using VersionDescription = FeedText;

    struct AppVersion : FeedRecord {
        Field<int32_t> VersionCode;
        Field<std::string> Version;  ///< The name that players see.
        Tracked<RecordList<VersionDescription>> Descriptions;

        void ListFields(FieldList& fields) override;
    };

    struct App : FeedRecord {
        Field<std::string> Id;
        Field<int32_t> MinVersion;  ///< The lowest version code that may still be played.
        Tracked<RecordList<AppVersion>> Versions;
        // Carried, but not consulted
        Written<Framework::MarketType> Market;
        Field<int32_t> Major, Minor, MinMajor, MinMinor;
        Tracked<RecordList<VersionDescription>> Descriptions;

        void ListFields(FieldList& fields) override;
    };

    Tracked<RecordList<App>> Apps;

    static auto CreateAppVersionData() { return std::make_shared<AppVersionData>(); }
    static auto CreateApp() { return std::make_shared<App>(); }
    static auto CreateAppVersion() { return std::make_shared<AppVersion>(); }
    static auto CreateVersionDescription() { return std::make_shared<VersionDescription>(); }

    void ListFields(FieldList& fields) override;
};

}  // namespace Thalor::ServerControl
