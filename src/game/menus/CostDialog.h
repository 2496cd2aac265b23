#pragma once

#include "engine/canvas/UiButton.h"
#include "framework/ui/Dialog.h"
#include "game/menus/widgets/CurrencyText.h"

namespace Thalor::Game {

/// Asks the player to confirm a price, beside the balance that it would come out of. It takes nothing itself.
class CostDialog : public Framework::UI::Dialog {
public:
    std::shared_ptr<Sprite> CoinIcon;
    std::shared_ptr<Sprite> DiamondIcon;
    Ref<Game::CurrencyText> CurrencyText;
    Ref<UiImage> CurrencyIcon;
    Ref<UiText> ItemCount;
    Ref<UiText> PriceCount;
    Ref<UiImage> PriceImage;
    Ref<UiImage> ItemImage;
    std::vector<Ref<SceneObject>> PackageObjects;  ///< What takes the message's place when items are offered.
    Ref<UiText> Shortage;   ///< Optional. While the balance is below the price, says how much is missing.
    Ref<UiButton> Confirm;  ///< Optional. The Yes, which cannot be pressed while the balance is short.

    // What costs nothing is answered with Yes at once.

    void ShowDialog(const Price& price, std::string message, Response response);
    void ShowDialog(const Price& price, int itemCount, std::shared_ptr<Sprite> itemIcon, Response response);

private:
    void Ask(const Price& price, bool isPackage, std::string message, Response response);
    /// A Yes that could only fail is not offered.
    void ShowShortfall(const Price& price);
};

}  // namespace Thalor::Game
