#pragma once

#include "engine/core/Event.h"

#include <string_view>

namespace Thalor::Advertisement {

enum class InterstitialError : int32_t {
    Unkown = 0,
    NoAdAvailable = 1,
    NoNetwork = 2,
    AdExpired = 3,
    NoAdReady = 4,
    InvalidZone = 5,
    DownloadInProgress = 6,
};

/// How a network is asked to turn its ads.
enum class AdOrientation : uint8_t { Portrait, LandscapeLeft, LandscapeRight };

/// One source of full-screen videos, as the mediation sees it. A service only reports, through its events, and may do
/// so from inside Load and Show. It is an Object, so that answers which outlive it can hold a Ref.
class InterstitialService : public Object {
public:
    bool CacheEnable = false;  ///< The mediation keeps an ad loaded in the background.
    bool Failed = false;       ///< The mediation passes it over until every service has failed.
    float Priority;

    Event<InterstitialService&, InterstitialError, std::string_view> LoadFailed;
    Event<InterstitialService&> LoadSuccess;
    Event<InterstitialService&, bool> ShowCompleted;  ///< With whether the reward was granted.
    Event<InterstitialService&> ShowUncompleted;
    Event<InterstitialService&, InterstitialError, std::string_view> ShowFailed;

    /// By which the feed and the stored settings know it.
    virtual std::string_view Name() const = 0;
    /// Whether an ad can be shown now, in the current zone. Asking may drop one that has grown too old.
    virtual bool IsVideoAvailable() = 0;
    virtual void SetZone(std::string_view /*zoneName*/) {}
    /// Ends in LoadSuccess or LoadFailed, or leaves it to the mediation's time-out.
    virtual void Load() = 0;
    /// Ends in ShowCompleted, ShowUncompleted or ShowFailed.
    virtual void Show() = 0;
    /// Whether a completed show counts against the zone's daily limit.
    virtual bool DailyLimited() const { return true; }
    /// An override calls this first.
    virtual void Initialize() { m_IsInitialized = true; }
    bool IsInitialized() const { return m_IsInitialized; }

protected:
    explicit InterstitialService(int priority) : Priority(float(priority)) {}

    virtual void OnLoadFailed(InterstitialError error, std::string_view message);
    virtual void OnLoadSuccess();
    virtual void OnShowCompleted(bool rewarded);
    virtual void OnShowUncompleted();
    virtual void OnShowFailed(InterstitialError error, std::string_view message);

private:
    bool m_IsInitialized = false;
};

}  // namespace Thalor::Advertisement
