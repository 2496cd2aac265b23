/*
 * Derives ranks from experience and splits a season's final table into runs of places that fare
 * alike. SplitSquads and SplitMembers see only counts, not rows; Deal then hands the ranked rows
 * out run by run without checking for the table's end. The run lengths must therefore add up to
 * the count that was passed in.
 */
#include "online/service/DivisionDesc.h"

#include "online/service/LinearCurve.h"

namespace Ovrel::Service {

namespace {

// clang-format off
constexpr DivisionDesc Divisions[] = {
    // division, days, advance, relegate, reward
    {DivisionId::None,      1, 10, 10,  100},
    {DivisionId::Division8, 1, 10, 10,  416},
    {DivisionId::Division7, 2, 10, 10,  831},
    {DivisionId::Division6, 3, 10, 10, 1661},
    {DivisionId::Division5, 4, 10, 10, 2492},
    {DivisionId::Division4, 5, 10, 10, 3323},
    {DivisionId::Division3, 6, 10, 10, 4153},
    {DivisionId::Division2, 7, 10, 10, 4984},
    {DivisionId::Division1, 8, 10, 10, 6645},
};

constexpr std::array MaxMemberByRank = {
     8,  8, 12, 12, 16, 16, 18, 18, 20, 20, 22, 22, 24, 24, 26, 26, 28, 28, 30, 30, 32, 32, 34, 34, 36,
    36, 38, 38, 40, 40, 42, 42, 44, 44, 46, 46, 48, 48, 50, 50, 52, 52, 54, 54, 56, 56, 58, 58, 60, 60,
};
// clang-format on

constexpr int HighestRank = MaxMemberByRank.size();
constexpr float BestMembersShare = 0.125f;

const LinearCurve& XpFormula()
{
    static const LinearCurve formula = [] {
        LinearCurve curve;
        curve.Levels = {{1, 1e4f, 0},         {3, 2e4f, 0},         {5, 3.5e4f, 1.5e4f},  {10, 1.2e5f, 5e4f},
                        {15, 5.5e5f, 1.2e5f}, {20, 1.1e6f, 3.6e5f}, {25, 2.1e6f, 8.8e5f}, {30, 5.5e6f, 1.4e6f},
                        {35, 1e7f, 3.1e6f},   {40, 2.2e7f, 5.1e6f}, {45, 5e7f, 6e6f},     {50, 9e7f, 2e7f},
                        {60, 1.7e8f, 3e7f},   {70, 4.4e8f, 7e7f},   {80, 8.7e8f, 3e9f},   {100, 5e9f, 6e12f},
                        {500, 2e10f, 1e20f}};
        return curve;
    }();
    return formula;
}

// None can rise to Division8, but Division8 never falls to None, because the lower limit is None
// only for None itself. Division1 has nothing above it and stays.
DivisionId Neighbour(DivisionId id, int step)
{
    const DivisionId lowest = std::min(id, DivisionId::Division8);
    return DivisionId(std::clamp(int(id) + step, int(lowest), int(DivisionId::Division1)));
}

/// Ends the last run, unless it is still empty: then that one takes the reward.
template <class Outcome>
void ChangeReward(std::vector<DivisionDesc::Run<Outcome>>& runs, const Outcome& outcome)
{
    // Two changes can fall on one place: with 40 squads, position 4 both ends the advancing places
    // and halves the reward. The run opened by the first change is still empty then and is reused.
    if (runs.back().Length > 0)
        runs.push_back({outcome});
    else
        runs.back().Reward = outcome.Reward;
}

/// Ends the last run, and drops it if it is still empty.
template <class Outcome>
void BeginRun(std::vector<DivisionDesc::Run<Outcome>>& runs, const Outcome& outcome)
{
    if (runs.back().Length == 0)
        runs.pop_back();
    runs.push_back({outcome});
}

}  // namespace

// The number is the index of the row, so the table has to keep the order of DivisionId.
const DivisionDesc* DivisionDesc::GetDesc(DivisionId id)
{
    return size_t(id) < std::size(Divisions) ? &Divisions[size_t(id)] : nullptr;
}

// Level 0, without experience, is rank 1. From 1 to 9999 the rank is 2, and 10000, the end of
// level 1, already gives rank 3.
int DivisionDesc::GetRank(int64_t xp)
{
    return XpFormula().LevelOfValue(double(xp)) + 1;
}

int DivisionDesc::GetRank(int64_t xp, float& percent)
{
    return XpFormula().LevelOfValue(double(xp), percent) + 1;
}

// The total at which the rank ends: 10000 for rank 2. From rank 102 on it no longer fits 64 bits,
// and Truncate gives the smallest int64_t.
int64_t DivisionDesc::GetXP(int rank)
{
    return Truncate<int64_t>(XpFormula().MaxValueOfLevel(std::max(rank, 1) - 1));
}

int DivisionDesc::GetMaxMember(int32_t rank)
{
    return MaxMemberByRank[std::clamp(rank, 1, HighestRank) - 1];
}

// The search needs limits that never fall. For 8 members the first larger limit is 12 at index 2,
// hence rank 3.
int DivisionDesc::GetNextRankToIncreaseMembers(int members)
{
    return std::min(HighestRank, int(std::ranges::upper_bound(MaxMemberByRank, members) - MaxMemberByRank.begin()) + 1);
}

auto DivisionDesc::SplitSquads(int squadCount, DivisionId id) -> std::vector<Run<SquadOutcome>>
{
    const DivisionDesc* division = GetDesc(id);
    if (!division)
        throw std::out_of_range(fmt::format("{} is no division.", int(id)));

    // In the default rounding mode a half goes to the even number: 2.5 squads become 2.
    const auto share = [&](int percent) { return int(std::nearbyint(PercentOf(percent, squadCount))); };
    const bool isContest = squadCount >= MinSquadInDivision;
    // No position equals -1, so a small table keeps a single division throughout.
    const int firstToStay = isContest ? share(division->AdvancePercent) : -1;
    const int firstToGoDown = isContest ? squadCount - share(division->RelegatePercent) : -1;
    // The upper half is paid, and a lone squad as well.
    const int firstUnpaid = std::max(1, squadCount / 2);

    SquadOutcome outcome{isContest ? Neighbour(id, +1) : id, division->Reward};
    std::vector<Run<SquadOutcome>> runs{{outcome}};
    // Once the reward has run out, only relegation begins another group.
    const auto pay = [&](int reward) {
        if (std::exchange(outcome.Reward, reward) > 0)
            ChangeReward(runs, outcome);
    };

    // Twenty squads in Division5: 1 and 1 advance with 2492 and 1246; 2, 4 and 2 stay with 1246,
    // 623 and 311; 8 stay unpaid; 2 go down to Division6.
    auto bound = GroupBounds.begin();
    for (int position = 0; position < squadCount; ++position) {
        if (position == firstUnpaid)
            pay(0);
        if (position == firstToGoDown) {
            outcome = {Neighbour(id, -1), 0};
            BeginRun(runs, outcome);
        } else if (position == firstToStay) {
            outcome.Division = id;
            pay(outcome.Reward);
        }
        if (position >= *bound) {
            pay(outcome.Reward / 2);
            ++bound;
        }
        ++runs.back().Length;
    }
    return runs;
}

// With a total of 1000, 12 members and 7 scorers, place 1 gets 125, places 2 to 5 get 63, 6 and 7
// get 32, and the rest get 0.
auto DivisionDesc::SplitMembers(int memberCount, int scorerCount, int totalReward) -> std::vector<Run<MemberOutcome>>
{
    int reward = std::max(0, int(std::ceil(float(totalReward) * BestMembersShare)));
    auto bound = RewardBounds.begin();
    std::vector<Run<MemberOutcome>> runs{{{reward, *bound, *bound}}};

    for (int place = 1; place <= memberCount; ++place) {
        if (reward > 0 && place > scorerCount) {
            reward = 0;
            ChangeReward(runs, MemberOutcome{reward, place, memberCount});
        } else if (reward > 0 && place > *bound) {
            // Rounding up keeps a positive reward at 1 or more, so only the end of the scorers
            // brings it to 0.
            reward = int(std::ceil(float(reward) * 0.5f));
            BeginRun(runs, MemberOutcome{reward, bound[0] + 1, bound[1]});
            ++bound;
        }
        ++runs.back().Length;
    }
    // The bound of the last run may lie past the table, even at INT32_MAX.
    runs.back().EndPosition = memberCount;
    return runs;
}

}  // namespace Ovrel::Service
