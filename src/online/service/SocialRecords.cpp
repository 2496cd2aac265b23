/*
 * Numbers the fields of the message, search and friends records, and builds the requests that mark
 * messages as read. The keys set the wire's order, which need not follow the order of the members.
 * A collection nests its items as children, while a read request carries bare ids in one array.
 */
#include "online/service/SocialRecords.h"

namespace Ovrel::Service {

void ReadMessageInput::Fields(FieldList field)
{
    field(1, MessageIds);
}

void MessageData::Fields(FieldList field)
{
    field(1, MessageId);
    field(2, SenderId);
    field(3, RecieverId);
    field(4, Type);
    field(5, Data);
}

void MessageCollectionData::Fields(FieldList field)
{
    field.List(1, "MD_", Messages);
}

void PlayerSearchInput::Fields(FieldList field)
{
    field(1, Name);
    field(2, Page);
}

void SearchUserData::Fields(FieldList field)
{
    field(1, UserId);
    field(2, IsOnline);
    field(3, Data);
}

void PlayerSearchResult::Fields(FieldList field)
{
    field.List(1, "SD_", Users);
}

void MakeFriendsInput::Fields(FieldList field)
{
    field(1, UserId1);
    field(2, UserId2);
}

void FriendUserData::Fields(FieldList field)
{
    field(1, UserId);
    field(2, IsOnline);
    field(3, Wins);
    field(4, Loses);
    field(5, LastWinner);
    field(6, Data);
}

void FriendsData::Fields(FieldList field)
{
    // The count sits under key 2, as in BattlesData; key 1, the user id there, is not written
    // here.
    field.List(2, "Fr_", Friends);
}

void BattlesData::Fields(FieldList field)
{
    field(1, UserId);
    field.List(2, "Fr_", Friends);
}

void FriendsBattleData::Fields(FieldList field)
{
    field(1, UserId1);
    field(2, UserId2);
    field(3, WinnerId);
}

void RandomUserInputData::Fields(FieldList field)
{
    field(1, MinXP);
    field(2, MaxXP);
}

ReadMessageInput MessageData::GetInput() const
{
    ReadMessageInput input;
    input.MessageIds = std::vector{MessageId};
    return input;
}

ReadMessageInput MessageCollectionData::GetInput() const
{
    ReadMessageInput input;
    // Makes the optional hold an array before push_back reaches into it. With no messages the
    // request still holds an empty array, not none.
    input.MessageIds.emplace();
    for (const MessageData& message : Messages)
        input.MessageIds->push_back(message.MessageId);
    return input;
}

}  // namespace Ovrel::Service
