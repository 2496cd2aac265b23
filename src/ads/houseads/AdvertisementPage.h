#pragma once

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "framework/ui/MenuPage.h"

namespace Thalor::Advertisement {

class AdvertisementManager;

/// Shows the current house ad, after its movie. Without one it closes at once.
class AdvertisementPage : public Framework::UI::MenuPage {
public:
    Ref<AdvertisementManager> Manager;
    Ref<UiImage> Image;
    Ref<UiText> GameTitle;
    Ref<UiText> GameDescription;

    void Show(bool wasInStack) override;
    void Hide(bool isInStack) override;
    void OpenPage();

private:
    void Clear();
};

}  // namespace Thalor::Advertisement
