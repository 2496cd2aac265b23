/*
 * Holds the device's profiles and hands them to the save format together with the index of the
 * active one.
 */
#include "game/core/profile/SaveData.h"

#include "game/core/profile/Profile.h"

namespace Thalor::Game {

using namespace Framework::IO;

void SaveData::AddProfile(std::shared_ptr<IProfile> profile)
{
    m_Profiles.push_back(std::move(profile));
}

void SaveData::RemoveAllProfiles()
{
    m_Profiles.clear();
    SetDirty();
}

void SaveData::ReplaceProfile(int index, std::shared_ptr<IProfile> newProfile)
{
    // The cast gives null for a null pointer as well as for a foreign type, so neither can replace
    // a profile.
    if (dynamic_cast<const Profile*>(newProfile.get()))
        m_Profiles.at(size_t(index)) = std::move(newProfile);
}

void SaveData::ListFields(FieldList& fields)
{
    fields("ActiveProfileIndex", ActiveProfileIndex);
    fields("Profiles", m_Profiles, &Profile::CreateProfile);
}

}  // namespace Thalor::Game
