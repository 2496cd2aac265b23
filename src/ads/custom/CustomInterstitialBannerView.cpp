/*
 * Shows a still picture over a halted, muted game and puts everything back on closing. Show saves
 * the clock and the volume; Close restores them, answers the callback and turns banner ads on
 * again if asked to. Update calls Close on a menu key.
 */
#include "ads/custom/CustomInterstitialBannerView.h"

#include "ads/AdFolder.h"
#include "ads/CachedPicture.h"
#include "ads/mediation/BannerAdManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"

namespace Thalor::Advertisement {

void CustomInterstitialBannerView::Show(std::shared_ptr<const CustomInterstitialData::InterstitialVideo> interstitial,
                                        bool bannerEnable, std::function<void(bool)> result)
{
    Close();  // Or the standstill of an open banner would be saved as the game's own.
    m_Interstitial = std::move(interstitial);
    m_Result = std::move(result);
    m_BannerEnable = bannerEnable;

    // Read before both go to 0: a game that ran at 0.5 returns to 0.5, not to 1.
    m_SavedTimeScale = Time::Scale();
    m_SavedVolume = AudioListener::Volume();
    Time::SetScale(0);
    AudioListener::SetVolume(0);
    GetObject().SetActive(true);

    Banner->Sprite = Sprite::FromTexture(LoadTexture(m_Interstitial->ImagePath()));
    Banner->SetEnabled(Banner->Sprite != nullptr);
}

void CustomInterstitialBannerView::Click()
{
    if (m_Interstitial)
        Links::Open(m_Interstitial->LinkType, *m_Interstitial->Link);
}

void CustomInterstitialBannerView::Close()
{
    // Emptying the pointer first makes a second Close do nothing, also one that the callback below
    // makes.
    if (!std::exchange(m_Interstitial, nullptr))
        return;
    Banner->Sprite = nullptr;
    GetObject().SetActive(false);
    Time::SetScale(m_SavedTimeScale);
    AudioListener::SetVolume(m_SavedVolume);

    // Moved out of the member, so that the callback is called once at most.
    if (const auto result = std::exchange(m_Result, {}))
        result(true);
    if (std::exchange(m_BannerEnable, false))
        BannerAdManager::EnableBanner();
}

bool CustomInterstitialBannerView::UserPressedMenuButton() const
{
    return Input::WentDown(Key::Escape) || Input::WentDown(Key::Menu);
}

void CustomInterstitialBannerView::Update()
{
    if (UserPressedMenuButton())
        Close();
}

}  // namespace Thalor::Advertisement
