/*
 * Fills a menu page with the manager's current ad when it is shown and empties it when it is
 * hidden. Show starts the movie first and then reads the image and texts.
 */
#include "ads/houseads/AdvertisementPage.h"

#include "ads/houseads/AdvertisementManager.h"

namespace Thalor::Advertisement {

void AdvertisementPage::Show(bool wasInStack)
{
    MenuPage::Show(wasInStack);
    if (!Manager)
        return Log::Error("can not find instance of AdvertisementManager");
    // The page is cleared before it goes back, so nothing of an earlier ad is left on it.
    if (!Manager->IsAvailable()) {
        Clear();
        return Back();
    }

    Manager->PlayMovie();
    Image->Sprite = Sprite::FromTexture(Manager->GetAppImage());
    Image->SetEnabled(Image->Sprite != nullptr);
    GameTitle->Text = Manager->AppTitle();
    GameDescription->Text = Manager->AppDescription();
}

void AdvertisementPage::Hide(bool isInStack)
{
    Clear();
    MenuPage::Hide(isInStack);
}

void AdvertisementPage::OpenPage()
{
    if (Manager)
        Manager->OpenPage();
}

void AdvertisementPage::Clear()
{
    Image->Sprite = nullptr;
    Image->SetEnabled(false);
    GameTitle->Text.clear();
    GameDescription->Text.clear();
}

}  // namespace Thalor::Advertisement
