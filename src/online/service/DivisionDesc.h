#pragma once

#include "online/service/Ids.h"
#include "online/service/Ranking.h"

namespace Ovrel::Service {

/// The rules of one division, of a squad's rank, and of who gets what at the end of a season.
struct DivisionDesc {
    /// With fewer, nobody changes division.
    static constexpr int MinSquadInDivision = 15;
    static constexpr int MinSquadNameLength = 4;
    static constexpr int MaxSquadNameLength = 15;
    static constexpr int MaxSquadMessageLength = 100;

    /// The last places of the squads, and of a squad's members, before the reward is halved again.
    static constexpr std::array GroupBounds = {1, 4, 8, 13, 19, 26, 40, INT32_MAX};
    static constexpr std::array RewardBounds = {1, 5, 10, 19, 29, 40, INT32_MAX};

    /// Rows of the caller's; T is carried through untouched.
    template <class T>
    class ISquad {
    public:
        virtual ~ISquad() = default;
        virtual int Points() const = 0;
        virtual int Medals() const = 0;
        virtual int TotalMedals() const = 0;
        virtual const T& Data() const = 0;
        virtual int Order() const = 0;
        virtual void SetOrder(int order) = 0;
    };

    template <class T>
    class ISquadUser {
    public:
        virtual ~ISquadUser() = default;
        virtual int Points() const = 0;
        virtual int Power() const = 0;
        virtual int Order() const = 0;
        virtual void SetOrder(int order) = 0;
        virtual const T& Data() const = 0;
    };

    struct SquadOutcome {
        DivisionId Division{};  ///< For the next season.
        int Reward = 0;
    };
    template <class T>
    struct SquadGroup : SquadOutcome, Group<ISquad<T>> {};

    struct MemberOutcome {
        int Reward = 0;
        int StartPosition = 0;
        int EndPosition = 0;
    };
    template <class T>
    struct SquadRewardGroup : MemberOutcome, Group<ISquadUser<T>> {};

    template <class T>
    struct SquadComparer {
        bool operator()(const ISquad<T>& a, const ISquad<T>& b) const
        {
            return std::tuple(a.Points(), a.Medals(), a.TotalMedals()) >
                   std::tuple(b.Points(), b.Medals(), b.TotalMedals());
        }
    };

    template <class T>
    struct SquadUserComparer {
        bool operator()(const ISquadUser<T>& a, const ISquadUser<T>& b) const
        {
            return std::pair(a.Points(), a.Power()) > std::pair(b.Points(), b.Power());
        }
    };

    DivisionId Id = DivisionId::None;
    int DurationDays = 0;
    int AdvancePercent = 0;
    int RelegatePercent = 0;
    int Reward = 0;

    /// Null for a number that is no division.
    static const DivisionDesc* GetDesc(DivisionId id);

    /// From 1.
    static int GetRank(int64_t xp);
    static int GetRank(int64_t xp, float& percent);
    static int64_t GetXP(int rank);

    // A 32-bit argument is a rank, a 64-bit one experience.
    static int GetMaxMember(int32_t rank);
    static int GetMaxMember(int64_t xp) { return GetMaxMember(GetRank(xp)); }
    static bool IsFull(int32_t rank, int members) { return members >= GetMaxMember(rank); }
    static bool IsFull(int64_t xp, int members) { return members >= GetMaxMember(xp); }
    /// The highest rank when none has room for more.
    static int GetNextRankToIncreaseMembers(int members);

    /// Ranks the squads and groups them, best first. Throws std::out_of_range for a number that is no division.
    template <class T>
    static std::vector<SquadGroup<T>> CalcSquadAdvancement(Table<ISquad<T>>& squads, DivisionId id)
    {
        const auto runs = SplitSquads(int(squads.size()), id);
        Rank(squads, SquadComparer<T>());
        return Deal<SquadGroup<T>>(squads, runs);
    }

    /// Ranks a squad's members and groups them by their share of the reward, best first.
    template <class T>
    static std::vector<SquadRewardGroup<T>> CalcSquadUserReward(Table<ISquadUser<T>>& users, int totalReward)
    {
        Rank(users, SquadUserComparer<T>());
        const auto scorers = std::ranges::count_if(users, [](const auto& user) { return user->Points() > 0; });
        return Deal<SquadRewardGroup<T>>(users, SplitMembers(int(users.size()), int(scorers), totalReward));
    }

    /// So many rows in succession that fare alike.
    template <class Outcome>
    struct Run : Outcome {
        int Length = 0;
    };

private:
    static std::vector<Run<SquadOutcome>> SplitSquads(int squadCount, DivisionId id);
    static std::vector<Run<MemberOutcome>> SplitMembers(int memberCount, int scorerCount, int totalReward);

    template <class Result, class Item, class Outcome>
    static std::vector<Result> Deal(const Table<Item>& table, const std::vector<Run<Outcome>>& runs)
    {
        std::vector<Result> groups;
        auto row = table.begin();
        for (const Run<Outcome>& run : runs) {
            groups.push_back({run, {}});
            for (int i = 0; i < run.Length; ++i)
                groups.back().Add(*row++);
        }
        return groups;
    }
};

}  // namespace Ovrel::Service
