/*
 * Maps the report records to their numbered wire fields; one listing serves both directions, so a
 * key changed here changes the saved and the loaded format together.
 */
#include "online/service/ReportRecords.h"

namespace Ovrel::Service {

void TextData::Fields(FieldList field)
{
    field(1, Text);
}

void BooleanData::Fields(FieldList field)
{
    field(1, Value);
}

void IntData::Fields(FieldList field)
{
    field(1, Value);
}

void AbuseUserData::Fields(FieldList field)
{
    field(1, Id);
    field(2, Sender);
    field(3, UserId);
    field(4, Reason);
    field(5, Message);
}

void AbuseUserDataCollection::Fields(FieldList field)
{
    // Two complaints put 2 under key 1 and go into the children AU_0 and AU_1.
    field.List(1, "AU_", Users);
}

void ErrorData::Fields(FieldList field)
{
    field(1, Id);
    field(2, AppId);
    field(3, UserId);
    field(4, Type);
    field(5, Condition);
    field(6, Stacktrace);
    field(7, Device);
    field(8, Version);
}

void ErrorDataCollection::Fields(FieldList field)
{
    field.List(1, "PD_", Errors);
}

}  // namespace Ovrel::Service
