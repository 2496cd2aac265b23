#include "app/Boot.h"
#include "engine/Runtime.h"
#include "engine/storage/TempDir.h"
#include "framework/core/time/UniversalTime.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/SaveGame.h"

#include <benchmark/benchmark.h>

namespace Thalor::Game {
namespace {

/// Everything owned, counted and upgraded, a repair running on each weapon, and every lesson seen.
void ReachLateGame(GameDatabase& database, Profile& profile)
{
    using namespace Framework::Managers;
    for (const Entity* entity : database.GetObject().GetAllInChildren<Entity>()) {
        database.Buy(entity->Id);
        database.Unlock(entity->Id);
        database.SetEntityCount(entity->Id, 1234);
        for (const Ref<EntityUpgrade>& upgrade : entity->GetUpgrades())
            upgrade->SetCurrentLevel(int(upgrade->Levels.size()));
        profile.AddId(entity->Id);
    }
    for (const Ref<WeaponEntity>& weapon : database.Weapons())
        database.CreateTask("Repair", weapon->Id, 1, TaskAction::SetEntityCount, 0, TaskPriceMode::BuyAtBegin, {},
                            3600);
}

/// Serialises, enciphers and flushes, as happens in mid-battle, so it must stay well under 5 ms. On the shared build
/// machine the median was 1.1 ms of wall time (4.4 ms under heavy load) and 0.9 ms of processor time; the rest is the
/// commit's sync.
void SaveLateGameProfile(benchmark::State& state)
{
    const TempDir dataDir;
    Runtime runtime({.DataDir = dataDir.Path(), .VirtualFrameTime = 1.0 / 60});
    App::StartServices();
    Framework::UniversalTime::Instance()->Sync(Calendar::UtcNow());
    SaveGame& saves = *SaveGame::MyInstance();
    saves.LoadDatabase();
    ReachLateGame(*GameDatabase::Instance(), saves.GetProfile());

    for (auto _ : state) {
        GameDatabase::Instance()->AddCurrency(CurrencyType::Coin, 1);
        saves.Save();
    }
}
BENCHMARK(SaveLateGameProfile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Thalor::Game
