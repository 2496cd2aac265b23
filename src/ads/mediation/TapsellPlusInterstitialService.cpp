/*
 * Loads and shows videos through the platform's network and turns its callbacks into the events of
 * the base class. Load sends a request, whose answer is stored in the active zone; Show hands that
 * ad's response id back to the network. A reward or a close then drops the stored ad, so the next
 * show needs a new load. The network is started once per run, however many services are made.
 */
#include "ads/mediation/TapsellPlusInterstitialService.h"

#include "engine/services/Services.h"
#include "framework/core/collections/ArrayUtil.h"

namespace Thalor::Advertisement {
namespace {

// Seconds of game time.
constexpr float AdLifetime = 1800;
constexpr float CloseAfterReward = 0.5f;  ///< A close this soon after the reward belongs to it.

VideoNetwork& Network()
{
    return *Services::Get().Videos;
}

}  // namespace

void TapsellPlusInterstitialService::ZoneState::SetLoadedAd(std::optional<VideoAd> ad)
{
    // Being given the same ad again must not restart its 1800 seconds.
    if (ad == m_LoadedAd)
        return;
    m_LoadedAd = std::move(ad);
    if (m_LoadedAd)
        m_ExpireTW.Begin(AdLifetime);
    else
        m_ExpireTW.End();
}

bool TapsellPlusInterstitialService::ZoneState::IsAvailable()
{
    // Expiry is noticed only here, when somebody asks; until then LoadedAd still returns the old
    // ad.
    if (m_ExpireTW.IsEnabledAndOver())
        SetLoadedAd(std::nullopt);
    return m_LoadedAd.has_value();
}

TapsellPlusInterstitialService::TapsellPlusInterstitialService(int priority, AdOrientation)
    : InterstitialService(priority)
{
    s_Instance = this;
    for (const AdZone& zone : TapsellSettings::Instance().Zones())
        m_Zones.emplace_back(zone);
    // Taken after the loop, since growing the vector would move the zones and leave this pointer
    // dangling.
    m_ActiveZone = m_Zones.empty() ? nullptr : &m_Zones.front();
}

template <class Answer>
std::function<void(const Answer&)>
TapsellPlusInterstitialService::Handler(void (TapsellPlusInterstitialService::*method)(const Answer&))
{
    // The network may answer after this service is gone, so the handler keeps a Ref and tests it
    // before each call.
    return [self = Ref(*this), method](const Answer& answer) {
        if (self)
            (self.Get()->*method)(answer);
    };
}

void TapsellPlusInterstitialService::Initialize()
{
    // Runs even when the network is already started, because IsInitialized is kept per service and
    // decides ties between equal priorities.
    InterstitialService::Initialize();
    if (TapsellSettings::IsInitialized)
        return;
    Network().Start(
        TapsellSettings::Instance().AppKey(),
        [](const std::string& network) { Log::Info("{} Initialized Successfully.", network); },
        [](const std::string& error) { Log::Info("{}", error); });
    Network().SetConsent(true);
    TapsellSettings::IsInitialized = true;
}

int TapsellPlusInterstitialService::IndexOfZone(std::string_view zoneName) const
{
    if (zoneName.empty())
        return 0;
    return Framework::ArrayUtil::FindIndex(m_Zones, [&](const ZoneState& zone) { return zone.Name == zoneName; });
}

void TapsellPlusInterstitialService::SetZone(std::string_view zoneName)
{
    // An unknown name gives -1, which is raised to 0 before the cast; as a size_t it would index
    // far outside the vector.
    if (!m_Zones.empty())
        m_ActiveZone = &m_Zones[size_t(std::max(IndexOfZone(zoneName), 0))];
}

void TapsellPlusInterstitialService::Load()
{
    if (!m_ActiveZone)
        return OnLoadFailed(InterstitialError::InvalidZone, "invalid zone");
    if (m_ActiveZone->IsAvailable())
        return OnLoadSuccess();
    // The exchange sets the flag and returns its old value, so a second Load during a request
    // sends nothing and shares the first one's answer. Both handlers clear the flag.
    if (!std::exchange(m_IsLoading, true))
        Network().Request(m_ActiveZone->Id, Handler(&TapsellPlusInterstitialService::Network_Loaded),
                          Handler(&TapsellPlusInterstitialService::Network_RequestFailed));
}

void TapsellPlusInterstitialService::Show()
{
    if (!IsVideoAvailable())
        return OnShowFailed(InterstitialError::NoAdAvailable, "Ad not available");
    // IsVideoAvailable has just proved that the zone and its ad exist. The id is copied because a
    // handler may drop the ad.
    const std::string responseId = m_ActiveZone->LoadedAd()->ResponseId;
    Network().Show(responseId, {.Opened = [](const VideoAd&) {},
                                .Rewarded = Handler(&TapsellPlusInterstitialService::Network_Rewarded),
                                .Closed = Handler(&TapsellPlusInterstitialService::Network_Closed),
                                .Error = Handler(&TapsellPlusInterstitialService::Network_ShowFailed)});
}

void TapsellPlusInterstitialService::Network_Loaded(const VideoAd& ad)
{
    // It goes to the zone that is active now, which is the one that the mediation is about to show in.
    m_IsLoading = false;
    m_ActiveZone->SetLoadedAd(ad);
    // Raised last, so a listener that calls Load or Show from inside finds the flag cleared and
    // the ad stored.
    OnLoadSuccess();
}

void TapsellPlusInterstitialService::Network_RequestFailed(const std::string& message)
{
    m_IsLoading = false;
    Log::Info("{}", message);
    m_ActiveZone->SetLoadedAd(std::nullopt);
}

void TapsellPlusInterstitialService::Network_Rewarded(const VideoAd& ad)
{
    m_RewardTW.Begin(CloseAfterReward);
    // Matched by the ad's own zone id, as another zone may have become active meanwhile. The ad
    // goes before the event, so listeners cannot find it still available.
    for (ZoneState& zone : m_Zones)
        if (zone.Id == ad.ZoneId)
            zone.SetLoadedAd(std::nullopt);
    OnShowCompleted(true);
}

void TapsellPlusInterstitialService::Network_Closed(const VideoAd&)
{
    m_ActiveZone->SetLoadedAd(std::nullopt);
    // Read before the watch is ended below. With a reward at 10.0 s, a close at 10.3 s is ignored,
    // while one at 10.6 s is reported as uncompleted.
    const bool followsReward = m_RewardTW.IsEnabledButNotOver();
    // A reward excuses one close. Game time may stand still until the next video, whose close must count.
    m_RewardTW.End();
    if (!followsReward)
        OnShowUncompleted();
}

void TapsellPlusInterstitialService::Network_ShowFailed(const std::string& message)
{
    OnShowFailed(InterstitialError::Unkown, message);
}

}  // namespace Thalor::Advertisement
