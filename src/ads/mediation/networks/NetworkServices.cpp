/*
 * Translates plug-in events into the load and show results of the interstitial contract, updating
 * the loading and availability flags before each result is reported, so that a listener already
 * sees the new state.
 */
#include "ads/mediation/networks/NetworkServices.h"

#include "ads/mediation/networks/NetworkSettings.h"

namespace Thalor::Advertisement {

void AdadInterstitialService::Plugin_AdLoaded()
{
    m_IsLoading = false;
    m_IsAvailable = true;
    OnLoadSuccess();
}

void AdadInterstitialService::Plugin_AdFailedToLoad()
{
    m_IsLoading = false;
    m_IsAvailable = false;
    OnLoadFailed(InterstitialError::Unkown, "");
}

void AdadInterstitialService::Plugin_AdDisplayed()
{
    m_IsAvailable = false;
    OnShowCompleted(true);
}

void AdmobInterstitialService::Refuse()
{
    // Being [[noreturn]], this lets the bool IsVideoAvailable call it without returning a value.
    throw std::logic_error("The admob network has no adapter in this game");
}

void MagnetInterstitialService::Plugin_LoadFailed()
{
    m_IsLoading = false;
    OnLoadFailed(InterstitialError::Unkown, "");
}

void MagnetInterstitialService::Plugin_Received()
{
    m_IsLoading = false;
    OnLoadSuccess();
}

void EngineAdsInterstitialService::SetZone(std::string_view zoneName)
{
    // Replaces the earlier choice even when the lookup gives no id.
    m_SelectedPlacement = EngineAdsSettings::Instance().GetPlacementId(zoneName);
}

}  // namespace Thalor::Advertisement
