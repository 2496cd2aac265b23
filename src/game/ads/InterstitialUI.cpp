/*
 * Builds the two ad services of the game's mediation and answers whether a zone may still show a
 * video.
 */
#include "game/ads/InterstitialUI.h"

#include "ads/custom/CustomInterstitialService.h"
#include "ads/mediation/TapsellPlusInterstitialService.h"

namespace Thalor::Game {

using namespace Advertisement;

namespace {

constexpr int OwnVideoPriority = 1;
constexpr int NetworkPriority = 3;

}  // namespace

Ref<InterstitialUI> InterstitialUI::MyInstance()
{
    return dynamic_cast<InterstitialUI*>(Instance().Get());
}

// Takes the zone's getter, not its name, so that Zones is read only after an instance is known to
// exist. An instance of another class counts as none, since MyInstance casts it to null.
bool InterstitialUI::IsOpen(const std::string& (InterstitialUI::*zone)() const)
{
    InterstitialUI* videos = MyInstance().Get();
    return !videos || videos->IsZoneAvailable((videos->*zone)());
}

InterstitialManager::ServiceList InterstitialUI::CreateServices()
{
    ServiceList services;
    services.push_back(std::make_unique<CustomInterstitialService>(OwnVideoPriority));
    services.push_back(std::make_unique<TapsellPlusInterstitialService>(NetworkPriority, AdOrientation::LandscapeLeft));
    for (const auto& service : services)
        service->CacheEnable = true;
    return services;
}

}  // namespace Thalor::Game
