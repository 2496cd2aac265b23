/*
 * Numbers the wire fields of the squad requests, their answers and the squad notices. Strings,
 * numbers and flags go straight under their keys, and enums go as one byte. No record here nests
 * another, so each is a flat set of keys.
 */
#include "online/service/SquadRequests.h"

namespace Ovrel::Service {

void LoadDivisionInput::Fields(FieldList field)
{
    field(1, SquadId);
    field(2, UserId);
}

void SquadSearchInput::Fields(FieldList field)
{
    field(1, Name);
    field(2, Longitude);
    field(3, Latitude);
    field(4, Page);
}

void NewSquadInput::Fields(FieldList field)
{
    field(1, LeaderUserId);
    field(2, Name);
    field(3, Longitude);
    field(4, Latitude);
    field(5, Icon);
    field(6, MinAllTimeMedals);
    field(7, MemberNeedAccepted);
    field(8, Message);
}

void CreateSquadOutput::Fields(FieldList field)
{
    field(1, Result);
    field(2, SquadId);
}

void ModifySquadInput::Fields(FieldList field)
{
    field(1, LeaderUserId);
    field(2, SquadId);
    field(3, Name);
    field(4, Icon);
    field(5, MinAllTimeMedals);
    field(6, MemberNeedAccepted);
    field(7, Message);
}

void LeaveJoinSquadInput::Fields(FieldList field)
{
    field(1, SquadId);
    field(2, UserId);
    field(3, LeaderId);
}

void JoinSquadOutput::Fields(FieldList field)
{
    // The state comes first here but second in SquadState, which has the same three fields, so the
    // two layouts cannot stand in for each other.
    field(1, State);
    field(2, SquadId);
    field(3, SquadName);
}

void AnswerJoinSquadInput::Fields(FieldList field)
{
    field(1, LeaderUserId);
    field(2, SquadId);
    field(3, RequestedUserId);
    field(4, Accepted);
}

void SquadState::Fields(FieldList field)
{
    field(1, SquadId);
    field(2, State);
    field(3, SquadName);
}

void SquadNameChangeData::Fields(FieldList field)
{
    field(1, Id);
    field(2, LeaderId);
    field(3, OldName);
    field(4, NewName);
}

}  // namespace Ovrel::Service
