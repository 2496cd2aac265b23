/*
 * Sends a feed link to the market or the browser, depending on its type. Whatever is not a market
 * type goes through the scheme check in OpenWebAddress.
 */
#include "ads/houseads/Links.h"

#include "ads/houseads/MarketUtility.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "framework/feeds/AppSetting.h"

namespace Thalor::Advertisement::Links {

void Open(LinkType type, std::string_view link)
{
    switch (type) {
    case LinkType::GlobalApp: return MarketUtility::OpenPageGlobal(link);
    case LinkType::App: return MarketUtility::OpenPage(link, Framework::AppSetting::Market);
    case LinkType::Developer:
        return MarketUtility::OpenDeveloperPage(Framework::AppSetting::Instance()->DeveloperName,
                                                Framework::AppSetting::Market);
    default: return OpenWebAddress(link);
    }
}

void OpenWebAddress(std::string_view address)
{
    const std::string lower = Strings::ToLower(address);
    if (lower.starts_with("http://") || lower.starts_with("https://"))
        Device::OpenUrl(address);
    else
        Log::Warning("\"{}\" is not a web address", address);
}

}  // namespace Thalor::Advertisement::Links
