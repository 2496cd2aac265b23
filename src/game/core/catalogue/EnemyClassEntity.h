#pragma once

#include "game/core/EnemyType.h"
#include "game/core/catalogue/GameEntity.h"

namespace Thalor::Game {

/// The parent of the enemy entities: how likely each class is, and from which difficulty each type appears. A Formula
/// on the same object turns the wave number into the number of classes that a sub-attack may mix.
class EnemyClassEntity : public Entity {
public:
    struct ClassData {
        EnemyClass Class = EnemyClass::Soldier;
        float Chance = 0;
    };

    struct EnemyData {
        EnemyType Enemy = EnemyType::Soldier1;
        float StartDifficulty = 0;
    };

    std::vector<ClassData> Classes{EnemyClassCount};  ///< In the order of EnemyClass.
    /// The first entry is there from the start, whatever it says. A type that is not listed never appears.
    std::vector<EnemyData> Enemies{EnemyClassCount};

    static EnemyClass GetClass(EnemyType type) { return EnemyClass(int(type) / TiersPerEnemyClass); }
    static int GetIndexInClass(EnemyType type) { return int(type) % TiersPerEnemyClass; }

    /// The least of the type's entries; the largest float when it has none.
    float FindStartDifficulty(EnemyType enemy) const;
    float GetChance(EnemyClass enemyClass) const { return Classes.at(size_t(enemyClass)).Chance; }
    /// At least 1.
    int GetClassCount(int waveNumber) const;

protected:
    void OnCreate() override;
};

}  // namespace Thalor::Game
