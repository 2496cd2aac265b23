/*
 * Holds the player's progress in one save data object: LoadGame fills it from SecurePrefs,
 * SetActiveProfileIndex picks the profile in play, and Save stamps that profile and writes the
 * whole back. Stored data that was edited or can not be read is copied aside before defaults take
 * its place. The cloud carries a single profile as XML: SaveCloud sends the active one, and
 * LoadProfile lets a remote one replace its local match when it leads by enough play time.
 */
#include "framework/io/SaveGame.h"

#include "engine/core/Utf8.h"
#include "framework/core/time/UniversalTime.h"
#include "framework/io/SaveUtil.h"
#include "framework/io/SecurePrefs.h"

namespace Thalor::Framework::IO {
namespace {

RunWide<std::unique_ptr<ICloudSave>> s_Cloud;

/// The cloud slot holds ASCII, with '?' for every other character.
template <class Characters>
std::string ToAscii(const Characters& characters)
{
    std::string ascii;
    // SaveCloud passes decoded text, so an accented letter becomes one '?'. LoadProfile passes raw
    // bytes, where each byte from 0x80 up becomes one.
    for (const auto character : characters)
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii;
}

float GameTime()
{
    return static_cast<float>(Time::Now());
}

}  // namespace

void SaveGame::SetCloud(std::unique_ptr<ICloudSave> cloud)
{
    s_Cloud = std::move(cloud);
}

void SaveGame::OnCreate()
{
    // A second instance removes itself without loading, so the first keeps its unsaved progress.
    if (s_Instance) {
        GetObject().Destroy();
        return;
    }
    s_Instance = this;
    GetObject().KeepAcrossLoads();
    LoadGame();
}

void SaveGame::OnDestroy()
{
    // A duplicate that removed itself in OnCreate must not clear the pointer to the first
    // instance.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void SaveGame::LoadGame()
{
    m_SaveData = CreateSaveData();
    try {
        LoadStoredData();
    } catch (const std::exception& error) {
        Log::Exception(error);
        StartOverFromUnreadableData();
    }
    // Has to come before the activation below, which throws for an index without a profile.
    RepairProfileList();
    SetActiveProfileIndex(m_SaveData->ActiveProfileIndex);
}

void SaveGame::LoadStoredData()
{
    if (!SecurePrefs::HasKey(SaveKey()))
        return;

    SaveUtil::LoadXmlFromPrefs(*m_SaveData, SaveKey(), SaveSecretKey());
    if (SecurePrefs::HasBeenEdited) {
        Log::Warning("save game modified outside of game");
        SecurePrefs::CopyAside(SaveKey());
        // Only the object in memory starts over here; the stored save stays until the next Save.
        DefaultSaveData(*m_SaveData);
    }
}

void SaveGame::StartOverFromUnreadableData()
{
    // The fault may be only a wrong deployment file, and this is the one copy of the player's progress.
    SecurePrefs::CopyAside(SaveKey());
    // The failed load may have filled part of the old object, so a new one takes its place.
    m_SaveData = CreateSaveData();
    DefaultSaveData(*m_SaveData);
    Save(false);
}

/// Leaves at least one profile, no empty slot, and the index on the profile that it named, or else on the first.
void SaveGame::RepairProfileList()
{
    // Remembers the profile rather than its index, because erasing empty slots moves the rest: in
    // [null, A, B] with index 2, B ends up at 1. An index that names no profile becomes 0.
    const std::shared_ptr<IProfile> active = ProfileAt(m_SaveData->ActiveProfileIndex);
    ProfileList& profiles = m_SaveData->GetProfiles();
    std::erase(profiles, nullptr);
    m_SaveData->ActiveProfileIndex =
        active ? static_cast<int>(std::ranges::find(profiles, active) - profiles.begin()) : 0;
    if (profiles.empty())
        DefaultSaveData(*m_SaveData);
}

void SaveGame::SetActiveProfileIndex(int index)
{
    if (index == m_ActiveProfileIndex)
        return;
    const std::shared_ptr<IProfile> profile = ProfileAt(index);
    // Thrown before anything changes, so the previous profile stays active.
    if (!profile)
        throw std::out_of_range("There is no profile " + std::to_string(index));

    m_ActiveProfileIndex = index;
    m_SaveData->ActiveProfileIndex = index;
    Activate(*profile);
    // Raised last, so listeners find both indexes set and the profile validated.
    ProfileChanged.Raise();
}

void SaveGame::Activate(IProfile& profile)
{
    // Restarts the clock, so time spent before this activation is not added to the profile.
    profile.LastSaveGameTime = GameTime();
    LoadProfileData(profile);
    profile.Validate();
}

void SaveGame::Save(bool cloud)
{
    if (!m_SaveData)
        return;
    if (const std::shared_ptr<IProfile> profile = ActiveProfile()) {
        CommiteChanges(*profile);
        Stamp(*profile);
    }
    // The local save comes first; if it throws, nothing is sent to the cloud.
    Save(*m_SaveData);
    if (cloud)
        SaveCloud();
}

void SaveGame::Stamp(IProfile& profile)
{
    // Adds the time since the last mark, then moves the mark so that no second counts twice. With
    // a total of 100, a mark of 40 and a game time of 70, the total becomes 130; a save at 75 then
    // adds 5.
    profile.TotalPlayTime += GameTime() - profile.LastSaveGameTime;
    profile.LastSaveGameTime = GameTime();
    profile.LastSaveDateTime = DateTime(UniversalTime::Instance() ? UniversalTime::Now() : Calendar::LocalNow());
}

void SaveGame::Save(ISaveData& saveData)
{
    SaveUtil::SaveXmlToPrefs(saveData, SaveKey(), SaveSecretKey());
    // Reached only when the write raised no error, so a failed save leaves the data dirty.
    saveData.ClearDirty();
}

void SaveGame::SaveCloud()
{
    ICloudSave* cloud = s_Cloud->get();
    const std::shared_ptr<IProfile> profile = ActiveProfile();
    if (!profile || !cloud || !cloud->CanCommit(SaveSlot()))
        return;

    const std::string text = ToAscii(Utf8::Decode(SaveUtil::SaveToXmlContent(*profile)));
    cloud->Commit(SaveSlot(), AsBytes(text), "Auto Save");
}

void SaveGame::ResetSaveGame()
{
    // Works on a separate object: the stored save is replaced, while m_SaveData and the active
    // profile stay as they are.
    const std::unique_ptr<ISaveData> saveData = CreateSaveData();
    DefaultSaveData(*saveData);
    Save(*saveData);
}

bool SaveGame::SelectProfileByUserId(std::string_view userId)
{
    const int index = FindProfile(&IProfile::UserId, userId);
    if (index >= 0)
        SetActiveProfileIndex(index);
    return index >= 0;
}

void SaveGame::SelectProfileByGoogleId(std::string_view googleId)
{
    int index = FindProfileByGoogleId(googleId);
    if (index < 0)
        index = FindProfileByGoogleId("");
    if (index < 0) {
        // The new profile's index is the list size before the add, so 2 when there are two
        // profiles. This relies on AddProfile appending.
        index = static_cast<int>(m_SaveData->GetProfiles().size());
        m_SaveData->AddProfile(CreateNewProfile());
    }
    // Set before the activation, so listeners of ProfileChanged already see the id.
    ProfileAt(index)->GoogleId = std::string(googleId);
    SetActiveProfileIndex(index);
}

int SaveGame::FindProfileByGoogleId(std::string_view googleId) const
{
    return FindProfile(&IProfile::GoogleId, googleId);
}

int SaveGame::FindProfile(Tracked<std::string> IProfile::*id, std::string_view wanted) const
{
    // Stops at the first null, whether past the end or an empty slot, so it relies on
    // RepairProfileList having removed empty slots.
    for (int index = 0; const std::shared_ptr<IProfile> profile = ProfileAt(index); ++index) {
        if (*((*profile).*id) == wanted)
            return index;
    }
    return -1;
}

std::shared_ptr<IProfile> SaveGame::ProfileAt(int index) const
{
    if (!m_SaveData || index < 0 || index >= std::ssize(m_SaveData->GetProfiles()))
        return nullptr;
    return m_SaveData->GetProfiles()[static_cast<size_t>(index)];
}

void SaveGame::ReplaceProfile(int index, std::shared_ptr<IProfile> newProfile)
{
    if (!newProfile || !ProfileAt(index))
        return;

    m_SaveData->ReplaceProfile(index, newProfile);
    newProfile->Validate();
    // The newcomer's LastSaveGameTime may come from another run's clock. Activating it sets a
    // fresh mark, or the next Stamp would add a wrong span.
    if (index == m_ActiveProfileIndex)
        Activate(*ActiveProfile());
}

void SaveGame::ReplaceActiveProfile(std::shared_ptr<IProfile> newProfile)
{
    ReplaceProfile(m_ActiveProfileIndex, std::move(newProfile));
}

void SaveGame::LoadProfile(ByteSpan cloudData)
{
    if (cloudData.empty())
        return;

    int index = -1;
    // Keeps the old profile alive through the swap, so the handler can put it back if validating
    // or activating the new one throws. It is still null when the failure comes before the lookup.
    std::shared_ptr<IProfile> local;
    try {
        const std::shared_ptr<IProfile> remote = CreateProfile();
        SaveUtil::LoadFromXmlContent(*remote, ToAscii(cloudData));
        remote->Validate();

        index = FindProfileByGoogleId(*remote->GoogleId);
        // Without a match the index is -1 and this gives null, so the remote profile is dropped.
        local = ProfileAt(index);
        if (local && OweriteProfile(*local, *remote))
            ReplaceProfile(index, remote);
    } catch (const std::exception& error) {
        Log::Exception(error);
        if (local)
            m_SaveData->ReplaceProfile(index, local);
    }
}

bool SaveGame::OweriteProfile(const IProfile& oldProfile, const IProfile& newProfile) const
{
    // The lead must be exceeded, not just met: were it 60, a local total of 1000 would survive a
    // remote 1060 but not 1061.
    return newProfile.TotalPlayTime > oldProfile.TotalPlayTime + CloudLeadNeeded;
}

std::shared_ptr<IProfile> SaveGame::CreateNewProfile()
{
    std::shared_ptr<IProfile> profile = CreateProfile();
    DefaultProfile(*profile);
    return profile;
}

void SaveGame::DefaultSaveData(ISaveData& saveData)
{
    saveData.RemoveAllProfiles();
    saveData.AddProfile(CreateNewProfile());
    saveData.ActiveProfileIndex = 0;
}

void SaveGame::DefaultProfile(IProfile& profile)
{
    profile.UserId = "";
    profile.GoogleId = "";
    // Starts the clock at creation, so the first Stamp does not count game time from before the
    // profile existed.
    profile.LastSaveGameTime = GameTime();
    profile.TotalPlayTime = 0;
    profile.LastSaveDateTime = DateTime(Calendar::UtcNow());
}

}  // namespace Thalor::Framework::IO
