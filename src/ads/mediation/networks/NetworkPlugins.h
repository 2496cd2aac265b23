#pragma once

#include "ads/mediation/BannerAdManager.h"
#include "framework/core/RootInstance.h"

// The scene objects that the networks' native sides talk to. Without the SDKs, the calls towards them have nothing to
// do; what comes from them is understood.

namespace Thalor::Advertisement {

template <class Self>
class NetworkPlugin : public Component {
public:
    static Ref<Self> Instance() { return s_Instance; }

protected:
    void OnCreate() override { Framework::ClaimRootInstance(s_Instance, static_cast<Self&>(*this)); }
    void OnDestroy() override
    {
        if (s_Instance.Get() == this)
            s_Instance = nullptr;
    }

private:
    static inline Ref<Self> s_Instance;
};

/// What the plug-ins that offer banners share: a banner stays where BannerSettings said when it was made.
class BannerPlacement {
public:
    /// Makes the banner again if its position has changed.
    void ChangePosition();
    void CreateBannerAds();
    void EnableBannerAds() {}
    void DisableBannerAds() {}

    BannerHorizontalPosition HorizontalPosition() const { return m_Horizontal; }
    BannerVerticalPosition VerticalPosition() const { return m_Vertical; }

private:
    BannerHorizontalPosition m_Horizontal = BannerHorizontalPosition::Center;
    BannerVerticalPosition m_Vertical = BannerVerticalPosition::Bottom;
};

class AdadPlugin : public NetworkPlugin<AdadPlugin>, public BannerPlacement {
public:
    struct AdEvents {
        Event<> AdLoaded;
        Event<> AdFailedToLoad;
        Event<std::string_view> MessageReceived;
        Event<> RemoveAdsRequested;
        Event<> AdDisplayed;
        Event<> AdClosed;
    };

    /// Passes the SDK's banner calls on to BannerEvents, for as long as the plug-in lives.
    class AdListener {
    public:
        explicit AdListener(AdadPlugin& owner) : AdListener(owner, &AdadPlugin::BannerEvents) {}

        void OnAdLoaded() const { Forward(&AdEvents::AdLoaded); }
        void OnAdFailedToLoad() const { Forward(&AdEvents::AdFailedToLoad); }
        void OnMessageReceived(std::string_view message) const { Forward(&AdEvents::MessageReceived, message); }
        void OnRemoveAdsRequested() const { Forward(&AdEvents::RemoveAdsRequested); }

    protected:
        AdListener(AdadPlugin& owner, AdEvents AdadPlugin::*events) : m_Owner(owner), m_Events(events) {}

        template <class... Args>
        void Forward(Event<Args...> AdEvents::*slot, Args... args) const
        {
            if (m_Owner)
                ((*m_Owner).*m_Events.*slot).Raise(args...);
        }

    private:
        Ref<AdadPlugin> m_Owner;
        AdEvents AdadPlugin::*m_Events;
    };

    /// The same for InterstitialEvents.
    class InterstitialAdListener : public AdListener {
    public:
        explicit InterstitialAdListener(AdadPlugin& owner) : AdListener(owner, &AdadPlugin::InterstitialEvents) {}

        void OnInterstitialAdDisplayed() const { Forward(&AdEvents::AdDisplayed); }
        void OnInterstitialClosed() const { Forward(&AdEvents::AdClosed); }
    };

    AdEvents BannerEvents;
    AdEvents InterstitialEvents;

    void Initinalize() {}
    void PrepareInterstitial() {}
    void ShowInterstitial() {}
};

class ParsHubAdsPlugin : public NetworkPlugin<ParsHubAdsPlugin>, public BannerPlacement {};

class AdPlay : public NetworkPlugin<AdPlay> {
public:
    Event<bool> AdComplete;  ///< With whether the ad was one with a reward.
    Event<> InstallationComplete;
    Event<bool> AdAvailable;
    Event<> AdFail;

    void OnAdComplete(bool rewardBase) { AdComplete.Raise(rewardBase); }
    void OnInstallationComplete() { InstallationComplete.Raise(); }
    void OnAdAvailable(bool rewardBase) { AdAvailable.Raise(rewardBase); }
    void OnAdFail() { AdFail.Raise(); }

    // Messages from the native side. A flag that is neither "True" nor "False" throws std::invalid_argument.
    void onAdComplete(const std::string& text);
    void onAdAvailable(const std::string& text);
    void onInstallationComplete(const std::string&) { OnInstallationComplete(); }
    void onAdFail(const std::string&) { OnAdFail(); }

    void ShowAd(bool /*rewardBase*/) {}
    void ShowFullscreenBannerAd() {}
    void SetTestMode(bool /*enable*/) {}
    void Dispose() {}
    bool CheckAdAvailability(bool /*rewardBase*/) const { return false; }
    bool CheckFullscreenBannerAvailability() const { return false; }

protected:
    void Expose(Exposed& exposed) override;
};

class MagnetPlugin : public NetworkPlugin<MagnetPlugin> {
public:
    Event<> Received;
    Event<> RewardSuccessful;
    Event<> RewardUnsuccessful;
    Event<> Preloaded;
    Event<> LoadFailed;
    Event<> AdVerified;
    Event<> AdNotVerified;
    Event<std::string_view> AdVerifyError;

    /// The native side's one message. Every event word found anywhere in it raises its event.
    void onMagnetEventReceived(const std::string& text);
    /// Asks the network's server whether the last rewarded view was genuine.
    void VerifyLastAd();

    void SetAdListener(std::string_view /*objectName*/) {}
    void Initialize() {}
    void LoadInterstitial() {}
    void ShowInterstitial() {}
    void SetTestMode(bool /*testMode*/) {}
    void SetSound(bool /*enabled*/) {}
    void EnableManualLoading() {}
    void RetrieveData() {}
    bool IsAdReady() const { return false; }

protected:
    void Expose(Exposed& exposed) override;

private:
    Coroutine Verify();

    std::string m_TrackingId;
    std::string m_VerificationToken;
    bool m_IsBusy = false;
};

}  // namespace Thalor::Advertisement
