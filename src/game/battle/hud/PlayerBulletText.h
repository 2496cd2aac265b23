#pragma once

#include "game/menus/widgets/EntityCountText.h"
#include "game/menus/widgets/EntityPriceText.h"

namespace Thalor::Game {

/// How many special bullets the player has for the gun in use.
class PlayerBulletCountText : public EntityCountText {
public:
    bool Golden = false;  ///< Otherwise the big ones.

protected:
    void Update() override;
};

/// What one special bullet of the gun in use costs, from the first frame that shows it once there is a gun.
class PlayerBulletPriceText : public EntityPriceText {
public:
    bool Golden = false;  ///< Otherwise the big one.

protected:
    void OnEnable() override { Show(); }
    void Update() override { Show(); }

private:
    /// Stays enabled until there is a gun.
    void Show();
};

}  // namespace Thalor::Game
