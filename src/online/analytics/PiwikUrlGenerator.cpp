#include "online/analytics/PiwikUrlGenerator.h"

#include "engine/core/Crypto.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"

#include <nlohmann/json.hpp>

namespace Thalor::Piwik {
namespace {

using Json = nlohmann::json;

void Require(bool holds, const std::string& message, const char* parameter)
{
    if (!holds)
        throw ArgumentException(message, parameter);
}

bool IsBlank(std::string_view text)
{
    return Strings::Trim(text).empty();
}

void RequireContentName(std::string_view contentName)
{
    Require(!IsBlank(contentName), "You must specify a content name", "contentName");
}

std::string ToText(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// At most two decimals. Half a cent rounds away from zero as the number is written, not as it is stored: 1.005
/// is 1.01.
std::string FormatMonetaryValue(double value)
{
    const double cents = std::round(Strings::Parse<double>(Strings::ToString(value * 100)).value_or(0));
    return Strings::ToString(cents / 100);
}

std::string FormatGeoLocationValue(float value)
{
    return fmt::format("{}", value);
}

/// Six digits that get a request past caches. They do not come from the game's generator, which is the main thread's.
std::string CacheBuster()
{
    constexpr uint32_t Limit = 1'000'000;
    uint32_t number = 0;
    for (const uint8_t byte : Crypto::RandomBytes(sizeof(number)))
        number = number << 8 | byte;
    return fmt::format("{:06}", number % Limit);
}

/// Puts the item in the place of the one with the same key, or else at the end.
template <class T>
void Store(std::vector<T>& items, std::string T::*key, T item)
{
    const auto found = std::ranges::find(items, item.*key, key);
    if (found != items.end())
        *found = std::move(item);
    else
        items.push_back(std::move(item));
}

}  // namespace

/// An address that grows by one encoded parameter at a time.
class PiwikUrlGenerator::Query {
public:
    std::string Url;

