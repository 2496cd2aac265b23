#pragma once

#include "ads/mediation/InterstitialService.h"
#include "engine/core/Ref.h"

// Adapters for the networks whose SDKs this build does not carry. They fix each network's name and how its events map
// to the contract; none of them reaches a network, and the game creates none.

namespace Thalor::Advertisement {

/// Never has an ad, and never answers.
class SilentInterstitialService : public InterstitialService {
public:
    bool IsVideoAvailable() override { return false; }
    void Load() override {}
    void Show() override {}

    /// It has no zones but the nameless first.
    static int IndexOfZone(std::string_view zoneName) { return zoneName.empty() ? 0 : -1; }

protected:
    using InterstitialService::InterstitialService;
};

/// For the network's older SDK.
class TapsellInterstitialService final : public SilentInterstitialService {
public:
    TapsellInterstitialService(int priority, AdOrientation) : SilentInterstitialService(priority) { s_Instance = this; }

    /// The one made last.
    static Ref<TapsellInterstitialService> Instance() { return s_Instance; }
    std::string_view Name() const override { return "tapsell"; }

private:
    static inline Ref<TapsellInterstitialService> s_Instance;
};

class TaplighInterstitialService final : public SilentInterstitialService {
public:
    explicit TaplighInterstitialService(int priority) : SilentInterstitialService(priority) {}

    std::string_view Name() const override { return "tapligh"; }
};

class AdadInterstitialService final : public InterstitialService {
public:
    explicit AdadInterstitialService(int priority) : InterstitialService(priority) {}

    std::string_view Name() const override { return "adad"; }
    bool IsVideoAvailable() override { return m_IsAvailable; }
    void Load() override { m_IsLoading = true; }
    void Show() override {}
    bool IsLoading() const { return m_IsLoading; }

    // For AdadPlugin's interstitial events.
    void Plugin_AdLoaded();
    void Plugin_AdFailedToLoad();
    void Plugin_AdDisplayed();
    void Plugin_AdClosed() { OnShowUncompleted(); }

private:
    bool m_IsLoading = false;
    bool m_IsAvailable = false;
};

/// Every operation throws std::logic_error.
class AdmobInterstitialService final : public InterstitialService {
public:
    explicit AdmobInterstitialService(int priority) : InterstitialService(priority) {}

    std::string_view Name() const override { return "admob"; }
    bool IsVideoAvailable() override { Refuse(); }
    void SetZone(std::string_view) override { Refuse(); }
    void Load() override { Refuse(); }
    void Show() override { Refuse(); }

private:
    [[noreturn]] static void Refuse();
};

class MagnetInterstitialService final : public InterstitialService {
public:
    explicit MagnetInterstitialService(int priority) : InterstitialService(priority) {}

    std::string_view Name() const override { return "magnet"; }
    bool IsVideoAvailable() override { return false; }
    void Load() override { m_IsLoading = true; }
    void Show() override {}
    bool IsLoading() const { return m_IsLoading; }

    // For MagnetPlugin's events. The reward does not wait for verification.
    void Plugin_LoadFailed();
    void Plugin_Received();
    void Plugin_Preloaded() { Plugin_Received(); }
    void Plugin_RewardSuccessful() { OnShowCompleted(true); }
    void Plugin_RewardUnsuccessful() { OnShowUncompleted(); }
    void Plugin_AdVerified() {}
    void Plugin_AdNotVerified() {}
    void Plugin_AdVerifyError(std::string_view) {}

private:
    bool m_IsLoading = false;
};

class EngineAdsInterstitialService final : public InterstitialService {
public:
    explicit EngineAdsInterstitialService(int priority) : InterstitialService(priority) {}

    std::string_view Name() const override { return "engineads"; }
    bool IsVideoAvailable() override { return false; }
    void SetZone(std::string_view zoneName) override;
    void Load() override { OnLoadFailed(InterstitialError::NoAdAvailable, "No Ad Available"); }
    void Show() override { OnShowFailed(InterstitialError::Unkown, "failed show video"); }
    const std::optional<std::string>& SelectedPlacement() const { return m_SelectedPlacement; }

private:
    std::optional<std::string> m_SelectedPlacement;
};

}  // namespace Thalor::Advertisement
