/*
 * Maps the mediation feed to records and finds a game's entry in it. The names in ListFields are
 * the feed's own, so renaming one cuts its member off from the feed.
 */
#include "ads/mediation/InterstitialData.h"

namespace Thalor::Advertisement {

using Framework::IO::FieldList;

void InterstitialData::Service::ListFields(FieldList& fields)
{
    fields("Name", Name);
    fields("Priority", Priority);
    fields("CacheEnable", CacheEnable);
}

void InterstitialData::Zone::ListFields(FieldList& fields)
{
    fields("Name", Name);
    fields("MaxDaily", MaxDaily);
    fields("IsEnable", IsEnable);
}

void InterstitialData::Game::ListFields(FieldList& fields)
{
    fields("Name", Name);
    fields("Id", Id);
    fields("Services", Services);
    fields("Zones", Zones);
    fields("UsePriorityAsChance", UsePriorityAsChance);
}

void InterstitialData::ListFields(FieldList& fields)
{
    fields("Games", Games);
}

const InterstitialData::Game* InterstitialData::Find(std::string_view id) const
{
    // Empty slots are passed over before an id is read. The result points into Games and holds
    // while that list is left alone.
    const auto found = std::ranges::find_if(Games, [id](const auto& game) { return game && game->Id == id; });
    return found != Games.end() ? &**found : nullptr;
}

}  // namespace Thalor::Advertisement
