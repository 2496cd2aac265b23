/*
 * Names the feed elements that each record reads and writes, with a factory for the entries of
 * each list.
 */
#include "online/servercontrol/AppVersionData.h"

namespace Thalor::ServerControl {

void AppVersionData::AppVersion::ListFields(FieldList& fields)
{
    // These strings are the format of both the download and the kept copy, so renaming one loses
    // that value from existing texts.
    fields("VersionCode", VersionCode);
    fields("Version", Version);
    fields("Descriptions", Descriptions, CreateVersionDescription);
}

void AppVersionData::App::ListFields(FieldList& fields)
{
    fields("Id", Id);
    fields("MinVersion", MinVersion);
    fields("Versions", Versions, CreateAppVersion);
    fields("Market", Market);
    fields("Major", Major);
    fields("Minor", Minor);
    fields("MinMajor", MinMajor);
    fields("MinMinor", MinMinor);
    fields("Descriptions", Descriptions, CreateVersionDescription);
}

void AppVersionData::ListFields(FieldList& fields)
{
    fields("Apps", Apps, CreateApp);
}

}  // namespace Thalor::ServerControl
