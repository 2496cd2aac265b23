#pragma once

#include "framework/io/DateTime.h"

namespace Thalor::Framework::IO {

/// What the save manager needs of one player's progress. The game's profile adds its own fields and lists them all.
class IProfile : public SavableRecord {
public:
    Tracked<std::string> UserId;
    Tracked<std::string> GoogleId;
    Tracked<double> TotalPlayTime;    ///< Seconds of game time, summed at each save.
    Tracked<float> LastSaveGameTime;  ///< Game time of the last save or activation.
    Tracked<DateTime, MarkDirty::OnEveryWrite> LastSaveDateTime;

    /// Repairs what is missing after loading.
    virtual void Validate() = 0;
};

/// Profiles are shared, since the cloud or the account service may replace one while a screen still reads it.
using ProfileList = std::vector<std::shared_ptr<IProfile>>;

/// The saved whole. The game's save data lists its profiles with their factory:
/// `fields("Profiles", m_Profiles, &Profile::CreateProfile)`.
class ISaveData : public SavableRecord {
public:
    Tracked<int32_t> ActiveProfileIndex;

    /// The list itself, not a copy.
    virtual ProfileList& GetProfiles() = 0;
    virtual void AddProfile(std::shared_ptr<IProfile> profile) = 0;
    virtual void RemoveAllProfiles() = 0;
    virtual void ReplaceProfile(int index, std::shared_ptr<IProfile> newProfile) = 0;
};

}  // namespace Thalor::Framework::IO
