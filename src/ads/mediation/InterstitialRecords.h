#pragma once

#include "ads/mediation/InterstitialManager.h"

// What the mediation keeps in the preference store.

namespace Thalor::Advertisement {

struct InterstitialManager::AdZoneCollection : Framework::IO::Record {
    std::vector<AdZone> Zones;

    void ListFields(Framework::IO::FieldList& fields) override;
};

struct InterstitialManager::ServiceCollection : Framework::IO::SavableRecord {
    struct ServiceInfo : SavableRecord {
        Framework::IO::Tracked<std::string> Name;
        Framework::IO::Tracked<float> Priority;
        Framework::IO::Tracked<bool> CacheEnable = true;

        void ListFields(Framework::IO::FieldList& fields) override;
    };

    Framework::IO::Tracked<std::vector<ServiceInfo>> Services;
    Framework::IO::Tracked<bool> UsePriorityAsChance;

    void ListFields(Framework::IO::FieldList& fields) override;

    // The binary form has the two fields the other way round.
    using SavableRecord::Load;
    using SavableRecord::Save;
    void Save(Framework::IO::BinarySaveStream& stream) const override;
    void Load(Framework::IO::BinaryLoadStream& stream) override;
};

}  // namespace Thalor::Advertisement
