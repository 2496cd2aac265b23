/*
 * Builds links to an app's page, its rating form or its developer in a given market, and opens
 * them on the device. A table with a row for each market holds the link formats; the Get functions
 * take a format from the row and fill in the escaped name, and the Open functions hand the result
 * to AndroidUtil. The table is built on first use, with the web hosts that the settings name at
 * that moment.
 */
#include "ads/houseads/MarketUtility.h"

#include "engine/core/RunWide.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "framework/io/settings/SettingsManager.h"
#include "plugins/AndroidUtil.h"

namespace Thalor::Advertisement {
namespace {

using Framework::RowOf, MarketUtility::MarketInfo;
namespace AndroidUtil = Plugins::AndroidUtil;

RunWide<std::vector<MarketInfo>> s_Markets;

/// On the market's web host, which is the setting "BazaarHost" and so on.
std::string Web(std::string_view scheme, MarketType market, std::string_view path)
{
    // Without a host the whole address is empty, not a bare scheme and path, so that Open can
    // recognise it and do nothing. The path goes in as an argument, which leaves its "{0}" for
    // Fill.
    const std::string host =
        Plugins::SettingsManager::Instance().GetString(fmt::format("{}Host", ToString(market)), "");
    return host.empty() ? host : fmt::format("{}://{}{}", scheme, host, path);
}

// GetMarketInfo indexes this table with RowOf, so the order of the rows must agree with it. Within
// a row the texts follow the fields of MarketInfo: web page, app page, rating, developer.
std::vector<MarketInfo> MarketTable()
{
    using enum MarketType;
    const std::string playPage = Web("https", GooglePlay, "/store/apps/details?id={0}");
    const std::string anyMarket = "market://details?id={0}";
    const std::string amazonPage = "amzn://apps/android?p={0}";
    return {
        {Global, playPage, anyMarket, anyMarket, anyMarket},
        {Bazaar, Web("https", Bazaar, "/app/{0}"), "bazaar://details?id={0}", "bazaar://details?id={0}",
         "bazaar://collection?slug=by_author&aid={0}", true},
        {Myket, Web("http", Myket, "/App/{0}/"), "myket://details?id={0}", "myket://comment?id={0}",
         Web("http", Myket, "/DeveloperApps.aspx?Packagename={0}")},
        {IranApps, Web("http", IranApps, "/app/{0}"), "iranapps://app/{0}", "iranapps://app/{0}?a=comment&r=5",
         "iranapps://user/{0}"},
        {Cando, Web("http", Cando, "/app.jsp?package={0}"), "cando://details?id={0}", "cando://leave-review?id={0}",
         "cando://publisher?id={0}"},
        {Jhoobin, Web("http", Jhoobin, "/push/GAME/{0}"), "parshub://search?q={0}", "parshub://comment?q={0}",
         "parshub://collection?type=GAME&id={0}"},
        {GooglePlay, playPage, playPage, playPage, Web("http", GooglePlay, "/store/search?q=pub:{0}")},
        {Amazon, Web("http", Amazon, "/{0}"), amazonPage, amazonPage, amazonPage},
    };
}

std::string Fill(std::string_view format, std::string_view value)
{
    // Escaping keeps a character such as "&" from starting a new parameter: "A&B" goes in as
    // "A%26B". An empty format stays empty.
    return Strings::Replace(format, "{0}", HttpRequest::Escape(value));
}

void Open(const std::string& link, bool asReviewEdit = false)
{
    if (!link.empty())
        (asReviewEdit ? AndroidUtil::OpenAndroidRatePageEdit : AndroidUtil::OpenAndroidRatePage)(link);
}

}  // namespace

namespace MarketUtility {

void CreateMarkets()
{
    // A filled table is kept, so a host setting that changes afterwards has no effect on it.
    if (s_Markets->empty())
        s_Markets = MarketTable();
}

const MarketInfo& GetMarketInfo(MarketType market)
{
    CreateMarkets();
    return (*s_Markets)[RowOf(market)];
}

std::string GetURL(std::string_view packageName, MarketType market)
{
    return Fill(GetMarketInfo(market).UrlFormat, packageName);
}

std::string GetAndroidURL(std::string_view packageName, MarketType market)
{
    return Fill(GetMarketInfo(market).AndroidMarketUrlFormat, packageName);
}

std::string GetRatingAndroidURL(std::string_view packageName, MarketType market)
{
    return Fill(GetMarketInfo(market).AndroidMarketRateUrlFormat, packageName);
}

std::string GetAndroidDeveloperURL(std::string_view developerId, MarketType market)
{
    return Fill(GetMarketInfo(market).AndroidMarketDeveloperUrlFormat, developerId);
}

void OpenPageGlobal(std::string_view packageName)
{
    OpenPage(packageName, MarketType::Global);
}

void OpenPage(std::string_view packageName, MarketType market)
{
    Open(GetAndroidURL(packageName, market));
}

void OpenDeveloperPage(std::string_view developerId, MarketType market)
{
    Open(GetAndroidDeveloperURL(developerId, market));
}

void OpenRatePage(std::string_view packageName, MarketType market)
{
    // The link and the edit flag come from the same row, so both fit the market.
    Open(GetRatingAndroidURL(packageName, market), GetMarketInfo(market).EditRateIntent);
}

void OpenRatePage(MarketType market)
{
    OpenRatePage(AndroidUtil::GetPackageName(), market);
}

}  // namespace MarketUtility
}  // namespace Thalor::Advertisement
