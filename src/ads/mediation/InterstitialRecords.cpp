/*
 * Lists the fields of the stored zone and service records by name, and gives the service record a
 * binary form of its own, in which position alone tells its two fields apart.
 */
#include "ads/mediation/InterstitialRecords.h"

namespace Thalor::Advertisement {

using namespace Framework::IO;

void InterstitialManager::AdZone::ListFields(FieldList& fields)
{
    fields("Name", Name);
    fields("IsEnable", IsEnable);
    fields("MaxDaily", MaxDaily);
    fields("DailyUseCount", DailyUseCount);
}

void InterstitialManager::AdZoneCollection::ListFields(FieldList& fields)
{
    fields("Zones", Zones);
}

void InterstitialManager::ServiceCollection::ServiceInfo::ListFields(FieldList& fields)
{
    fields("Name", Name);
    fields("Priority", Priority);
    fields("CacheEnable", CacheEnable);
}

void InterstitialManager::ServiceCollection::ListFields(FieldList& fields)
{
    fields("Services", Services);
    fields("UsePriorityAsChance", UsePriorityAsChance);
}

void InterstitialManager::ServiceCollection::Save(BinarySaveStream& stream) const
{
    // Load reads in this same order, flag first and list second; changing one side alone would
    // make it misread stored data.
    stream.Write(*UsePriorityAsChance);
    stream.Write(*Services);
}

void InterstitialManager::ServiceCollection::Load(BinaryLoadStream& stream)
{
    UsePriorityAsChance = stream.Read<bool>();
    Services = stream.Read<std::vector<ServiceInfo>>();
    // Filling the tracked fields is no edit: the record now matches what is stored.
    ClearDirty();
}

}  // namespace Thalor::Advertisement
