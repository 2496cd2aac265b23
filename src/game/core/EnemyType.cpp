/*
 * Turns enemy types and classes into their names and back. Parsing compares against the same table
 * that NameOf reads, so the two directions cannot drift apart.
 */
#include "game/core/EnemyType.h"

namespace Thalor::Game {

std::string_view NameOf(EnemyType type)
{
    // Indexed by the enum's value, so the order must match it: Hyena2 is 9, the tenth name.
    static constexpr std::array<std::string_view, EnemyTypeCount> Names{
        "Soldier1", "Soldier2", "Soldier3", "Soldier4", "Archer1", "Archer2", "Archer3",
        "Archer4",  "Hyena1",   "Hyena2",   "Hyena3",   "Hyena4",  "Giant1",  "Giant2",
        "Giant3",   "Giant4",   "Dragon1",  "Dragon2",  "Dragon3", "Dragon4"};
    return IsInCatalogue(type) ? Names[size_t(type)] : "X";
}

std::string_view NameOf(EnemyClass enemyClass)
{
    static constexpr std::array<std::string_view, EnemyClassCount> Names{"Soldier", "Archer", "Hyena", "Giant",
                                                                         "Dragon"};
    return Names.at(size_t(enemyClass));
}

std::optional<EnemyType> ParseEnemyType(std::string_view name)
{
    // The match is exact, case included. "X" gives nothing, since AllEnemyTypes leaves it out.
    for (const EnemyType type : AllEnemyTypes)
        if (NameOf(type) == name)
            return type;
    return std::nullopt;
}

}  // namespace Thalor::Game
