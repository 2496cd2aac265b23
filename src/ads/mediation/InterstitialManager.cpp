/*
 * Shows interstitial ads through interchangeable services and moves on to another one when a load
 * fails. Show checks the active zone, then shows a video that is ready or loads one; the services'
 * events bring control back to the handlers, which show the ad, try another service or report the
 * result. IsShowing marks a request that is under way, and the current service and zone are kept
 * as indexes into their lists. OnCreate prepares the zones, which Start needs when it sets up the
 * services. Priorities and zones are stored in Prefs, and a feed can change them.
 */
#include "ads/mediation/InterstitialManager.h"

#include "ads/mediation/InterstitialRecords.h"
#include "ads/mediation/ServiceChoice.h"
#include "engine/core/Calendar.h"
#include "engine/net/Http.h"
#include "engine/storage/Prefs.h"
#include "framework/core/RootInstance.h"
#include "framework/core/Utility.h"
#include "framework/feeds/AppSetting.h"
#include "framework/io/SaveUtil.h"

namespace Thalor::Advertisement {
namespace {

namespace SaveUtil = Framework::IO::SaveUtil;

// Seconds of game time.
constexpr float FirstFeedDelay = 1;
// Spaces out the background checks, so that a service without an ad is not asked in each frame.
constexpr float CacheInterval = 10;
constexpr float SecondHideDelay = 1;

void SwitchOn(const Ref<SceneObject>& overlay)
{
    if (overlay)
        overlay->SetActive(true);
}

bool IsOn(const Ref<SceneObject>& overlay)
{
    return overlay && overlay->IsActive();
}

std::string DayText(CalendarTime day)
{
    return fmt::format("{:04}-{:02}-{:02}", day.Year(), day.Month(), day.Day());
}

std::optional<CalendarTime> ParseDay(std::string_view text)
{
    // A part that is no number counts as 0 and is left to the validity check. A text with two
    // parts or four is no day at all.
    std::vector<int> parts;
    for (const std::string& part : Strings::Split(text, '-'))
        parts.push_back(Strings::Parse<int32_t>(part).value_or(0));
    if (parts.size() != 3 || !CalendarTime::IsValid(parts[0], parts[1], parts[2]))
        return std::nullopt;
    return CalendarTime(parts[0], parts[1], parts[2]);
}

}  // namespace

// Life cycle

void InterstitialManager::OnCreate()
{
    // A second manager switches itself off here, before it touches the zones or the stored counts.
    if (!Framework::ClaimRootInstance(s_Instance, *this))
        return SetEnabled(false);
    if (Url.empty())
        Url = Framework::AppSetting::GameDataUrl("/gamedata/interstitial.xml");
    HideOverlays();
    // Has to come before ResetCountsOnNewDay, which clears and saves the counts of the zones
    // loaded here.
    LoadZones();
    ResetCountsOnNewDay();
}

void InterstitialManager::Start()
{
    m_Services = CreateServices();
    ClearFailures();
    // The stored priorities have to be in place before the search below, which passes over
    // services with a negative one.
    Log::Guard([this] { LoadServices(); });

    const auto usable = std::ranges::find_if(m_Services, [](const auto& service) { return service->Priority >= 0; });
    m_ServiceIndex = usable != m_Services.end() ? size_t(usable - m_Services.begin()) : 0;
    // The handlers are attached before SelectNextFreeService initializes a service, since it may
    // answer from inside that call.
    for (const auto& service : m_Services) {
        service->LoadFailed.Add(this, &InterstitialManager::Service_LoadFailed);
        service->LoadSuccess.Add(this, &InterstitialManager::Service_LoadSuccess);
        service->ShowCompleted.Add(this, &InterstitialManager::Service_ShowSuccess);
        service->ShowUncompleted.Add(this, &InterstitialManager::Service_ShowUncompleted);
        service->ShowFailed.Add(this, &InterstitialManager::Service_ShowFailed);
    }

    if (!m_Zones.empty())
        SetActiveZone(m_Zones.front().Name);
    SelectNextFreeService();
    m_RetryTW.Begin(FirstFeedDelay);
}

void InterstitialManager::Update()
{
    WatchLoadTime();
    FetchIfDue();
    LoadInBackground();
}

void InterstitialManager::OnDestroy()
{
    // A duplicate that is destroyed must not clear the pointer to the manager in use.
    if (s_Instance == this)
        s_Instance = nullptr;
}

// Zones

void InterstitialManager::LoadZones()
{
    if (Prefs::Has(ZONESKEY)) {
        // The records are read into a local and moved as the last step, so a load that throws
        // leaves m_Zones as it was.
        Log::Guard([this] {
            AdZoneCollection stored;
            SaveUtil::LoadXmlFromPrefs(stored, ZONESKEY);
            m_Zones = std::move(stored.Zones);
        });
    }
    // A stored zone wins over the configured one of the same name, which preserves its count and
    // what a feed changed. Configured zones with a new name are added.
    for (const AdZone& zone : Zones)
        if (!FindZone(zone.Name))
            m_Zones.push_back(zone);
}

void InterstitialManager::SaveZones() const
{
    AdZoneCollection stored;
    stored.Zones = m_Zones;
    SaveUtil::SaveXmlToPrefs(stored, ZONESKEY);
}

void InterstitialManager::ResetCountsOnNewDay()
{
    const CalendarTime today = Calendar::LocalNow().Date();
    const std::optional<CalendarTime> lastDay = ParseDay(Prefs::GetString(LASTDAYKEY));
    // A stored day that is today or later keeps the counts, so setting the clock back does not
    // renew the daily allowance.
    if (lastDay && *lastDay >= today)
        return;

    Prefs::SetString(LASTDAYKEY, DayText(today));
    // Without a readable earlier day there is nothing to compare with, so today is noted and the
    // counts stay.
    if (lastDay) {
        for (AdZone& zone : m_Zones)
            zone.DailyUseCount = 0;
        SaveZones();
    }
    Prefs::Flush();
}

InterstitialManager::AdZone* InterstitialManager::FindZone(std::string_view name)
{
    const auto found = std::ranges::find(m_Zones, name, &AdZone::Name);
    return found != m_Zones.end() ? &*found : nullptr;
}

bool InterstitialManager::IsZoneAvailable(std::string_view zoneName)
{
    const AdZone* zone = FindZone(zoneName);
    return zone && zone->IsAvailable();
}

void InterstitialManager::SetActiveZone(std::string_view zoneName)
{
    if (m_Zones.empty())
        return;
    const AdZone* zone = FindZone(zoneName);
    // The distance from the start of the list is the zone's index. An unknown name falls back to
    // the first zone.
    m_ActiveZone = zone ? size_t(zone - m_Zones.data()) : 0;
    for (const auto& service : m_Services)
        service->SetZone(m_Zones[*m_ActiveZone].Name);
}

int InterstitialManager::RewardCount() const
{
    return Prefs::GetInt(REWARDCOUNTKEY);
}

void InterstitialManager::SetRewardCount(int count)
{
    Prefs::SetInt(REWARDCOUNTKEY, count);
}

// Services

void InterstitialManager::LoadServices()
{
    if (!Prefs::Has(SERVICEKEY))
        return;
    ServiceCollection stored;
    SaveUtil::LoadXmlFromPrefs(stored, SERVICEKEY);
    m_UsePriorityAsChance = stored.UsePriorityAsChance;
    // A stored name that matches no service is ignored, and a service without a record keeps its
    // own values.
    for (const ServiceCollection::ServiceInfo& info : *stored.Services)
        SetServicePriority(*info.Name, info.Priority, info.CacheEnable);
}

void InterstitialManager::SaveServices() const
{
    ServiceCollection stored;
    stored.UsePriorityAsChance = m_UsePriorityAsChance;
    for (const auto& service : m_Services) {
        ServiceCollection::ServiceInfo& info = stored.Services.Edit().emplace_back();
        info.Name = std::string(service->Name());
        info.Priority = service->Priority;
        info.CacheEnable = service->CacheEnable;
    }
    SaveUtil::SaveXmlToPrefs(stored, SERVICEKEY);
}

InterstitialService* InterstitialManager::Service() const
{
    return m_Services.empty() ? nullptr : m_Services[m_ServiceIndex].get();
}

InterstitialService* InterstitialManager::FindService(std::string_view name) const
{
    const auto found = std::ranges::find(m_Services, name, &InterstitialService::Name);
    return found != m_Services.end() ? found->get() : nullptr;
}

int InterstitialManager::IndexOfService(const InterstitialService* service) const
{
    return Framework::Utility::IndexOf(m_Services, service);
}

void InterstitialManager::SetActiveService(std::string_view serviceName)
{
    if (InterstitialService* service = FindService(serviceName))
        MakeCurrent(*service);
}

void InterstitialManager::SetServicePriority(std::string_view serviceName, float priority, bool cacheEnable)
{
    // The current service stays current; a new priority counts from the next selection on.
    if (InterstitialService* service = FindService(serviceName)) {
        service->Priority = priority;
        service->CacheEnable = cacheEnable;
    }
}

void InterstitialManager::SelectNextFreeService()
{
    // If nothing can be chosen, the current service stays, and MakeCurrent still initializes it if
    // that has not happened yet.
    InterstitialService* chosen = ServiceChoice(m_Services, m_UsePriorityAsChance).Choose();
    if (InterstitialService* next = chosen ? chosen : Service())
        MakeCurrent(*next);
}

void InterstitialManager::MakeCurrent(InterstitialService& service)
{
    // The service has to be one of m_Services, as its index is what is kept. Services are
    // initialized when they become current, not all at the start.
    m_ServiceIndex = size_t(IndexOfService(&service));
    if (!service.IsInitialized())
        Log::Guard([&] { service.Initialize(); });
}

void InterstitialManager::ClearFailures()
{
    for (const auto& service : m_Services)
        service->Failed = false;
}

// Loading and showing. A service may answer inside any call, so each call to one is the last thing its caller does.

bool InterstitialManager::IsVideoAvailable() const
{
    return Service() && Service()->IsVideoAvailable();
}

void InterstitialManager::Show(const Object* owner, Result result)
{
    // Holds a handle instead of the owner, so that an owner destroyed during the ad is not called
    // back.
    Show([alive = owner->GetHandle(), result = std::move(result)](bool completed, bool rewarded) {
        if (alive.IsAlive())
            result(completed, rewarded);
    });
}

void InterstitialManager::Show(Result result)
{
    // A second request while one is under way is dropped, and its result is not called.
    if (IsShowing)
        return;
    if (!m_ActiveZone || !m_Zones[*m_ActiveZone].IsAvailable())
        return SwitchOn(ZoneNotAvailable);

    // Both members are set before a service is asked, since its answer may come within the call
    // and the handlers rely on them. If there is no service, the request stays open until Cancel
    // reports it.
    IsShowing = true;
    m_Result = std::move(result);
    HideOverlays();
    if (!Service())
        SwitchOn(NotAvailable);
    else if (IsVideoAvailable())
        AskToShow(*Service());
    else
        LoadForShow();
}

void InterstitialManager::Cancel()
{
    // IsShowing is still set during the report, so a Show from inside the result is turned away.
    if (IsShowing)
        Report(false, false);
    IsShowing = false;
    HideOverlays();
}

void InterstitialManager::WatchLoadTime()
{
    // Running out of time is treated as a failed load, so another service can get its turn.
    // LoadForShow starts the time anew for each attempt; background loads do not start it.
    if (m_LoadTW.IsEnabledAndOver())
        Service_LoadFailed(*Service(), InterstitialError::Unkown, "Load TimeOut");
}

void InterstitialManager::LoadInBackground()
{
    if (!m_CacheTW.IsOver() || !Service() || !Service()->CacheEnable)
        return;
    // The wait starts anew even if nothing needs loading now. After a load that fails at second
    // 20, the service chosen next is asked at about second 30.
    m_CacheTW.Begin(CacheInterval);
    if (!IsShowing && !IsVideoAvailable())
        AskToLoad(*Service());
}

void InterstitialManager::LoadForShow()
{
    SwitchOn(Loading);
    m_LoadTW.Begin(MAXLOADTIME);
    AskToLoad(*Service());
}

void InterstitialManager::AskToLoad(InterstitialService& service)
{
    // A service that throws takes the same path as one that reports a failure.
    try {
        service.Load();
    } catch (...) {
        Log::CurrentException();
        Service_LoadFailed(service, InterstitialError::Unkown, "Failed to load");
    }
}

void InterstitialManager::AskToShow(InterstitialService& service)
{
    // The overlay goes on before the call, because an answer from inside it hides the overlays
    // again.
    SwitchOn(Showing);
    try {
        service.Show();
    } catch (...) {
        Log::CurrentException();
        Service_ShowFailed(service, InterstitialError::Unkown, "Failed to show");
    }
}

void InterstitialManager::Report(bool completed, bool rewarded)
{
    // The result is taken out of m_Result before it runs. It is therefore called at most once, and
    // a result that a new Show stores meanwhile is not lost.
    if (const Result result = std::exchange(m_Result, {}))
        Log::Guard([&] { result(completed, rewarded); });
}

void InterstitialManager::Service_LoadFailed(InterstitialService& service, InterstitialError error, std::string_view)
{
    m_LoadTW.End();
    HideOverlays();
    // In the background, a download still in progress is no failure, and the service stays
    // current. While a request is waiting it counts as one, so that another service is tried.
    if (error == InterstitialError::DownloadInProgress && !IsShowing)
        return;

    SetAsFailed(service);
    // Asked before ClearFailures wipes the answer. With two services, a failure of the first leads
    // to a load from the second; if that fails too, the flags are cleared for later attempts,
    // NotAvailable appears and the request stays open until Cancel.
    const bool haveAllFailed = !ServiceChoice(m_Services, m_UsePriorityAsChance).IsAnyLeft();
    if (haveAllFailed)
        ClearFailures();
    SelectNextFreeService();

    if (IsShowing && haveAllFailed)
        SwitchOn(NotAvailable);
    else if (IsShowing)
        LoadForShow();
}

void InterstitialManager::Service_LoadSuccess(InterstitialService& service)
{
    m_LoadTW.End();
    // The answer may come from a service that was given up earlier, after a timeout for instance,
    // so the one that has the ad becomes current.
    MakeCurrent(service);
    // Loading tells a request that waits for its ad from one that is already being shown, so a
    // repeated success does not start a second show.
    if (IsShowing && IsOn(Loading)) {
        Loading->SetActive(false);
        AskToShow(service);
    }
}

void InterstitialManager::Service_ShowSuccess(InterstitialService& service, bool rewarded)
{
    // A service without a daily limit uses up none of the zone's allowance. The counts are updated
    // before the result runs, so it sees the new numbers.
    if (m_ActiveZone && service.DailyLimited()) {
        ++m_Zones[*m_ActiveZone].DailyUseCount;
        SetRewardCount(RewardCount() + 1);
        SaveZones();
    }
    HideOverlays();
    // Cleared before the report, so that the result can start the next ad at once.
    // HideOverlaysLater then leaves the overlays of that ad alone.
    IsShowing = false;
    Report(true, rewarded);
    StartTask(HideOverlaysLater());
}

void InterstitialManager::Service_ShowUncompleted()
{
    HideOverlays();
    Report(false, false);
    IsShowing = false;
    // Comes last, since HideOverlays would switch it off again.
    SwitchOn(NotComplete);
}

void InterstitialManager::Service_ShowFailed(InterstitialService&, InterstitialError, std::string_view message)
{
    HideOverlays();
    Log::Info("{}", message);
    Report(false, false);
    IsShowing = false;
}

// Overlays

std::array<Ref<SceneObject>, 5> InterstitialManager::Overlays() const
{
    return {Loading, Showing, NotAvailable, NotComplete, ZoneNotAvailable};
}

bool InterstitialManager::IsOnTop()
{
    return s_Instance && std::ranges::any_of(s_Instance->Overlays(), IsOn);
}

void InterstitialManager::HideOverlays()
{
    Framework::Utility::Activate(Overlays(), false);
}

/// Some networks report a close a moment after the reward, which would leave "not complete" on the screen.
Coroutine InterstitialManager::HideOverlaysLater()
{
    co_await WaitSeconds(SecondHideDelay);
    if (!IsShowing)
        HideOverlays();
}

// The feed

void InterstitialManager::LoadServerData()
{
    FetchFeed(Url, "Invalid InterstitialManager address");
}

void InterstitialManager::OnFeedFetched(Parsed feed)
{
    if (!feed.Records)
        return;
    // Apply copies what it needs into the services and zones, so the records can be given away
    // afterwards. The cast relies on the feed having been parsed as InterstitialData.
    Log::Guard([&] { Apply(static_cast<const InterstitialData&>(*feed.Records)); });
    // A feed may list the builds of many games, which the worker frees.
    ReleaseInBackground(std::move(feed.Records));
}

void InterstitialManager::Load(std::string_view xmlContent)
{
    if (xmlContent.empty())
        return;
    if (const std::shared_ptr<InterstitialData> feed = Parse<InterstitialData>(xmlContent))
        Apply(*feed);
}

void InterstitialManager::Apply(const InterstitialData& feed)
{
    const Ref<Framework::AppSetting> app = Framework::AppSetting::Instance();
    if (!app)
        return;
    // The entry for this market wins over the general one for the app. With neither, the present
    // settings stay.
    const InterstitialData::Game* forMarket = feed.Find(app->MarketAppId());
    if (const InterstitialData::Game* game = forMarket ? forMarket : feed.Find(app->AppId))
        Load(*game);
}

void InterstitialManager::Load(const InterstitialData::Game& game)
{
    m_UsePriorityAsChance = game.UsePriorityAsChance;

    for (const auto& item : game.Services)
        if (item)
            SetServicePriority(item->Name, float(item->Priority), item->CacheEnable);
    if (!game.Services.empty())
        SaveServices();

    for (const auto& item : game.Zones) {
        // A zone that the manager does not know is ignored. The uses already counted stay: after 3
        // uses, a new MaxDaily of 5 still finds a DailyUseCount of 3.
        if (AdZone* zone = item ? FindZone(item->Name) : nullptr) {
            zone->IsEnable = item->IsEnable;
            zone->MaxDaily = item->MaxDaily;
        }
    }
    if (!game.Zones.empty())
        SaveZones();
}

}  // namespace Thalor::Advertisement
