/*
 * Lists the fields of the news records by name, for reading and writing them.
 */
#include "ads/news/NotificationData.h"

namespace Thalor::Advertisement {

using Framework::IO::FieldList;

void NotificationData::Notification::ListFields(FieldList& fields)
{
    // The names belong to the stored format; renaming one would leave existing data unread.
    fields("Id", Id);
    fields("AppId", AppId);
    fields("Markets", Markets);
    fields("Title", Title);
    fields("Text", Text);
    fields("Link", Link);
    fields("LinkType", LinkType);
    fields("ImageUrl", ImageUrl);
    fields("ForceShow", ForceShow);
    fields("ImageName", ImageName);
    fields("Read", Read);
    fields("StartDate", StartDate);
    fields("EndDate", EndDate);
    fields("LineCount", LineCount);
    fields("Language", Language);
    fields("Button", Button);
}

void NotificationData::ListFields(FieldList& fields)
{
    // The factory makes the shared record for each list entry.
    fields("Notifications", Notifications, &Notification::CreateNotification);
}

}  // namespace Thalor::Advertisement
