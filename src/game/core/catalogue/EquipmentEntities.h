#pragma once

#include "engine/scene/Template.h"
#include "game/core/catalogue/GameEntity.h"

namespace Thalor::Game {

/// An item that is paid for at each use in battle, and upgraded between battles. Each of its tables has an entry for
/// level 0 and one for every step of its upgrade.
class EquipmentItemEntity : public GameEntity, public IXpValue {
public:
    float ReloadTime = 5;       ///< Seconds between two uses.
    std::vector<Price> Prices;  ///< Of one use.
    std::vector<int> XpValues{100, 200, 300, 400};
    std::string ImageName;

    EntityUpgrade& Upgrade() const { return UpgradeOf(*this); }

    // At the current level
    int ValueInXp() const override { return AtCurrentLevel(XpValues); }
    Price GetPrice() const { return AtCurrentLevel(Prices); }
    std::string GetImagePath() const;

protected:
    template <class T>
    const T& AtCurrentLevel(const std::vector<T>& table) const
    {
        return table.at(size_t(Upgrade().CurrentLevel()));
    }
};

class ArmorEntity : public EquipmentItemEntity {
public:
    static constexpr int CatalogueId = 501;

    std::vector<float> HealthLevels{100, 200, 300, 400, 500};

    float Health() const { return AtCurrentLevel(HealthLevels); }
};

/// An item that works for a while after each use.
class LastingItemEntity : public EquipmentItemEntity {
public:
    std::vector<float> DurationLevels{5, 7, 9, 12, 15};  ///< Seconds.

    float Duration() const { return AtCurrentLevel(DurationLevels); }
};

class CoolerEntity : public LastingItemEntity {
public:
    static constexpr int CatalogueId = 502;
};

class ExpBarrelEntity : public EquipmentItemEntity {
public:
    static constexpr int CatalogueId = 503;

    std::vector<Ref<Template>> Barrels;

    Ref<Template> GetBarrel() const { return AtCurrentLevel(Barrels); }
};

class SlowMotionEntity : public LastingItemEntity {
public:
    static constexpr int CatalogueId = 504;
};

}  // namespace Thalor::Game
