#pragma once

#include "ads/custom/CustomInterstitialData.h"
#include "engine/canvas/UiImage.h"

namespace Thalor::Advertisement {

/// The picture that follows one of our own videos. The game stands still and silent until the player closes it.
class CustomInterstitialBannerView : public Component {
public:
    Ref<UiImage> Banner;

    /// Closing answers true, and allows banner ads again if `bannerEnable` says that they were.
    void Show(std::shared_ptr<const CustomInterstitialData::InterstitialVideo> interstitial, bool bannerEnable,
              std::function<void(bool)> result);
    /// Opens the video's link, and stays.
    void Click();
    void Close();

protected:
    virtual bool UserPressedMenuButton() const;

    void Update() override;
    /// Before the menus, so that a pause menu which hears the same key finds the clock running again.
    int StepOrder() const override { return -1; }

private:
    std::shared_ptr<const CustomInterstitialData::InterstitialVideo> m_Interstitial;  ///< Null while it is closed.
    std::function<void(bool)> m_Result;
    float m_SavedTimeScale = 1;
    float m_SavedVolume = 1;
    bool m_BannerEnable = false;
};

}  // namespace Thalor::Advertisement
