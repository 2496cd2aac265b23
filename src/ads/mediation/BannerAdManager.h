#pragma once

#include "engine/scene/Component.h"
#include "framework/io/settings/Settings.h"

namespace Thalor::Advertisement {

enum class BannerHorizontalPosition : int32_t { Center = 0, Left = 1, Right = 2 };
enum class BannerVerticalPosition : int32_t { Bottom = 0, Top = 1 };

/// Where a banner goes on the screen.
class BannerSettings final : public Plugins::PluginSettings {
public:
    static BannerSettings& Instance() { return InstanceOf<BannerSettings>(); }

    std::string Name() const override { return "Banner Settings"; }

    BannerHorizontalPosition GetBannerHorizontalPosition() const;
    void SetBannerHorizontalPosition(BannerHorizontalPosition position);
    BannerVerticalPosition GetBannerVerticalPosition() const;
    void SetBannerVerticalPosition(BannerVerticalPosition position);
};

/// Whether banners may be on the screen, and whose they would be. The game itself draws none.
class BannerAdManager : public Component {
public:
    enum class BannerType : int32_t { None = 0, Adad = 1, Admob = 2, Parshub = 3, Tapsell = 4 };

    static inline RunWide<bool> IsBannerEnable;

    BannerType Banner = BannerType::None;

    static void EnableBanner() { IsBannerEnable = true; }
    static void DisableBanner() { IsBannerEnable = false; }
    static void ChangePosition(BannerHorizontalPosition horizontal, BannerVerticalPosition vertical);

    /// Starts the chosen network, once in a run.
    void Initialize();
    static bool IsInitialized() { return s_IsInitialized; }

protected:
    void OnCreate() override;

private:
    // None of the networks needs anything done without its SDK.
    void InitializeAdad() {}
    void InitializeAdmob() {}
    void InitializeParshub() {}
    void InitializeTapsell() {}

    static inline RunWide<bool> s_IsInitialized;
};

}  // namespace Thalor::Advertisement
