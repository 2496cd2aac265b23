#pragma once

#include "engine/scene/Component.h"
#include "framework/io/ICloudSave.h"
#include "framework/io/ISaveData.h"

namespace Thalor::Framework::IO {

/// Owns the player's progress for the whole run: the profiles, kept enciphered in the preference store, and a copy of
/// the active one in the cloud. It loads when it is created. The game derives from it and supplies the records.
class SaveGame : public Component {
public:
    /// A cloud profile must be ahead by more than this many seconds of play to replace the local one.
    static constexpr double CloudLeadNeeded = 30;

    /// Raised after another profile has become the active one.
    Event<> ProfileChanged;

    static Ref<SaveGame> Instance() { return s_Instance; }
    /// Plugs in the games service for this run. Without one, nothing goes to the cloud.
    static void SetCloud(std::unique_ptr<ICloudSave> cloud);

    int ActiveProfileIndex() const { return m_ActiveProfileIndex; }
    /// Throws std::out_of_range when there is no such profile.
    void SetActiveProfileIndex(int index);
    /// Null before loading.
    std::shared_ptr<IProfile> ActiveProfile() const { return ProfileAt(m_ActiveProfileIndex); }

    /// Commits the running game to the active profile, stamps it and stores everything.
    void Save(bool cloud = false);
    void Save(ISaveData& saveData);
    virtual void SaveCloud();
    /// Stores default data. What is in memory stays, and a later Save stores that again.
    void ResetSaveGame();

    /// False, with nothing changed, when no profile has the id.
    bool SelectProfileByUserId(std::string_view userId);
    /// When no profile has the id, the first one without an id takes it, or else a new one is added.
    void SelectProfileByGoogleId(std::string_view googleId);
    /// -1 when no profile has the id.
    int FindProfileByGoogleId(std::string_view googleId) const;

    /// Does nothing for an index outside the list. The active profile's replacement is loaded into the running game,
    /// but ProfileChanged is not raised.
    void ReplaceProfile(int index, std::shared_ptr<IProfile> newProfile);
    void ReplaceActiveProfile(std::shared_ptr<IProfile> newProfile);
    /// Lets a profile from the cloud replace the local one of its Google id, if OweriteProfile agrees. Does not save.
    void LoadProfile(ByteSpan cloudData);

    /// An empty profile, as for loading into.
    virtual std::shared_ptr<IProfile> CreateProfile() = 0;
    /// A new player's profile. It is not added anywhere.
    std::shared_ptr<IProfile> CreateNewProfile();

    virtual std::string SaveSlot() const { return "Autosaved"; }
    virtual std::string SaveKey() const { return "KEY_SAVE"; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual std::unique_ptr<ISaveData> CreateSaveData() = 0;
    virtual std::string SaveSecretKey() const = 0;
    /// Brings a profile that has become active into the running game.
    virtual void LoadProfileData(IProfile& profile) = 0;
    /// Writes the running game into the profile, just before it is stored.
    virtual void CommiteChanges(IProfile& profile) = 0;

    virtual void DefaultSaveData(ISaveData& saveData);
    virtual void DefaultProfile(IProfile& profile);
    virtual bool OweriteProfile(const IProfile& oldProfile, const IProfile& newProfile) const;

private:
    void LoadGame();
    void LoadStoredData();
    void StartOverFromUnreadableData();
    void RepairProfileList();
    void Activate(IProfile& profile);
    void Stamp(IProfile& profile);
    std::shared_ptr<IProfile> ProfileAt(int index) const;
    int FindProfile(Tracked<std::string> IProfile::*id, std::string_view wanted) const;

    static inline Ref<SaveGame> s_Instance;
    std::unique_ptr<ISaveData> m_SaveData;
    int m_ActiveProfileIndex = -1;
};

}  // namespace Thalor::Framework::IO
