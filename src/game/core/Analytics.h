#pragma once

#include <string_view>

namespace Thalor::Game {

class GunnerWeapon;

/// The moments at which a usage report could be made. The game reports nothing, so each of these has no effect.
namespace Analytics {

inline void XPLevelUp() {}
inline void WaveLevelUp() {}
inline void UnlockAchievement(std::string_view /*achievementId*/, int /*level*/) {}
inline void PostScore() {}
inline void BuyWeapon(std::string_view /*weapon*/) {}
inline void EarlyAccessWeapon(std::string_view /*weapon*/) {}
inline void PageView(std::string_view /*pageName*/) {}
inline void AdView(std::string_view /*adName*/) {}
inline void BulletUsage(const GunnerWeapon&) {}

inline void UseItem(std::string_view /*itemName*/) {}
inline void UseArmor()
{
    UseItem("Armor");
}
inline void UseCooler()
{
    UseItem("Cooler");
}
inline void UseSlowMotion()
{
    UseItem("SlowMotion");
}
inline void UseBarrel()
{
    UseItem("Barrel");
}

}  // namespace Analytics
}  // namespace Thalor::Game
