/*
 * Hands the members of each player record to a field list under fixed numbers. The numbers belong
 * to one record and cannot be carried over to a similar one, nor read off the order of
 * declaration. A member without an entry here stays unknown to the list.
 */
#include "online/service/PlayerRecords.h"

namespace Ovrel::Service {

void PlayerLeagueData::Fields(FieldList field)
{
    field(1, LeagueId);
    field(2, Medals);
    field(3, TotalMedals);
    field(4, Power);
    field(5, XP);
    field(6, State);
    field(7, StateEndTime);
}

// LeagueId is 1 here but 3 in PlayerSaveData, and Data is 9 here but 12 there, so the two lists
// cannot be shared.
void PlayerLoadData::Fields(FieldList field)
{
    field(1, LeagueId);
    field(2, Medals);
    field(3, TotalMedals);
    field(4, State);
    field(5, StateEndTime);
    field(6, SquadId);
    field(7, SquadPoints);
    field(8, Name);
    field(9, Data);
    field(10, Info);
}

void PlayerSaveData::Fields(FieldList field)
{
    field(1, UserId);
    field(2, Name);
    field(3, LeagueId);
    field(4, Medals);
    field(5, AllTimeMedals);
    field(6, SquadPoints);
    field(7, Power);
    field(8, XP);
    field(9, Golds);
    field(10, Cash);
    field(11, Email);
    field(12, Data);
    field(13, Info);
}

void PlayerInfoData::Fields(FieldList field)
{
    field(1, State);
    field(2, Info);
}

void EnableSaveOnlineData::Fields(FieldList field)
{
    field(1, UserId);
    field(2, SaveToken);
    field(3, Email);
}

void SaveOnlineResultData::Fields(FieldList field)
{
    field(1, UserId);
    field(2, Error);
}

void UserNameChangeData::Fields(FieldList field)
{
    field(1, Id);
    field(2, OldName);
    field(3, NewName);
}

void BanUserData::Fields(FieldList field)
{
    field(1, UserId);
    field(2, State);
    field(3, EndTime);
}

// History takes number 3, which moves EndTime to 4; in BanUserData it is 3.
void UserBanStateData::Fields(FieldList field)
{
    field(1, UserId);
    field(2, State);
    field(3, History);
    field(4, EndTime);
}

}  // namespace Ovrel::Service
