#pragma once

#include "online/analytics/TrackingValues.h"

#include <map>
#include <vector>

namespace Thalor::Piwik {

/// Builds request addresses of the Piwik tracking API, with every value percent-encoded. Page and event variables and
/// extra parameters go into the next request only; everything else stays. A call that lacks a required argument throws
/// ArgumentException and changes nothing.
class PiwikUrlGenerator {
public:
    static constexpr int Version = 1;
    static constexpr size_t LengthVisitorId = 16;
    static constexpr std::string_view DefaultCharsetParameterValues = "utf-8";
    // The page variables of a product view
    static constexpr int CvarIndexEcommerceItemPrice = 2;
    static constexpr int CvarIndexEcommerceItemSku = 3;
    static constexpr int CvarIndexEcommerceItemName = 4;
    static constexpr int CvarIndexEcommerceItemCategory = 5;

    PiwikUrlGenerator(int idSite, std::string_view apiUrl);

    /// The address of the tracking script, from that of the script or of its folder.
    static std::string FixPiwikBaseUrl(std::string_view url);
    const std::string& PiwikBaseUrl() const { return m_PiwikBaseUrl; }
    int IdSite() const { return m_IdSite; }

    // The visitor
    void SetNewVisitorId();
    /// Sixteen hexadecimal digits.
    void SetVisitorId(std::string_view visitorId);
    const std::string& GetVisitorId() const
    {
        return m_ForcedVisitorId.empty() ? m_RandomVisitorId : m_ForcedVisitorId;
    }
    static std::string GetUserIdHashed(std::string_view id);

    // The visit
    void SetPageCharset(std::string_view charset) { m_PageCharset = charset; }
    void SetGenerationTime(int timeMs) { m_GenerationTime = timeMs; }
    void SetAttributionInfo(std::optional<AttributionInfo> info) { m_AttributionInfo = std::move(info); }
    void SetCountry(std::string_view country) { m_Country = country; }
    void SetRegion(std::string_view region) { m_Region = region; }
    void SetCity(std::string_view city) { m_City = city; }
    void SetLatitude(float latitude) { m_Latitude = latitude; }
    void SetLongitude(float longitude) { m_Longitude = longitude; }
    void SetLocalTime(ZonedTime localTime) { m_LocalTime = localTime; }
    void SetResolution(int width, int height);
    /// The time that an order is recorded at.
    void SetForceVisitDateTime(ZonedTime dateTime) { m_ForcedDatetime = dateTime; }
    /// Goes into the address as it is.
    void SetDebugStringAppend(std::string_view text) { m_DebugAppendUrl = std::string("&").append(text); }

    // Custom variables and parameters
    void SetCustomVariable(int id, std::string_view name, std::string_view value, Scopes scope = Scopes::Visit);
    void ClearCustomVariables();
    void SetCustomTrackingParameter(std::string_view name, std::string_view value);
    void SetCustomDimension(int id, std::string_view value);
    std::string GetCustomTrackingParameter(std::string_view name) const;
    void ClearCustomTrackingParameters() { m_CustomParameters.clear(); }

    // Requests
    std::string GetUrlTrackPageView(std::string_view documentTitle = {});
    std::string GetUrlTrackEvent(std::string_view category, std::string_view action, std::string_view name = {},
                                 std::string_view value = {});
    std::string GetUrlTrackAction(std::string_view actionUrl, ActionType actionType);
    std::string GetUrlTrackGoal(int idGoal, double revenue = 0);
    std::string GetUrlTrackSiteSearch(std::string_view keyword, std::string_view category = {},
                                      std::optional<int> countResults = {});
    std::string GetUrlTrackContentImpression(std::string_view contentName, std::string_view contentPiece = {},
                                             std::string_view contentTarget = {});
    std::string GetUrlTrackContentInteraction(std::string_view interaction, std::string_view contentName,
                                              std::string_view contentPiece = {}, std::string_view contentTarget = {});

    // Ecommerce. Items go into the next order or cart update.
    void AddEcommerceItem(std::string_view sku, std::string_view name = {}, std::vector<std::string> categories = {},
                          double price = 0, uint64_t quantity = 1);
    void SetEcommerceView(std::string_view sku, std::string_view name = {},
                          const std::optional<std::vector<std::string>>& categories = {}, double price = 0);
    std::string GetUrlTrackEcommerceOrder(std::string_view orderId, double grandTotal, double subTotal = 0,
                                          double tax = 0, double shipping = 0, double discount = 0);
    std::string DoTrackEcommerceOrder(std::string_view orderId, double grandTotal, double subTotal = 0, double tax = 0,
                                      double shipping = 0, double discount = 0);
    std::string DoTrackEcommerceCartUpdate(double grandTotal);

protected:
    static std::string DomainFixup(std::string_view domain);
    static std::string GetCurrentScheme() { return "http"; }
    static std::string GetCurrentHost() { return "unknown"; }

    std::string m_PiwikBaseUrl;
    int m_IdSite;

private:
    class Query;
    struct EcommerceItem {
        std::string Sku;
        std::string Name;
        std::vector<std::string> Categories;
        std::string Price;
        uint64_t Quantity;
    };
    using CustomVars = std::map<int, CustomVar>;

    Query GetRequest();
    void AddDevice(Query& query) const;
    void AddOrigin(Query& query) const;
    Query GetUrlTrackEcommerce(double grandTotal, double subTotal, double tax, double shipping, double discount);

    int64_t m_CreateTs;
    int64_t m_VisitCount = 0;
    std::string m_RandomVisitorId;
    std::string m_ForcedVisitorId;
    std::optional<ZonedTime> m_LocalTime;
    std::optional<ZonedTime> m_ForcedDatetime;
    std::optional<ZonedTime> m_EcommerceLastOrderTimestamp;
    int m_Width = 0;
    int m_Height = 0;
    std::optional<int> m_GenerationTime;
    std::string m_PageCharset{DefaultCharsetParameterValues};
    std::optional<AttributionInfo> m_AttributionInfo;
    std::string m_Country, m_Region, m_City;
    std::optional<float> m_Latitude, m_Longitude;
    CustomVars m_VisitorCustomVar, m_PageCustomVar, m_EventCustomVar;
    std::vector<CustomVar> m_CustomParameters;  ///< In the order in which they were first set.
    std::vector<EcommerceItem> m_EcommerceItems;
    std::string m_DebugAppendUrl;
};

}  // namespace Thalor::Piwik
