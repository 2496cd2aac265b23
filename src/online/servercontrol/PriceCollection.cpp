#include "online/servercontrol/PriceCollection.h"

namespace Thalor::ServerControl {

void PriceCollection::OffPackage::ListFields(FieldList& fields)
{
    fields("N", Name);
    fields("PR", Price);
    fields("PE", Percent);
}

bool PriceCollection::OffPrice::RunsAt(CalendarTime time) const
{
    return Start->IsCalendarDate() && End->IsCalendarDate() && Start->ToSystem() <= time && time <= End->ToSystem();
}

void PriceCollection::OffPrice::ListFields(FieldList& fields)
{
    fields("Name", Name);
    fields("PKS", Packages, CreateOffPackage);
    fields("S", Start);
    fields("E", End);
    fields("Descriptions", Descriptions, CreateOffDescription);
}

void PriceCollection::OffPrice::OnLoaded()
{
    FeedRecord::OnLoaded();
    for (auto* bound : {&Start, &End})
        if ((*bound)->Year < 1)
            *bound = Framework::IO::DateTime::CreateBlank();
}

void PriceCollection::BuyPackage::ListFields(FieldList& fields)
{
    fields("ID", Id);
    fields("CS", Credits);
    fields("PR", Price);
    fields("EX", Extra);
}

void PriceCollection::BuyPackageCollection::ListFields(FieldList& fields)
{
    fields("Packs", Packs, CreateBuyPackage);
}

void PriceCollection::Game::ListFields(FieldList& fields)
{
    fields("NM", Name);
    fields("ID", Id);
    fields("OS", Offs, CreateOffPrice);
    fields("PS", Packages, CreateBuyPackage);
}

void PriceCollection::ListFields(FieldList& fields)
{
    fields("GS", Games, CreateGame);
}

}  // namespace Thalor::ServerControl
