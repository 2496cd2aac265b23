/*
 * Moves the economy between the active profile's text and the GameDatabase, and turns experience
 * into levels and back. Loading a profile clears m_IsDatabaseLoaded and tries to load its economy
 * at once; while the database or a synced clock is absent the flag stays false, and a later
 * LoadDatabase call can finish the job. A save writes the economy back only while the flag is set.
 */
#include "game/core/profile/SaveGame.h"

#include "framework/core/time/UniversalTime.h"
#include "framework/io/settings/GameSecrets.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/profile/SaveData.h"

namespace Thalor::Game {

using Framework::UniversalTime;
using Framework::IO::DateTime;
using Framework::IO::IProfile;

Ref<SaveGame> SaveGame::MyInstance()
{
    return dynamic_cast<SaveGame*>(Instance().Get());
}

std::vector<int32_t> SaveGame::CheckEnemyCount(std::vector<int32_t> startAttacks)
{
    startAttacks.resize(std::max(startAttacks.size(), Profile::EnemyStartCount));
    return startAttacks;
}

Profile& SaveGame::GetProfile() const
{
    // The cast gives null when there is no active profile and also when it is of another type;
    // both end in the exception.
    auto* profile = dynamic_cast<Profile*>(ActiveProfile().get());
    if (!profile)
        throw std::logic_error("There is no active profile");
    return *profile;
}

void SaveGame::Start()
{
    if (!m_IsDatabaseLoaded)
        LoadDatabase();
}

void SaveGame::LoadDatabase(const Profile& profile)
{
    const Ref<GameDatabase> database = GameDatabase::Instance();
    const Ref<UniversalTime> clock = UniversalTime::Instance();
    if (!database || !clock || !clock->IsSynced())
        return;

    database->Load(*profile.Database);
    m_IsDatabaseLoaded = true;
    // An empty text means that this economy was never saved, so only then are the starting coins
    // and the first weapon's ammunition given.
    if (!profile.Database->empty())
        return;
    database->AddCurrency(CurrencyType::Coin, StartingCoins);
    // The first weapon's throwing arm is loaded only while the player holds one; a shot is paid in coins and spends
    // none.
    database->Weapons().front()->BigBullet().SetCount(1);
}

int64_t SaveGame::XpToLevel() const
{
    return GameDatabase::Instance()->XpFormula->XpToLevel(double(GetProfile().XP));
}

int64_t SaveGame::XpToLevel(float& percent) const
{
    return GameDatabase::Instance()->XpFormula->XpToLevel(double(GetProfile().XP), percent);
}

int64_t SaveGame::LevelToXp(int64_t level) const
{
    return int64_t(GameDatabase::Instance()->XpFormula->LevelToXp(double(level)));
}

void SaveGame::AddXp(int64_t xp)
{
    if (xp == 0)
        return;
    Profile& profile = GetProfile();
    // A negative amount takes experience away: 50 with -80 gives max(-30, 0) = 0. The total is
    // stored before the event, so listeners that ask for it get the new one.
    profile.XP = std::max<int64_t>(profile.XP + xp, 0);
    GameEvents::RaiseXpChanged();
}

std::unique_ptr<Framework::IO::ISaveData> SaveGame::CreateSaveData()
{
    return SaveData::CreateSaveData();
}

std::string SaveGame::SaveSecretKey() const
{
    return Plugins::GameSecrets::Instance().SaveSecretKey();
}

void SaveGame::LoadProfileData(IProfile& profile)
{
    if (profile.LastSaveDateTime->Year < 1)
        profile.LastSaveDateTime = DateTime(Calendar::UtcNow());
    // Cleared first because LoadDatabase may return early: a flag left over from the previous
    // profile would let CommiteChanges write that profile's economy into this one.
    m_IsDatabaseLoaded = false;
    LoadDatabase(dynamic_cast<Profile&>(profile));
}

void SaveGame::CommiteChanges(IProfile& profile)
{
    if (const Ref<GameDatabase> database = GameDatabase::Instance(); database && m_IsDatabaseLoaded)
        dynamic_cast<Profile&>(profile).Database = database->Save();
}

void SaveGame::DefaultProfile(IProfile& record)
{
    auto& profile = dynamic_cast<Profile&>(record);
    // The empty text also makes the next LoadDatabase hand out the starting coins.
    profile.Database = std::string();
    profile.XP = 0;
    profile.PreXPLevel = 0;
    profile.AttackNumber = 1;
    profile.PreWaveNumber = 1;
    profile.LastGetDailyDateTime = DateTime::CreateBlank();
    profile.Ids.Edit().clear();
    profile.Validate();
    Framework::IO::SaveGame::DefaultProfile(profile);
}

}  // namespace Thalor::Game
