#pragma once

#include "framework/feeds/Market.h"

#include <string>
#include <string_view>

namespace Thalor::Advertisement {

using Framework::MarketType;

/// Links into the app markets. A package name or developer id is percent-encoded on its way into one.
namespace MarketUtility {

/// In every format "{0}" stands for the package name or developer id. A web address is empty while the deployment
/// names no host for its market.
struct MarketInfo {
    MarketType Market = MarketType::Global;
    std::string UrlFormat;  ///< The app's page in the web store.
    std::string AndroidMarketUrlFormat;
    std::string AndroidMarketRateUrlFormat;
    std::string AndroidMarketDeveloperUrlFormat;
    bool EditRateIntent = false;  ///< The rating link is opened as a request to edit a review.
};

/// Builds the table, once. The other operations do this themselves.
void CreateMarkets();
/// The Global row for an unknown value.
const MarketInfo& GetMarketInfo(MarketType market);

std::string GetURL(std::string_view packageName, MarketType market);
std::string GetAndroidURL(std::string_view packageName, MarketType market);
std::string GetRatingAndroidURL(std::string_view packageName, MarketType market);
std::string GetAndroidDeveloperURL(std::string_view developerId, MarketType market);

// An empty link opens nothing.
void OpenPageGlobal(std::string_view packageName);
void OpenPage(std::string_view packageName, MarketType market);
void OpenDeveloperPage(std::string_view developerId, MarketType market);
void OpenRatePage(std::string_view packageName, MarketType market);
/// For this game.
void OpenRatePage(MarketType market);

}  // namespace MarketUtility
}  // namespace Thalor::Advertisement
