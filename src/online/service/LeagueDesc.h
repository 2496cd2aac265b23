#pragma once

#include "online/service/Ids.h"
#include "online/service/Ranking.h"

namespace Ovrel::Service {

enum class LeagueAdvancement : uint8_t {
    Fixed = 0,     ///< Whoever has AdvanceValue medals moves up.
    Relative = 1,  ///< The best AdvanceValue percent move up.
};

/// The rules of one league, and who moves up or down at the end of its season.
struct LeagueDesc {
    /// A smaller table moves nobody by position.
    static constexpr int MINUSERINLEAGUE = 30;

    /// A row of the caller's; T is carried through untouched.
    template <class T>
    class IUser {
    public:
        virtual ~IUser() = default;
        virtual int Medals() const = 0;
        virtual int Power() const = 0;
        virtual int Order() const = 0;
        virtual void SetOrder(int order) = 0;
        virtual const T& Data() const = 0;
    };

    /// Those who play their next season in one league.
    template <class T>
    class LeagueSection : public Group<IUser<T>> {
    public:
        explicit LeagueSection(LeagueId league) : m_League(league) {}
        LeagueId League() const { return m_League; }

    private:
        LeagueId m_League;
    };

    template <class T>
    struct UserMedalComparer {
        bool operator()(const IUser<T>& a, const IUser<T>& b) const
        {
            return std::pair(a.Medals(), a.Power()) > std::pair(b.Medals(), b.Power());
        }
    };

    LeagueId Id = LeagueId::None;
    int DurationDays = 0;
    LeagueAdvancement Advancement = LeagueAdvancement::Fixed;
    int AdvanceValue = 0;
    int DemotePercent = 0;  ///< -1 where nobody is demoted by position.
    int BattleCashReward = 0;
    int SquadPointReward = 0;
    int FirstPlaceCashReward = 0;

    /// Null for a number that is no league.
    static const LeagueDesc* GetDesc(LeagueId id);

    /// Ranks the users and returns those who go up, stay and go down, leaving out an empty section.
    /// Throws std::out_of_range for a number that is no league.
    template <class T>
    static std::vector<LeagueSection<T>> CalcLeagueAdvancement(Table<IUser<T>>& users, LeagueId currentLeague)
    {
        const LeagueDesc& league = Require(currentLeague);
        Rank(users, UserMedalComparer<T>());

        std::vector<LeagueSection<T>> sections;
        for (const Move move : {Move::Up, Move::Stay, Move::Down}) {
            LeagueSection<T> section(league.After(move));
            for (int position = 0; const auto& user : users) {
                if (league.MoveOf(position++, int(users.size()), user->Medals()) == move)
                    section.Add(user);
            }
            if (section.Count() > 0)
                sections.push_back(std::move(section));
        }
        return sections;
    }

private:
    enum class Move : int8_t { Down = -1, Stay = 0, Up = 1 };

    static const LeagueDesc& Require(LeagueId id);
    LeagueId After(Move move) const;
    /// `position` counts from 0.
    Move MoveOf(int position, int userCount, int medals) const;
};

}  // namespace Ovrel::Service
