/*
 * Draws a sub-attack's enemies against a budget in two stages. SelectClasses picks the classes,
 * with Validate settling one enemy type, price, cap and weight for each; Compose then adds single
 * enemies by weighted class draws until IsFull. The records live in the fixed array m_Records and
 * m_Classes only points into it, so dropping a class leaves references to its record valid. At
 * least one enemy comes out even for a budget of zero, and the last may cost more than was left.
 */
#include "game/attack/SubAttackComposer.h"

#include "framework/core/Utility.h"
#include "game/core/GameDatabase.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

/// The most enemies that come with a true dragon, itself included, unless it is drawn later than that.
constexpr size_t DragonCompany = 4;

}  // namespace

void SelectedClass::PickRandomEnemy()
{
    // The chances lie in the same order as the types, so the drawn index fits both. With no types,
    // the default Soldier1 stays.
    if (!Enemies.empty())
        SelectedEnemy = Enemies[size_t(Utility::RandomByChance(Weigths, TotalWeigths))];
}

SubAttackComposer::SubAttackComposer(int budget, int attackDifficulty)
    : m_Database(*GameDatabase::Instance()), m_Budget(float(budget)), m_AttackDifficulty(attackDifficulty)
{}

std::vector<EnemyType> SubAttackComposer::Compose(int budget, int attackDifficulty)
{
    SubAttackComposer draw(budget, attackDifficulty);
    // The leader sends one outside the weighted draw, so the class of a newly introduced enemy is
    // certain to appear.
    draw.AddEnemyOf(draw.SelectClasses());
    while (!draw.IsFull()) {
        draw.AddEnemyOf(draw.PickClass());
        const float left = draw.m_Budget - draw.m_Spent;
        // Classes too dear for the rest leave the draw. With a budget of 10 and only soldiers at 3
        // each, three of them leave 1; the soldiers are dropped, FallBackOnSoldiers brings them
        // back, and a fourth ends the loop at 12.
        std::erase_if(draw.m_Classes, [&](const SelectedClass* selected) { return selected->Difficulty > left; });
    }
    // A member of a local object is not moved implicitly; without the call the vector would be
    // copied.
    return std::move(draw.m_Enemies);
}

int SubAttackComposer::GetClassCount(int most)
{
    constexpr float SingleClassWeight = 10;
    constexpr float WeightPerFurtherClass = 20;
    if (most <= 1)
        return 1;
    std::vector<float> weights;
    // For most = 3 the weights are 10, 30 and 50: one class in 1 of 9 draws, two in 3 and three in
    // 5.
    for (int further = 0; further < most; ++further)
        weights.push_back(SingleClassWeight + WeightPerFurtherClass * float(further));
    return 1 + Utility::RandomByChance(weights);
}

SelectedClass& SubAttackComposer::SelectClasses()
{
    std::vector<EnemyClass> pool = m_Database.GetAvailableEnemyClasses(m_AttackDifficulty);
    const auto count = size_t(GetClassCount(m_Database.EnemyData->GetClassCount(m_Database.WaveNumber())));
    const auto select = [&](EnemyClass enemyClass) {
        // Validate appends to the record, so a class drawn twice would get its types and weights
        // doubled.
        std::erase(pool, enemyClass);
        return m_Classes.emplace_back(&Validate(enemyClass));
    };

    const std::vector<EnemyType>& available = m_Database.GetAvailableEnemies(m_AttackDifficulty);
    const auto newcomer =
        std::ranges::find_if(available, [&](EnemyType type) { return m_Database.IsEnemyIntroducedInThisAttack(type); });
    // The lambda returns the pointer by value, so it survives the later growth and sorting of
    // m_Classes.
    SelectedClass* introduced = newcomer == available.end() ? nullptr : select(EnemyClassEntity::GetClass(*newcomer));
    while (m_Classes.size() < count && !pool.empty())
        select(pool[size_t(Utility::RandomIndex(pool.size()))]);

    // Soldiers need a filled record even when not drawn: FallBackOnSoldiers may bring them in, and
    // with a Difficulty of 0 they would never use up the budget.
    if (std::ranges::count(m_Classes, EnemyClass::Soldier, &SelectedClass::Class) == 0)
        Validate(EnemyClass::Soldier);
    std::ranges::sort(m_Classes, std::greater(), &SelectedClass::Class);
    FallBackOnSoldiers();
    return introduced ? *introduced : *m_Classes.front();
}

SelectedClass& SubAttackComposer::Validate(EnemyClass enemyClass)
{
    SelectedClass& selected = m_Records[size_t(enemyClass)];
    selected.Class = enemyClass;
    for (EnemyType type : m_Database.GetAvailableEnemies(m_AttackDifficulty)) {
        if (EnemyClassEntity::GetClass(type) != enemyClass)
            continue;
        selected.Enemies.push_back(type);
        selected.TotalWeigths += selected.Weigths.emplace_back(m_Database.GetEnemy(type).Chance);
    }
    selected.PickRandomEnemy();

    const EnemyEntity& enemy = m_Database.GetEnemy(selected.SelectedEnemy);
    selected.Difficulty = float(std::max(enemy.Difficulty, 1));
    selected.MaxCount = enemy.CountByDifficulty().GetCount(float(m_AttackDifficulty));
    selected.Chance = m_Database.EnemyData->GetChance(enemyClass);
    return selected;
}

std::vector<float> SubAttackComposer::CalcWeigths() const
{
    std::vector<float> weights;
    std::ranges::transform(m_Classes, std::back_inserter(weights), &SelectedClass::Chance);
    return weights;
}

SelectedClass& SubAttackComposer::PickClass()
{
    FallBackOnSoldiers();
    // CalcWeigths keeps the order of m_Classes, so the drawn index can be used directly.
    return *m_Classes[m_Classes.size() == 1 ? 0 : size_t(Utility::RandomByChance(CalcWeigths()))];
}

void SubAttackComposer::AddEnemyOf(SelectedClass& selected)
{
    m_Enemies.push_back(selected.SelectedEnemy);
    m_Spent += selected.Difficulty;
    // The count drops after the enemy is added, so a class that starts at 0 still sends one if
    // picked.
    if (--selected.MaxCount < 1)
        std::erase(m_Classes, &selected);
}

void SubAttackComposer::FallBackOnSoldiers()
{
    if (!m_Classes.empty())
        return;
    SelectedClass& soldiers = m_Records[size_t(EnemyClass::Soldier)];
    m_Classes.push_back(&soldiers);
    // Soldiers dropped for their price return with their type and remaining count. Once that count
    // is used up they become Soldier1 with practically no limit, so Compose always has something
    // to add.
    if (soldiers.MaxCount < 1) {
        soldiers.SelectedEnemy = EnemyType::Soldier1;
        soldiers.MaxCount = std::numeric_limits<int>::max();
    }
}

bool SubAttackComposer::IsFull() const
{
    // A true dragon drawn second ends the list at four enemies, one drawn sixth ends it at six,
    // unless the budget runs out sooner.
    return m_Spent >= m_Budget || (m_Enemies.size() >= DragonCompany && std::ranges::any_of(m_Enemies, IsTrueDragon));
}

}  // namespace Thalor::Game
