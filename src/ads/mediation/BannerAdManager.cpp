/*
 * Keeps the banner's screen position in the settings and starts the chosen network at most once in
 * a run. OnCreate leads to Initialize, where a flag shared by all instances lets just the first
 * call through.
 */
#include "ads/mediation/BannerAdManager.h"

namespace Thalor::Advertisement {

BannerHorizontalPosition BannerSettings::GetBannerHorizontalPosition() const
{
    // The enumerator's number is what gets stored, so renumbering the enum would change positions
    // already saved.
    return BannerHorizontalPosition(Stream().GetInt("BHP", 0));
}

void BannerSettings::SetBannerHorizontalPosition(BannerHorizontalPosition position)
{
    Stream().Set("BHP", int(position));
}

BannerVerticalPosition BannerSettings::GetBannerVerticalPosition() const
{
    return BannerVerticalPosition(Stream().GetInt("BVP", 0));
}

void BannerSettings::SetBannerVerticalPosition(BannerVerticalPosition position)
{
    Stream().Set("BVP", int(position));
}

void BannerAdManager::ChangePosition(BannerHorizontalPosition horizontal, BannerVerticalPosition vertical)
{
    BannerSettings::Instance().SetBannerHorizontalPosition(horizontal);
    BannerSettings::Instance().SetBannerVerticalPosition(vertical);
}

void BannerAdManager::OnCreate()
{
    Initialize();
}

void BannerAdManager::Initialize()
{
    // The flag is set before the network is looked at, so a first component with None uses up the
    // one start as well.
    if (std::exchange(*s_IsInitialized, true))
        return;
    switch (Banner) {
    case BannerType::None: return;
    case BannerType::Adad: return InitializeAdad();
    case BannerType::Admob: return InitializeAdmob();
    case BannerType::Parshub: return InitializeParshub();
    case BannerType::Tapsell: return InitializeTapsell();
    }
}

}  // namespace Thalor::Advertisement
