#pragma once

#include "framework/io/ISaveData.h"

namespace Thalor::Game {

/// The saved whole: the profiles of this device, and which of them is playing.
class SaveData final : public Framework::IO::ISaveData {
public:
    static std::unique_ptr<SaveData> CreateSaveData() { return std::make_unique<SaveData>(); }

    Framework::IO::ProfileList& GetProfiles() override { return m_Profiles; }
    void AddProfile(std::shared_ptr<Framework::IO::IProfile> profile) override;
    void RemoveAllProfiles() override;
    /// Ignores what is not a profile of this game.
    void ReplaceProfile(int index, std::shared_ptr<Framework::IO::IProfile> newProfile) override;

private:
    void ListFields(Framework::IO::FieldList& fields) override;

    Framework::IO::ProfileList m_Profiles;
};

}  // namespace Thalor::Game
