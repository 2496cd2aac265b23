/*
 * Hands the members of each league and reward record to a field list, under a number or a name.
 * The numbers are set here and do not follow the order of declaration: Taked comes first in the
 * reward records though it is declared last. A new member needs an entry here as well as its
 * declaration.
 */
#include "online/service/LeagueRecords.h"

namespace Ovrel::Service {

void LeagueUserData::Fields(FieldList field)
{
    field(1, UserId);
    field(2, LeagueId);
    field(3, Medals);
    field(4, AllTimeMedals);
    field(5, IsOnline);
    field(6, Data);
}

void LeagueData::Fields(FieldList field)
{
    field(1, Id);
    field(2, IsEnable);
    field(3, EndTime);
    field.List(4, "User_", Users);
}

void FindOpponentData::Fields(FieldList field)
{
    field(1, UserId);
    field(2, LeagueId);
    field(3, Power);
    field(4, XP);
}

// Here UserId is 2, while FindOpponentData has it as 1; numbers hold for one record only.
void OpponentData::Fields(FieldList field)
{
    field(1, Data);
    field(2, UserId);
}

void LeagueRewardData::Fields(FieldList field)
{
    field(1, Taked);
    field(2, League);
    field(3, Place);
    field(4, Reward);
}

void DivisionRewardData::Fields(FieldList field)
{
    field(1, Taked);
    field(2, NewDivision);
    field(3, PreDivision);
    field(4, SquadPlace);
    field(5, UserReward);
    field(6, SquadReward);
    field(7, UserPoints);
    field(8, SquadId);
    field(9, SquadName);
    field(10, SquadIcon);
}

void InviteFriendRewardData::Fields(FieldList field)
{
    field(1, Taked);
    field(2, Count);
}

// The parts are records with numbers of their own, so each is entered as a child under a letter.
void RewardData::Fields(FieldList field)
{
    field.Child("L", League);
    field.Child("D", Division);
    field.Child("I", InviteFriend);
}

}  // namespace Ovrel::Service
