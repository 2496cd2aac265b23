/*
 * Turns kills into coins and experience, and groups quick ones into a combo. Each kill adds its
 * distance-scaled reward to the open combo and restarts the interval timer; once that runs out,
 * Update closes the combo, which works out the bonus and adds to the totals. Events switch the
 * component off while the player is dead and when the game ends.
 */
#include "game/battle/combo/Combo.h"

#include "framework/core/math/MathHelper.h"
#include "framework/core/scenes/Fading.h"
#include "game/battle/hud/HeartPoundingText.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/profile/SaveGame.h"
#include "game/enemies/EnemyController.h"

namespace Thalor::Game {
namespace {

constexpr float DefaultInterval = 2;
constexpr float FullRewardDistance = 50;
constexpr float PointBlankShare = 0.5f;

float RewardShareAt(Vector3 position)
{
    // Measured along the ground from the world's origin. A kill at 25 earns 0.5 + 0.5 * 0.5 = 0.75
    // of the reward, and one at 50 earns all of it.
    return Math::Lerp(PointBlankShare, 1, Framework::MathHelper::HorizontalMagnitude(position) / FullRewardDistance);
}

/// Single precision and this order of the factors decide what is paid.
int32_t WithBonus(int32_t amount, float step, int32_t kills)
{
    // The bonus is rounded down before it is added: 10 coins, a step of 0.25 and 3 kills give
    // floor(7.5) = 7, so 17 in all.
    return Math::TruncateToInt(double(amount) + double(std::floor(step * float(kills) * float(amount))));
}

}  // namespace

void Combo::Start()
{
    GameEvents::EnemyKilled.Add(this, &Combo::GameEvents_EnemyKilled);
    GameEvents::PlayerDead.Add(this, [this] { SetEnabled(false); });
    GameEvents::PlayerAlived.Add(this, [this] { SetEnabled(true); });
    GameEvents::GameEnded.Add(this, [this] { SetEnabled(false); });

    const GameDatabase& database = *GameDatabase::Instance();
    const auto* weapon = database.Find<WeaponEntity>(SaveGame::MyInstance()->GetProfile().SelectedWP);
    m_Interval = weapon ? weapon->ComboInterval : DefaultInterval;
    m_MaxCombo = database.MaxCombo;
    // The share added per kill, so that a combo of MaxCombo kills reaches the full maximum.
    // MaxCombo must be above zero.
    m_XPComboStep = database.MaxXPComboPercent / float(m_MaxCombo);
    m_CointComboStep = database.MaxCointComboPercent / float(m_MaxCombo);

    CountFading->SetAlpha(0);
    CountFading->FadeInTime = CountFading->FadeOutTime = m_Interval;
}

void Combo::ResetTotal()
{
    // Leaves the open combo alone: its coins and experience still enter the fresh totals when it
    // closes, but its earlier kills no longer count in m_TotalKill.
    m_TotalKill = 0;
    m_TotalCoins = 0;
    m_TotalXP = 0;
}

void Combo::GameEvents_EnemyKilled(EnemyController& enemy)
{
    // The subscription outlives disabling, so kills still arrive here and have to be turned away.
    if (!IsEnabled())
        return;
    GameDatabase& database = *GameDatabase::Instance();
    const EnemyEntity& record = database.GetEnemy(enemy.EnemyType);
    const float share = RewardShareAt(enemy.GetTransform().Position());
    const int32_t xp = Math::FloorToInt(share * float(record.XpReward));
    const int32_t coins = Math::FloorToInt(share * float(record.CoinReward));

    m_XPs += xp;
    m_Coins += coins;
    ++m_Count;
    ++m_TotalKill;
    m_IntervalTW.Begin(m_Interval);

    ResultText->Hide();
    CountText->Show(Format::Convert(m_Count));
    CountFading->FadeToZero(true);

    GameEvents::RaiseXpEarned(xp);
    database.AddCurrency(CurrencyType::Coin, coins);
}

void Combo::Update()
{
    if (m_IntervalTW.IsEnabledAndOver())
        Close();
}

void Combo::Close()
{
    // Without this, Update would close an empty combo again on every frame.
    m_IntervalTW.End();
    const int32_t count = std::exchange(m_Count, 0);
    // The cap limits only the bonus. With a MaxCombo of 10, 14 kills are paid as 10 but still
    // shown and reported as 14.
    const int32_t paidKills = std::min(m_MaxCombo, count);
    const int32_t coins = WithBonus(std::exchange(m_Coins, 0), m_CointComboStep, paidKills);
    m_TotalXP += WithBonus(std::exchange(m_XPs, 0), m_XPComboStep, paidKills);

    if (coins > 0) {
        m_TotalCoins += coins;
        GameDatabase::Instance()->AddCurrency(CurrencyType::Coin, coins);
        ResultText->Show("+" + Format::Convert(count));
    }
    GameEvents::RaiseCombo(count);
}

}  // namespace Thalor::Game
