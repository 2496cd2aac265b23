#pragma once

#include "ads/mediation/InterstitialData.h"
#include "ads/mediation/InterstitialService.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/feeds/FeedManager.h"

namespace Thalor::Advertisement {

/// Plays rewarded videos: chooses among its services, keeps an ad loaded, fails over, and holds each zone to its daily
/// limit. While it is busy, or has bad news, one of its overlays covers the screen.
///
///     videos->SetActiveZone(zone);
///     videos->Show(this, [this](bool completed, bool rewarded) { ... });
class InterstitialManager : public Framework::FeedManager {
public:
    /// A place in the game where videos are offered.
    struct AdZone : Framework::IO::Record {
        std::string Name;
        int32_t MaxDaily = 0;  ///< Completed shows a day; 0 or less for no limit.
        bool IsEnable = true;
        int32_t DailyUseCount = 0;

        AdZone() = default;
        AdZone(std::string name, int32_t maxDaily) : Name(std::move(name)), MaxDaily(maxDaily) {}

        bool IsAvailable() const { return IsEnable && (MaxDaily <= 0 || DailyUseCount < MaxDaily); }
        void ListFields(Framework::IO::FieldList& fields) override;
    };

    // The stored forms, in InterstitialRecords.h.
    struct AdZoneCollection;
    struct ServiceCollection;

    using ServiceList = std::vector<std::unique_ptr<InterstitialService>>;
    using Result = std::function<void(bool completed, bool rewarded)>;

    static constexpr float MAXLOADTIME = 8;  ///< Seconds of game time for one service to load a pending show.
    static constexpr std::string_view REWARDCOUNTKEY = "INREVC";
    static constexpr std::string_view ZONESKEY = "INMAZONES";
    static constexpr std::string_view LASTDAYKEY = "INMALASTDAY";
    static constexpr std::string_view SERVICEKEY = "INMASERVICE";

    std::string Url;  ///< Of the feed. When empty, the usual place on the game-data server.
    Ref<SceneObject> Loading;
    Ref<SceneObject> Showing;
    Ref<SceneObject> NotAvailable;
    Ref<SceneObject> NotComplete;
    Ref<SceneObject> ZoneNotAvailable;
    std::vector<AdZone> Zones;  ///< This build's zones and their defaults. What is stored for a zone wins.

    bool IsShowing = false;  ///< A show was asked for and has not ended.

    static Ref<InterstitialManager> Instance() { return s_Instance; }
    /// Whether any overlay is on.
    static bool IsOnTop();

    // Zones

    /// An unknown name means the first zone.
    void SetActiveZone(std::string_view zoneName);
    bool IsZoneAvailable(std::string_view zoneName);
    /// In the working list, which has today's counts.
    AdZone* FindZone(std::string_view name);

    // Showing

    bool IsVideoAvailable() const;
    /// Shows a video in the active zone and calls `result` once when that ends. A request is refused, and `result`
    /// never called, while another is pending or when the zone is not available.
    void Show(Result result);
    /// The same, but `result` is dropped if `owner` has gone by then. Screens use this: the mediation outlives them.
    void Show(const Object* owner, Result result);
    /// What the overlays' close buttons do. A pending show ends as not completed.
    void Cancel();

    /// Completed shows that counted against a daily limit, over all days.
    int RewardCount() const;
    void SetRewardCount(int count);

    // Services

    /// The current one; null before the first frame.
    InterstitialService* Service() const;
    InterstitialService* FindService(std::string_view name) const;
    /// -1 for a stranger.
    int IndexOfService(const InterstitialService* service) const;
    void SetActiveService(std::string_view serviceName);
    /// For this run only.
    void SetServicePriority(std::string_view serviceName, float priority, bool cacheEnable);
    void SetAsFailed(InterstitialService& service) { service.Failed = true; }

    // The feed

    /// Applies this build's entry. Text that is no feed is logged and changes nothing.
    void Load(std::string_view xmlContent);
    void Load(const InterstitialData::Game& game);
    /// Starts the download task, which is the base's TryLoadServer.
    void LoadServerData() override;

protected:
    InterstitialManager() = default;

    virtual ServiceList CreateServices() = 0;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// A failed transfer is tried again after 300 s of real time. A reply that cannot be read, or a feed that does
    /// not parse, counts as the run's fetch.
    FetchRules Rules() const override { return {.RetryDelay = 300, .IsUnreadableFailed = false}; }
    FeedParser Parser() const override { return ParseRecords<InterstitialData>; }
    void OnFeedFetched(Parsed feed) override;

private:
    void LoadZones();
    void SaveZones() const;
    void ResetCountsOnNewDay();
    void LoadServices();
    void SaveServices() const;

    void SelectNextFreeService();
    void MakeCurrent(InterstitialService& service);
    void ClearFailures();

    void WatchLoadTime();
    void LoadInBackground();
    void Apply(const InterstitialData& feed);

    void LoadForShow();
    void AskToLoad(InterstitialService& service);
    void AskToShow(InterstitialService& service);
    void Report(bool completed, bool rewarded);

    std::array<Ref<SceneObject>, 5> Overlays() const;
    void HideOverlays();
    Coroutine HideOverlaysLater();

    void Service_LoadFailed(InterstitialService& service, InterstitialError error, std::string_view message);
    void Service_LoadSuccess(InterstitialService& service);
    void Service_ShowSuccess(InterstitialService& service, bool rewarded);
    void Service_ShowUncompleted();
    void Service_ShowFailed(InterstitialService& service, InterstitialError error, std::string_view message);

    static inline Ref<InterstitialManager> s_Instance;

    std::vector<AdZone> m_Zones;
    std::optional<size_t> m_ActiveZone;
    ServiceList m_Services;
    size_t m_ServiceIndex = 0;
    bool m_UsePriorityAsChance = false;
    Result m_Result;
    Framework::TimeWatch m_LoadTW;
    Framework::TimeWatch m_CacheTW;
};

}  // namespace Thalor::Advertisement
