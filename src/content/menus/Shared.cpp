#include "content/menus/Shared.h"

#include "content/ui/Kit.h"
#include "framework/core/scenes/Fading.h"
#include "game/menus/SharedMenu.h"
#include "game/menus/TransactionDialog.h"

namespace Thalor::Content {

using namespace Kit;

void BuildSharedMenu(SceneObject& object)
{
    AddCanvas(object, Order::SharedMenu);
    auto& shared = object.Add<Game::SharedMenu>();
    shared.Fading = AddFader(object, 0.6f);

    auto& transaction =
        AddMessageDialog<Game::TransactionDialog>(object, "Transaction", {{DialogResult::OK, "OK", Look::Primary}});
    transaction.Coin = SpriteOf("icon_coin");
    transaction.Diamond = SpriteOf("icon_diamond");
    shared.TransactionDialog = transaction;
}

}  // namespace Thalor::Content
