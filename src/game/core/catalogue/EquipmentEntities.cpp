/*
 * Picks an item's picture by upgrade level: level 0 shows picture 1, level 3 and above picture 4.
 */
#include "game/core/catalogue/EquipmentEntities.h"

namespace Thalor::Game {

std::string EquipmentItemEntity::GetImagePath() const
{
    constexpr int PicturesPerItem = 4;
    return fmt::format("Equipments/{}{}", ImageName, std::min(Upgrade().CurrentLevel() + 1, PicturesPerItem));
}

}  // namespace Thalor::Game
