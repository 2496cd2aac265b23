#pragma once

#include "framework/managers/economy/Task.h"
#include "game/core/catalogue/BulletEntity.h"

namespace Thalor::Game {

/// A weapon of the showroom. Its children are "Shoots", "SilverBullet", "GoldenBullet" and "BigBullet".
class WeaponEntity : public GameEntity {
public:
    static constexpr std::string_view RepairTag = "Repair";

    // Ratings, which the showroom shows and the battle ignores.
    int Power = 2;
    int RateOfFire = 5;
    int Strength = 3;

    int MaxShoot = 10000;    ///< Shots until it is worn out.
    float RepairTime = 300;  ///< Seconds to mend it when worn out.
    Price BuyPrice;          ///< 0 or less makes it free.
    Price RepairPrice;
    Price EarlyAccessPrice;

    std::string MenuPrefabPath = "Weapons/MenuWeapon1";
    std::string GamePrefabPath = "Weapons/GameWeapon1";
    std::string ImagePath = "Images/Zoobin";

    float ComboInterval = 2;  ///< Seconds within which a kill continues a combo.
    float HotPerShoot = 2;    ///< Of the 100 at which it overheats.
    float CoolSpeed = 5;      ///< Heat lost per second.
    float CoolDelay = 4;      ///< Seconds from an overheat until cooling starts.

    // Each throws std::logic_error when the child is missing.
    BulletEntity& BigBullet() const { return Child<BulletEntity>("BigBullet"); }
    BulletEntity& SilverBullet() const { return Child<BulletEntity>("SilverBullet"); }
    BulletEntity& GoldenBullet() const { return Child<BulletEntity>("GoldenBullet"); }
    /// Its count is the wear: the shots fired, less those that repairs took off.
    Entity& Shoots() const { return Child<Entity>("Shoots"); }

    void AddShoot(int count) { Shoots().Add(count); }
    bool IsFullyDamaged() const { return Shoots().Count() >= MaxShoot; }
    /// 0..1.
    float DamagePercent() const;

    /// Null unless a repair is running.
    std::shared_ptr<Framework::Managers::Task> GetRepairTask() const;
    bool IsRepairing() const { return GetRepairTask() != nullptr; }

private:
    template <class T>
    T& Child(std::string_view name) const
    {
        return *Ref<T>(dynamic_cast<T*>(GetEntity(name)));
    }
};

}  // namespace Thalor::Game
