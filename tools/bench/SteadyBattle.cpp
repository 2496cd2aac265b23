/*
 * Sets up a battle whose waves are switched off and feeds one spawner by hand. The constructor
 * prepares the profile, plays the opening until the wave manager is enabled, and takes over the
 * spawner. After that the caller aims and reinforces before each frame; kills and shots are
 * derived from the game's own counters.
 */
#include "bench/SteadyBattle.h"

#include "engine/Runtime.h"
#include "engine/scene/Scene.h"
#include "framework/core/health/Health.h"
#include "framework/core/time/UniversalTime.h"
#include "game/attack/AISpawner.h"
#include "game/battle/WaveManager.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/ActorManager.h"
#include "game/core/GlobalSettings.h"
#include "game/core/SceneNames.h"
#include "game/core/catalogue/WeaponEntity.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Bench {

using namespace Game;

namespace {

constexpr int MiniGunId = 106;
constexpr int FacedSpawnerId = 1;

// Seconds
constexpr double LongestOpening = 30;
constexpr double MusterTime = 10;  ///< In which an empty field is filled.

/// Quicker and steadier than a fair player, so that the gun is seldom idle.
constexpr Skill SharpShooter{.ReactionTime = 0.1f, .TurnSpeed = 400, .Tremor = 0.3f, .LeadError = 0.1f};

void PrepareProfile()
{
    Framework::UniversalTime::Instance()->Sync(Calendar::UtcNow());
    SaveGame& save = *SaveGame::MyInstance();
    save.LoadDatabase();
    save.GetProfile().SelectedWP = MiniGunId;
}

void PlayOpening(Runtime& runtime)
{
    Scenes::Load(GlobalSettings::SceneOf(GlobalSettings::DayLight::Day));
    // Lets the first load take place before the second scene is added to it.
    runtime.RunFrame();
    Scenes::Load(SceneNames::Logic, LoadMode::Additive);
    const double end = Time::RealNow() + LongestOpening;
    // The manager may not exist yet, so it is looked up anew in each round.
    while (!WaveManager::Instance() || !WaveManager::Instance()->IsEnabled()) {
        if (Time::RealNow() > end)
            throw std::runtime_error("The battle did not begin");
        runtime.RunFrame();
    }
    WaveManager::Instance()->SetEnabled(false);
}

AISpawner& FacedSpawner()
{
    for (AISpawner* spawner : Scenes::FindAll<AISpawner>())
        if (spawner->Id == FacedSpawnerId)
            return *spawner;
    throw std::runtime_error("The road ahead has no spawner");
}

/// One of each class in turn, tier by tier.
EnemyType TypeOfRecruit(int number)
{
    // The class moves on with each recruit and the tier after a full round: recruit 0 is class 0
    // in tier 0, and recruit EnemyClassCount is class 0 in tier 1.
    return EnemyType(number % EnemyClassCount * TiersPerEnemyClass + number / EnemyClassCount % TiersPerEnemyClass);
}

}  // namespace

SteadyBattle::SteadyBattle(Runtime& runtime, int enemyCount) : m_Gunner(SharpShooter), m_EnemyCount(enemyCount)
{
    PrepareProfile();
    PlayOpening(runtime);
    Player& player = *ActorManager::MainPlayer();
    player.GetHealth()->Invincible = true;
    player.WP->Entity()->HotPerShoot = 0;
    m_Spawner = FacedSpawner();
    // Only Reinforce is to release enemies.
    m_Spawner->SetEnabled(false);
}

void SteadyBattle::Aim()
{
    m_Gunner.Act();
}

int SteadyBattle::Kills() const
{
    // Whoever was released and is no longer alive: 55 released with 40 alive make 15 kills.
    return m_Spawner->SpawnCounter() - m_Spawner->NumberOfAliveObjects();
}

int SteadyBattle::Shots() const
{
    return ActorManager::MainPlayer()->WP->SilverShootCount();
}

bool SteadyBattle::Reinforce()
{
    if (m_Spawner->NumberOfAliveObjects() >= m_EnemyCount || Time::Now() < m_NextRelease)
        return false;
    // For 40 enemies, 10 / 40 = 0.25 seconds lie between releases. The time moves on even if the
    // spawn below fails, so a new attempt waits as long.
    m_NextRelease = Time::Now() + MusterTime / m_EnemyCount;

    SubAttackData recruit;
    recruit.Enemies = {TypeOfRecruit(m_Spawner->SpawnCounter())};
    m_Spawner->GetObject().Require<AISpawnerFeed>().SetData(std::move(recruit));
    return m_Spawner->Spawn();
}

}  // namespace Thalor::Bench
