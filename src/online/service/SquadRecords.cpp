/*
 * Lists the wire fields of squads, members and divisions, and holds the helpers for donated cards.
 * A division nests the player's squad, the squad its members, and each member a card record, so
 * saving a DivisionData also runs WarcardData::Save for each of them. In the card helpers a zero
 * byte is an empty slot.
 */
#include "online/service/SquadRecords.h"

namespace Ovrel::Service {

void WarcardData::Fields(FieldList field)
{
    field(1, UserId);
    field(2, Reputation);
    field(3, DonatedBuddy);
    field(4, DonatedCards);
}

void SquadUserData::Fields(FieldList field)
{
    field(1, UserId);
    field(2, Points);
    field(3, LeagueId);
    field(4, Degree);
    field(5, IsOnline);
    field(6, Order);
    field(7, Data);
    field.Child("WC", Warcards);
}

void SquadData::Fields(FieldList field)
{
    field(1, SquadId);
    field(2, Points);
    field(3, Wins);
    field(4, BattleWins);
    field(5, BattleLosses);
    field(6, Name);
    field(7, BestPoints);
    field(8, LeaderUserId);
    field(9, Division);
    field(10, Power);
    field(11, Medals);
    field(12, BestMedals);
    field(13, TotalMedals);
    field(14, Icon);
    field(15, GlobalPosition);
    field(16, Longitude);
    field(17, Latitude);
    field(18, XP);
    field(19, MinAllTimeMedals);
    field(20, MemberNeedAccepted);
    field(21, Message);
    field.List(22, "M_", Members);
}

void PlayerSquadInfoData::Fields(FieldList field)
{
    field(1, UserId);
    field(2, Info);
}

void SquadInfoData::Fields(FieldList field)
{
    field(1, SquadId);
    field.List(2, "M_", Members);
}

void DivisionSquadData::Fields(FieldList field)
{
    field(1, SquadId);
    field(2, Name);
    field(3, Members);
    field(4, Points);
    field(5, Icon);
    field(6, Longitude);
    field(7, Latitude);
    field(8, Medals);
    field(9, TotalMedals);
    field(10, Xp);
    field(11, MinAllTimeMedals);
    field(12, MemberNeedAccepted);
    field(13, Division);
}

void DivisionData::Fields(FieldList field)
{
    field(1, Id);
    field(2, EndTime);
    field.Child("PS", PlayerSquad);
    field.List(3, "SQ_", Squads);
    field.List(4, "RJ_", RequestedJoinUsers);
    // This default differs from the member's own: without key 5 a division loads as enabled,
    // though a new DivisionData starts as disabled.
    field(5, IsEnabled, true);
}

void SquadSearchResult::Fields(FieldList field)
{
    field.List(1, "DS_", Squads);
}

void WarcardData::Save(StreamObject& writer)
{
    // Runs before the fields are listed, so that eight slots are written. It changes this record
    // too, not just the output.
    Validate();
    Record::Save(writer);
}

void WarcardData::Validate()
{
    // An array of 7 or 9 bytes is replaced whole, not padded or cut.
    if (!DonatedCards || DonatedCards->size() != SlotCount)
        DonatedCards = Bytes(SlotCount);
}

bool WarcardData::HasDonatedCard() const
{
    return DonatedBuddy || (DonatedCards && std::ranges::any_of(*DonatedCards, [](uint8_t card) { return card != 0; }));
}

int WarcardData::GetFirstEmptySlot() const
{
    // No array counts as no free slot, so HasEmptyCard is false until Validate has made one.
    if (!DonatedCards)
        return -1;
    const auto slot = std::ranges::find(*DonatedCards, 0);
    return slot != DonatedCards->end() ? int(slot - DonatedCards->begin()) : -1;
}

void WarcardData::Rearrange()
{
    // The inner call shifts the cards forward and returns the leftover tail, whose content is
    // unspecified until fill clears it: 5 0 7 0 becomes 5 7 0 0.
    if (DonatedCards)
        std::ranges::fill(std::ranges::remove(*DonatedCards, 0), 0);
}

PlayerSquadInfoData SquadInfoData::GetMember(std::string_view userId) const
{
    if (const auto found = std::ranges::find(Members, userId, &PlayerSquadInfoData::UserId); found != Members.end())
        return *found;
    PlayerSquadInfoData stranger;
    stranger.UserId = userId;
    return stranger;
}

}  // namespace Ovrel::Service
