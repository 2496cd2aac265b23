#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Thalor::Game {

/// Five classes of four tiers. Archer3 and Archer4 are wizards; Dragon1 and Dragon2 are orcs on winged beasts.
// clang-format off
enum class EnemyType : int32_t {
    Soldier1 = 0, Soldier2, Soldier3, Soldier4,
    Archer1 = 4, Archer2, Archer3, Archer4,
    Hyena1 = 8, Hyena2, Hyena3, Hyena4,
    Giant1 = 12, Giant2, Giant3, Giant4,
    Dragon1 = 16, Dragon2, Dragon3, Dragon4,
    X = 999,  ///< No enemy, and no index.
};
// clang-format on

enum class EnemyClass : int32_t { Soldier = 0, Archer = 1, Hyena = 2, Giant = 3, Dragon = 4 };

inline constexpr int EnemyClassCount = 5;
inline constexpr int TiersPerEnemyClass = 4;
inline constexpr int EnemyTypeCount = EnemyClassCount * TiersPerEnemyClass;

/// Every type but X, in order.
inline constexpr std::array<EnemyType, EnemyTypeCount> AllEnemyTypes = [] {
    std::array<EnemyType, EnemyTypeCount> types{};
    for (int i = 0; i < EnemyTypeCount; ++i)
        types[size_t(i)] = EnemyType(i);
    return types;
}();

constexpr bool IsInCatalogue(EnemyType type)
{
    return int(type) >= 0 && int(type) < EnemyTypeCount;
}

/// Dragon3 and Dragon4; the lower tiers of that class are orcs.
constexpr bool IsTrueDragon(EnemyType type)
{
    return type == EnemyType::Dragon3 || type == EnemyType::Dragon4;
}

/// The member's name, as in resource paths and tuning files: "Hyena2".
std::string_view NameOf(EnemyType type);
std::string_view NameOf(EnemyClass enemyClass);
std::optional<EnemyType> ParseEnemyType(std::string_view name);

}  // namespace Thalor::Game
