/*
 * Holds the rules of each league and decides where one user goes next. CalcLeagueAdvancement asks
 * MoveOf about every user once for each direction, so the answer must depend on the arguments
 * alone, or a user could land in two sections or none.
 */
#include "online/service/LeagueDesc.h"

namespace Ovrel::Service {

namespace {

using enum LeagueId;
using enum LeagueAdvancement;

// clang-format off
constexpr LeagueDesc Leagues[] = {
    // league, days, advancement, advance, demote, battle cash, squad points, first place
    {None,     1, Fixed,     10, -1,  200, 2,  100},
    {Rookie3,  1, Fixed,     50, -1,  400, 1, 1000},
    {Rookie2,  1, Fixed,    100, -1,  500, 1, 1200},
    {Rookie1,  1, Fixed,    150, -1,  600, 1, 1400},
    {Bronze3,  1, Relative,  50, -1,  800, 2, 2000},
    {Bronze2,  1, Relative,  50, 30,  900, 2, 2250},
    {Bronze1,  1, Relative,  50, 30, 1000, 2, 2500},
    {Silver3,  3, Relative,  30, -1, 1250, 3, 3000},
    {Silver2,  3, Relative,  30, 30, 1500, 3, 3250},
    {Silver1,  3, Relative,  30, 30, 1750, 3, 3500},
    {Gold3,    7, Relative,  10, -1, 2000, 4, 4000},
    {Gold2,    7, Relative,  10, 30, 2250, 4, 4250},
    {Gold1,    7, Relative,  10, 30, 2500, 4, 4500},
    {Elite3,   7, Relative,  10, 30, 2750, 5, 5000},
    {Elite2,   7, Relative,  10, 30, 3000, 5, 5250},
    {Elite1,   7, Relative,  10, 30, 3250, 5, 5500},
    {Master3,  7, Relative,  10, 30, 3500, 6, 6000},
    {Master2,  7, Relative,  10, 30, 3750, 6, 6250},
    {Master1,  7, Relative,  10, 30, 4000, 6, 6500},
    {Champion, 7, Relative,   0, 30, 5000, 7, 7000},
};
// clang-format on

}  // namespace

const LeagueDesc* LeagueDesc::GetDesc(LeagueId id)
{
    return size_t(id) < std::size(Leagues) ? &Leagues[size_t(id)] : nullptr;
}

// Called before the users are ranked, so a bad number leaves their order untouched.
const LeagueDesc& LeagueDesc::Require(LeagueId id)
{
    if (const LeagueDesc* league = GetDesc(id))
        return *league;
    throw std::out_of_range(fmt::format("{} is no league.", int(id)));
}

LeagueId LeagueDesc::After(Move move) const
{
    return LeagueId(std::clamp(int(Id) + int(move), int(None), int(Champion)));
}

// With 35 users in Gold2 the shares are 3 and 10: positions 0 to 3 go up and 26 to 34 go down,
// provided those who go up have a medal.
LeagueDesc::Move LeagueDesc::MoveOf(int position, int userCount, int medals) const
{
    const bool isContest = userCount >= MINUSERINLEAGUE;
    if (Advancement == Fixed)
        return isContest && medals >= AdvanceValue ? Move::Up : Move::Stay;

    // The server's bounds let one more go up, and one fewer go down, than the percentages say.
    const auto share = [&](int percent) { return int(std::floor(PercentOf(percent, userCount))); };
    // Champion's share is 0, which position 0 would still meet; without the last test its leader
    // would get a section apart for the same league.
    if (isContest && medals >= 1 && position <= share(AdvanceValue) && Id != Champion)
        return Move::Up;
    // No medals means going down from Bronze1 upward, whatever the table's size and even where
    // DemotePercent is -1.
    const bool wasIdle = medals == 0 && After(Move::Down) >= Bronze2;
    // A percentage of -1 is floored to a negative share, which puts the limit beyond the last
    // position.
    return wasIdle || (isContest && position > userCount - share(DemotePercent)) ? Move::Down : Move::Stay;
}

}  // namespace Ovrel::Service
