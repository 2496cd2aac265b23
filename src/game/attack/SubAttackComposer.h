#pragma once

#include "game/core/EnemyType.h"

#include <span>
#include <vector>

namespace Thalor::Game {

class GameDatabase;

/// A class of enemies that takes part in a sub-attack, with the one type that it sends.
struct SelectedClass {
    EnemyClass Class = EnemyClass::Soldier;
    std::vector<EnemyType> Enemies;  ///< The types that it could have sent.
    std::vector<float> Weigths;      ///< Their chances.
    float TotalWeigths = 0;
    int MaxCount = 0;  ///< How many more it may add.
    float Chance = 0;  ///< Its weight among the classes.
    EnemyType SelectedEnemy = EnemyType::Soldier1;
    float Difficulty = 0;  ///< Of one SelectedEnemy; at least 1, so that every draw spends some of the budget.

    void PickRandomEnemy();
};

/// Draws the enemies of one sub-attack: a few classes, one type of each, and then one enemy after another until the
/// budget is spent. Soldiers fill up whatever the other classes cannot.
class SubAttackComposer {
public:
    static std::vector<EnemyType> Compose(int budget, int attackDifficulty);

    /// 1 to `most`; the larger mixes are the likelier ones.
    static int GetClassCount(int most);

private:
    SubAttackComposer(int budget, int attackDifficulty);

    /// Gives the class that leads: the one that this attack introduces, else the highest.
    SelectedClass& SelectClasses();
    SelectedClass& Validate(EnemyClass enemyClass);
    std::vector<float> CalcWeigths() const;

    SelectedClass& PickClass();
    void AddEnemyOf(SelectedClass& selected);
    void FallBackOnSoldiers();
    bool IsFull() const;

    GameDatabase& m_Database;
    float m_Budget;
    int m_AttackDifficulty;
    std::array<SelectedClass, EnemyClassCount> m_Records;  ///< By class.
    std::vector<SelectedClass*> m_Classes;                 ///< Those that can still add an enemy, the highest first.
    std::vector<EnemyType> m_Enemies;
    float m_Spent = 0;
};

}  // namespace Thalor::Game
