#pragma once

#include "ads/mediation/AdZone.h"
#include "ads/mediation/InterstitialService.h"
#include "engine/core/Ref.h"
#include "engine/services/VideoNetwork.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/io/settings/Settings.h"

namespace Thalor::Advertisement {

class TapsellSettings final : public Plugins::PluginSettings {
public:
    static inline RunWide<bool> IsInitialized;  ///< The network has been started in this run.

    static TapsellSettings& Instance() { return InstanceOf<TapsellSettings>(); }
    std::string Name() const override { return "Tapsell"; }

    std::string AppKey() const { return Stream().GetString("TapsellKey", "YOUR TAPSELL KEY"); }
    void SetAppKey(std::string_view key) { Stream().Set("TapsellKey", key); }

    const std::vector<AdZone>& Zones() { return m_Zones.Get(); }
    void SetZones(std::vector<AdZone> zones) { m_Zones.Set(std::move(zones)); }
    std::optional<std::string> GetZoneId(std::string_view zoneName) { return m_Zones.IdOf(zoneName); }

private:
    AdZoneSetting m_Zones{"TapsellZones"};
};

/// Serves the mediation from the platform's video network, holding one loaded ad for each of the network's zones.
class TapsellPlusInterstitialService final : public InterstitialService {
public:
    /// The networks that this one mediates in turn.
    enum class AdNetwork : int32_t {
        Tapsell = 0,
        Admob = 1,
        EngineAds = 2,
        Chartboost = 3,
        AdColony = 4,
        AppLovin = 5,
        Mintegral = 6,
    };

    TapsellPlusInterstitialService(int priority, AdOrientation orientation);

    /// The one made last.
    static Ref<TapsellPlusInterstitialService> Instance() { return s_Instance; }

    std::string_view Name() const override { return "tapsell"; }
    bool IsVideoAvailable() override { return m_ActiveZone && m_ActiveZone->IsAvailable(); }
    /// A name that the settings lack means their first zone.
    void SetZone(std::string_view zoneName) override;
    /// A request that fails raises nothing: the mediation's time-out deals with it.
    void Load() override;
    void Show() override;
    void Initialize() override;

    /// 0 for the empty name, and -1 for an unknown one.
    int IndexOfZone(std::string_view zoneName) const;

private:
    class ZoneState : public AdZone {
    public:
        explicit ZoneState(const AdZone& zone) : AdZone(zone) {}

        const std::optional<VideoAd>& LoadedAd() const { return m_LoadedAd; }
        void SetLoadedAd(std::optional<VideoAd> ad);
        /// Drops an ad that has expired.
        bool IsAvailable();

    private:
        std::optional<VideoAd> m_LoadedAd;
        Framework::TimeWatch m_ExpireTW;
    };

    /// A handler for the network, which is dropped when this service is gone.
    template <class Answer>
    std::function<void(const Answer&)> Handler(void (TapsellPlusInterstitialService::*method)(const Answer&));

    void Network_Loaded(const VideoAd& ad);
    void Network_RequestFailed(const std::string& message);
    void Network_Rewarded(const VideoAd& ad);
    void Network_Closed(const VideoAd& ad);
    void Network_ShowFailed(const std::string& message);

    static inline Ref<TapsellPlusInterstitialService> s_Instance;
    std::vector<ZoneState> m_Zones;  ///< Fixed at construction.
    ZoneState* m_ActiveZone = nullptr;
    bool m_IsLoading = false;
    Framework::TimeWatch m_RewardTW;
};

}  // namespace Thalor::Advertisement