    Query& Add(std::string_view name, std::string_view value)
    {
        Url += fmt::format("&{}={}", HttpRequest::Escape(name), HttpRequest::Escape(value));
        return *this;
    }
    Query& Add(std::string_view name, int64_t value) { return Add(name, std::to_string(value)); }
    Query& AddIfGiven(std::string_view name, std::optional<int> value) { return value ? Add(name, *value) : *this; }
    Query& AddUnlessEmpty(std::string_view name, std::string_view value)
    {
        return value.empty() ? *this : Add(name, value);
    }
    Query& AddUnlessBlank(std::string_view name, std::string_view value)
    {
        return IsBlank(value) ? *this : Add(name, value);
    }
    Query& AddMoney(std::string_view name, double value)
    {
        return value == 0 ? *this : Add(name, FormatMonetaryValue(value));
    }
    Query& AddTime(std::string_view name, std::optional<ZonedTime> time)
    {
        return time ? Add(name, DateTimeUtils::ConvertToUnixTime(*time)) : *this;
    }
    Query& AddVariables(std::string_view name, const CustomVars& variables)
    {
        Json slots;
        for (const auto& [slot, variable] : variables)
            slots[std::to_string(slot)] = Json::array({variable.Name, variable.Value});
        return variables.empty() ? *this : Add(name, ToText(slots));
    }
    Query& AddContent(std::string_view name, std::string_view piece, std::string_view target)
    {
        return Add("c_n", name).AddUnlessBlank("c_p", piece).AddUnlessBlank("c_t", target);
    }
};

PiwikUrlGenerator::PiwikUrlGenerator(int idSite, std::string_view apiUrl)
    : m_PiwikBaseUrl(FixPiwikBaseUrl(apiUrl)), m_IdSite(idSite),
      m_CreateTs((Calendar::UtcNow() - DateTimeUtils::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond)
{
    Require(!apiUrl.empty(), "Piwik api url must not be emty or null.", "apiUrl");
    SetNewVisitorId();
}

std::string PiwikUrlGenerator::FixPiwikBaseUrl(std::string_view url)
{
    if (url.find("/piwik.php") != url.npos || url.find("/proxy-piwik.php") != url.npos)
        return std::string(url);
    return std::string(url.substr(0, url.find_last_not_of("/ \\") + 1)) + "/piwik.php";
}

std::string PiwikUrlGenerator::DomainFixup(std::string_view domain)
{
    if (domain.ends_with('.'))
        domain.remove_suffix(1);
    if (domain.starts_with("*."))
        domain.remove_prefix(1);
    return std::string(domain);
}

// The visitor and the visit

void PiwikUrlGenerator::SetNewVisitorId()
{
    constexpr size_t GuidSize = 16;
    m_RandomVisitorId = CryptoExtensions::ToSha1(Crypto::RandomBytes(GuidSize)).substr(0, LengthVisitorId);
    m_ForcedVisitorId.clear();
}

void PiwikUrlGenerator::SetVisitorId(std::string_view visitorId)
{
    constexpr std::string_view Digits = "01234567890abcdefABCDEF";
    Require(visitorId.size() == LengthVisitorId && visitorId.find_first_not_of(Digits) == visitorId.npos,
            fmt::format("setVisitorId() expects a {} characters hexadecimal string (containing only the following: {})",
                        LengthVisitorId, Digits),
            "visitorId");
    m_ForcedVisitorId = visitorId;
}

std::string PiwikUrlGenerator::GetUserIdHashed(std::string_view id)
{
    return CryptoExtensions::ToSha1(id).substr(0, LengthVisitorId);
}

void PiwikUrlGenerator::SetResolution(int width, int height)
{
    m_Width = width;
    m_Height = height;
}

// Custom variables and parameters

void PiwikUrlGenerator::SetCustomVariable(int id, std::string_view name, std::string_view value, Scopes scope)
{
    const std::array byScope{&m_VisitorCustomVar, &m_PageCustomVar, &m_EventCustomVar};
    Require(size_t(scope) < byScope.size(), "Invalid 'scope' parameter value", "scope");
    (*byScope[size_t(scope)])[id] = {std::string(name), std::string(value)};
}

void PiwikUrlGenerator::ClearCustomVariables()
{
    m_VisitorCustomVar.clear();
    m_PageCustomVar.clear();
    m_EventCustomVar.clear();
}

void PiwikUrlGenerator::SetCustomTrackingParameter(std::string_view name, std::string_view value)
{
    Store(m_CustomParameters, &CustomVar::Name, {std::string(name), std::string(value)});
}

void PiwikUrlGenerator::SetCustomDimension(int id, std::string_view value)
{
    SetCustomTrackingParameter(fmt::format("dimension{}", id), value);
}

std::string PiwikUrlGenerator::GetCustomTrackingParameter(std::string_view name) const
{
    const auto found = std::ranges::find(m_CustomParameters, name, &CustomVar::Name);
    return found != m_CustomParameters.end() ? found->Value : std::string();
}

// Requests

/// What every request begins with.
PiwikUrlGenerator::Query PiwikUrlGenerator::GetRequest()
{
    Query query{fmt::format("{}?idsite={}", m_PiwikBaseUrl, m_IdSite)};
    query.Add("rec", 1).Add("apiv", Version).Add("r", CacheBuster());
    query.Add("_idts", m_CreateTs).Add("_idvc", m_VisitCount).Add("_viewts", "");
    AddDevice(query);
    query.AddTime("_ects", m_EcommerceLastOrderTimestamp);
    query.AddVariables("_cvar", m_VisitorCustomVar);
    query.AddVariables("cvar", std::exchange(m_PageCustomVar, {}));
    query.AddVariables("e_cvar", std::exchange(m_EventCustomVar, {}));
    query.AddIfGiven("gt_ms", m_GenerationTime);
    query.Add(m_ForcedVisitorId.empty() ? "_id" : "cid", GetVisitorId());
    if (m_PageCharset != DefaultCharsetParameterValues)
        query.AddUnlessEmpty("cs", m_PageCharset);
    AddOrigin(query);
    for (const CustomVar& parameter : std::exchange(m_CustomParameters, {}))
        query.Add(parameter.Name, parameter.Value);
    query.Url += m_DebugAppendUrl;
    return query;
}

void PiwikUrlGenerator::AddDevice(Query& query) const
{
    if (m_LocalTime) {
        const CalendarTime time = m_LocalTime->Local;
        query.Add("h", time.Hour()).Add("m", time.Minute()).Add("s", time.Second());
    }
    if (m_Width != 0 && m_Height != 0)
        query.Add("res", fmt::format("{}x{}", m_Width, m_Height));
}

void PiwikUrlGenerator::AddOrigin(Query& query) const
{
    if (const auto& info = m_AttributionInfo) {
        query.AddUnlessEmpty("_rcn", info->CampaignName).AddUnlessEmpty("_rck", info->CampaignKeyword);
        query.AddTime("_refts", info->ReferrerTimestamp).AddUnlessEmpty("_ref", info->ReferrerUrl);
    }
    query.AddUnlessEmpty("country", m_Country).AddUnlessEmpty("region", m_Region).AddUnlessEmpty("city", m_City);
    if (m_Latitude)
        query.Add("lat", FormatGeoLocationValue(*m_Latitude));
    if (m_Longitude)
        query.Add("long", FormatGeoLocationValue(*m_Longitude));
}

std::string PiwikUrlGenerator::GetUrlTrackPageView(std::string_view documentTitle)
{
    return GetRequest().AddUnlessEmpty("action_name", documentTitle).Url;
}

std::string PiwikUrlGenerator::GetUrlTrackEvent(std::string_view category, std::string_view action,
                                                std::string_view name, std::string_view value)
{
    Require(!category.empty(), "You must specify an Event Category name (Music, Videos, Games...).", "category");
    Require(!action.empty(), "You must specify an Event action (click, view, add...).", "action");
    Query query = GetRequest();
    return query.Add("e_c", category).Add("e_a", action).AddUnlessEmpty("e_n", name).AddUnlessEmpty("e_v", value).Url;
}

std::string PiwikUrlGenerator::GetUrlTrackAction(std::string_view actionUrl, ActionType actionType)
{
    return GetRequest().Add(actionType == ActionType::Download ? "download" : "link", actionUrl).Url;
}

std::string PiwikUrlGenerator::GetUrlTrackGoal(int idGoal, double revenue)
{
    return GetRequest().Add("idgoal", idGoal).AddMoney("revenue", revenue).Url;
}

std::string PiwikUrlGenerator::GetUrlTrackSiteSearch(std::string_view keyword, std::string_view category,
                                                     std::optional<int> countResults)
{
    Query query = GetRequest();
    query.Add("search", keyword).AddUnlessBlank("search_cat", category).AddIfGiven("search_count", countResults);
    return query.Url;
}

std::string PiwikUrlGenerator::GetUrlTrackContentImpression(std::string_view contentName, std::string_view contentPiece,
                                                            std::string_view contentTarget)
{
    RequireContentName(contentName);
    return GetRequest().AddContent(contentName, contentPiece, contentTarget).Url;
}

std::string PiwikUrlGenerator::GetUrlTrackContentInteraction(std::string_view interaction, std::string_view contentName,
                                                             std::string_view contentPiece,
                                                             std::string_view contentTarget)
{
    Require(!IsBlank(interaction), "You must specify a name for the interaction", "interaction");
    RequireContentName(contentName);
    return GetRequest().Add("c_i", interaction).AddContent(contentName, contentPiece, contentTarget).Url;
}

// Ecommerce

void PiwikUrlGenerator::AddEcommerceItem(std::string_view sku, std::string_view name,
                                         std::vector<std::string> categories, double price, uint64_t quantity)
{
    Require(!sku.empty(), "You must specify a SKU for the Ecommerce item", "sku");
    Store(m_EcommerceItems, &EcommerceItem::Sku,
          {std::string(sku), std::string(name), std::move(categories), FormatMonetaryValue(price), quantity});
}

void PiwikUrlGenerator::SetEcommerceView(std::string_view sku, std::string_view name,
                                         const std::optional<std::vector<std::string>>& categories, double price)
{
    SetCustomVariable(CvarIndexEcommerceItemCategory, "_pkc", categories ? ToText(*categories) : "", Scopes::Page);
    if (price != 0)
        SetCustomVariable(CvarIndexEcommerceItemPrice, "_pkp", FormatMonetaryValue(price), Scopes::Page);
    if (!sku.empty())
        SetCustomVariable(CvarIndexEcommerceItemSku, "_pks", sku, Scopes::Page);
    if (!sku.empty() || !name.empty())
        SetCustomVariable(CvarIndexEcommerceItemName, "_pkn", name, Scopes::Page);
}

PiwikUrlGenerator::Query PiwikUrlGenerator::GetUrlTrackEcommerce(double grandTotal, double subTotal, double tax,
                                                                 double shipping, double discount)
{
    Query query = GetRequest();
    query.Add("idgoal", "0").Add("revenue", FormatMonetaryValue(grandTotal));
    query.AddMoney("ec_st", subTotal).AddMoney("ec_tx", tax).AddMoney("ec_sh", shipping).AddMoney("ec_dt", discount);

    Json items;
    for (const EcommerceItem& item : std::exchange(m_EcommerceItems, {}))
        items.push_back(Json::array({item.Sku, item.Name, item.Categories, item.Price, item.Quantity}));
    if (!items.empty())
        query.Add("ec_items", ToText(items));
    return query;
}

std::string PiwikUrlGenerator::GetUrlTrackEcommerceOrder(std::string_view orderId, double grandTotal, double subTotal,
                                                         double tax, double shipping, double discount)
{
    Require(!orderId.empty(), "You must specifiy an orderId for the Ecommerce order", "orderId");
    Query query = GetUrlTrackEcommerce(grandTotal, subTotal, tax, shipping, discount);
    m_EcommerceLastOrderTimestamp = m_ForcedDatetime.value_or(ZonedTime::Now());
    return query.Add("ec_id", orderId).Url;
}

std::string PiwikUrlGenerator::DoTrackEcommerceOrder(std::string_view orderId, double grandTotal, double subTotal,
                                                     double tax, double shipping, double discount)
{
    return GetUrlTrackEcommerceOrder(orderId, grandTotal, subTotal, tax, shipping, discount);
}

std::string PiwikUrlGenerator::DoTrackEcommerceCartUpdate(double grandTotal)
{
    return GetUrlTrackEcommerce(grandTotal, 0, 0, 0, 0).Url;
}

}  // namespace Thalor::Piwik
