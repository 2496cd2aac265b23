/*
 * Binds the members of the house-ad feed and of the view counts to their stored keys. The feed's
 * root lists apps, medias and pages, and an app in turn lists its descriptions and identifiers, so
 * nested records are handled level by level. The key strings are part of the data format: one that
 * is changed here no longer matches data written under the old key.
 */
#include "ads/houseads/AdvertisementData.h"

namespace Thalor::Advertisement {

using Framework::IO::FieldList;

void AdvertisementData::AppDescription::ListFields(FieldList& fields)
{
    fields("Version", Version);
    fields("Language", Language);
    fields("Title", Title);
    fields("Description", Description);
    fields("LinkType", LinkType);
    fields("Webpage", Webpage);
    fields("Pinglish", Pinglish);
    fields("LandscapeImageUrl", LandscapeImageUrl);
    fields("PortraitImageUrl", PortraitImageUrl);
    fields("SmallBannerImageUrl", SmallBannerImageUrl);
    fields("MovieUrl", MovieUrl);
}

void AdvertisementData::Identifier::ListFields(FieldList& fields)
{
    fields("Id", Id);
    fields("Market", Market);
}

void AdvertisementData::App::ListFields(FieldList& fields)
{
    fields("Priority", Priority);
    fields("Name", Name);
    // A list of records comes with the function that creates its elements.
    fields("Descriptions", Descriptions, &AppDescription::CreateAppDescription);
    fields("Identifiers", Identifiers, &Identifier::CreateIdentifier);
    fields("CheckInstall", CheckInstall);
    fields("MaxViewCount", MaxViewCount);
    fields("StartDate", StartDate);
    fields("EndDate", EndDate);
}

void AdvertisementData::Media::ListFields(FieldList& fields)
{
    fields("AppId", AppId);
    fields("Market", Market);
    // These are plain strings, so no such function is passed.
    fields("AppNames", AppNames);
    fields("DeveloperName", DeveloperName);
    // True in a new Media, so a feed turns the reports off by writing false.
    fields("PostViewReport", PostViewReport);
    fields("OnePerRun", OnePerRun);
}

void AdvertisementData::PageUrl::ListFields(FieldList& fields)
{
    fields("Name", Name);
    fields("Language", Language);
    fields("Adress", Adress);
}

void AdvertisementData::ListFields(FieldList& fields)
{
    fields("Apps", Apps, &App::CreateApp);
    fields("Medias", Medias, &Media::CreateMedia);
    fields("Pages", Pages, &PageUrl::CreatePageUrl);
}

void ViewedApps::App::ListFields(FieldList& fields)
{
    fields("Name", Name);
    fields("Count", Count);
}

void ViewedApps::ListFields(FieldList& fields)
{
    fields("Apps", Apps);
}

}  // namespace Thalor::Advertisement
