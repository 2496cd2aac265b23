#pragma once

#include "ads/houseads/Links.h"
#include "ads/houseads/MarketUtility.h"
#include "framework/core/localization/Language.h"
#include "framework/feeds/FeedRecords.h"

namespace Thalor::Advertisement {

using Framework::FeedDate, Framework::IO::Tracked, Framework::RecordList, Framework::Written;

/// The feed of our own videos; in the local copy, also what this device has watched.
struct CustomInterstitialData : Framework::IO::SavableRecord {
    struct InterstitialVideo : SavableRecord {
        Tracked<std::string> Name;
        Tracked<int32_t> Id;
        Tracked<int32_t> RelateTo;  ///< Above 0: shown only while that video is listed with a ShowCount above 0.
        Tracked<bool> Enable;
        Written<Framework::Language> Language;
        Tracked<std::string> AppId;
        Tracked<std::vector<std::string>> AppIds;  ///< The games that show it.
        Tracked<int32_t> ShowCount;                ///< How often one device may watch it to the end.
        Tracked<std::string> VideoFileName;
        Tracked<std::string> VideoUrl;
        Tracked<float> Duration;        ///< Seconds.
        Tracked<int32_t> SuccessCount;  ///< How often this device has watched it to the end.
        Tracked<std::string> Link;
        Written<Advertisement::LinkType> LinkType;
        Tracked<std::string> ImageFileName;
        Tracked<std::string> ImageUrl;
        FeedDate LastViewTime;                          ///< Local time.
        Tracked<int32_t> DayInterval;                   ///< Between two complete views, at least.
        Tracked<std::vector<std::string>> Identifiers;  ///< Not shown while one of these packages is installed.
        Tracked<std::string> Directory;                 ///< In the shared storage; empty for the ad folder.
        Tracked<std::vector<MarketType>> Markets;

        std::string VideoPath() const;
        std::string ImagePath() const;
        /// What it names that would put a file where it does not belong, such as `directory "/etc"`; empty when its
        /// files stay where they belong.
        std::string UnsafePath() const;
        /// Whether playing it for so many seconds counts as watching it to the end.
        bool IsWatchedAfter(double seconds) const;

        static auto CreateInterstitialVideo() { return std::make_shared<InterstitialVideo>(); }
        void ListFields(Framework::IO::FieldList& fields) override;
    };

    Tracked<RecordList<InterstitialVideo>> Videos;
    Tracked<std::vector<int32_t>> SuccessVidoeIds;  ///< Complete views that wait for their report, oldest first.

    static auto CreateCustomInterstitialData() { return std::make_shared<CustomInterstitialData>(); }
    void ListFields(Framework::IO::FieldList& fields) override;
};

}  // namespace Thalor::Advertisement
