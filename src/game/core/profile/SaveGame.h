#pragma once

#include "framework/io/SaveGame.h"
#include "game/core/profile/Profile.h"

namespace Thalor::Game {

/// The game's save manager: moves the economy between the active profile and the GameDatabase, and keeps experience.
class SaveGame : public Framework::IO::SaveGame {
public:
    static constexpr int StartingCoins = 2000;

    static Ref<SaveGame> MyInstance();
    /// Pads the list with zeros to Profile::EnemyStartCount entries.
    static std::vector<int32_t> CheckEnemyCount(std::vector<int32_t> startAttacks);

    /// The active profile. Do not keep it: it may be replaced.
    Profile& GetProfile() const;

    /// Whether the GameDatabase holds the active profile's economy. Until it does, a save leaves the stored one alone.
    bool IsDatabaseLoaded() const { return m_IsDatabaseLoaded; }
    /// Does nothing until the clock is synced, since timed tasks need a time that can be trusted.
    void LoadDatabase() { LoadDatabase(GetProfile()); }

    /// The player's level, from 0.
    int64_t XpToLevel() const;
    /// Also gives the way to the next level, 0..1.
    int64_t XpToLevel(float& percent) const;
    int64_t LevelToXp(int64_t level) const;
    /// The total never falls below 0.
    void AddXp(int64_t xp);

    std::shared_ptr<Framework::IO::IProfile> CreateProfile() override { return Profile::CreateProfile(); }

protected:
    void Start() override;

    std::unique_ptr<Framework::IO::ISaveData> CreateSaveData() override;
    std::string SaveSecretKey() const override;
    void LoadProfileData(Framework::IO::IProfile& profile) override;
    void CommiteChanges(Framework::IO::IProfile& profile) override;
    void DefaultProfile(Framework::IO::IProfile& profile) override;

private:
    void LoadDatabase(const Profile& profile);

    bool m_IsDatabaseLoaded = false;
};

}  // namespace Thalor::Game
