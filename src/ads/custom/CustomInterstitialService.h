#pragma once

#include "ads/mediation/InterstitialService.h"

namespace Thalor::Advertisement {

/// Offers our own videos to the mediation. They do not count against the zones' daily limits.
class CustomInterstitialService : public InterstitialService {
public:
    static constexpr std::string_view ServiceName = "custom";

    explicit CustomInterstitialService(int priority) : InterstitialService(priority) {}

    std::string_view Name() const override { return ServiceName; }
    bool IsVideoAvailable() override;
    void Load() override;
    void Show() override;
    bool DailyLimited() const override { return false; }
    /// Throws std::logic_error when no CustomInterstitialManager runs.
    void Initialize() override;

private:
    void LoadResult(bool success);
    void ShowResult(bool success);

    bool m_IsLoading = false;
};

}  // namespace Thalor::Advertisement
