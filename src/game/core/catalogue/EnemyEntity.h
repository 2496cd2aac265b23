#pragma once

#include "engine/scene/Template.h"
#include "game/core/EnemyType.h"
#include "game/core/catalogue/GameEntity.h"

namespace Thalor::Game {

/// How many enemies of one type a sub-attack may hold, as the attacks grow harder.
class EnemyCountByDifficulty : public Component {
public:
    float DeltaDifficulty = 300;  ///< The span over which the count grows from StartCount to MaxCount.
    int StartCount = 1;
    int MaxCount = 10;
    float StartDifficulty = 0;  ///< Set by the EnemyClassEntity above.

    bool IsEnable(float difficulty) const { return difficulty >= StartDifficulty; }
    int GetCount(float difficulty) const;
};

/// What the catalogue knows of one enemy type.
class EnemyEntity : public Entity {
public:
    std::string NameKey = "Enemy";
    EnemyType Type = EnemyType::Soldier1;
    EnemyClass Class = EnemyClass::Soldier;
    int Polygon = 0;     ///< Its share of an attack direction's polygon limit.
    int Difficulty = 0;  ///< What it costs of an attack's budget.
    int CoinReward = 10;
    int XpReward = 10;
    float Health = 100;
    float Chance = 10;  ///< Its weight among the types of its class.
    Color HudColor = Color::Red;
    float Damage = 10;

    EnemyCountByDifficulty& CountByDifficulty() const { return GetObject().Require<EnemyCountByDifficulty>(); }

    // The battle enemy, its body in pieces and its preview figure. Each is null, with a logged error, when missing.
    Template* GetPrefab() const { return Load("Enemies"); }
    Template* GetPartsPrefab() const { return Load("EnParts"); }
    Template* GetPreviewPrefab() const { return Load("EnPreview"); }

private:
    Template* Load(std::string_view folder) const;
};

}  // namespace Thalor::Game
