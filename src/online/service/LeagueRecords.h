/*
 * Declares the records for league tables, the search for an opponent and rewards. Each is plain
 * data that starts out zero or empty and lists its members through Fields; LeagueData and
 * RewardData contain other records.
 */
#pragma once

#include "online/service/Ids.h"
#include "online/service/Record.h"

namespace Ovrel::Service {

struct LeagueUserData : Record {
    std::string UserId;
    Bytes Data;
    int32_t Medals = 0;
    int32_t AllTimeMedals = 0;
    // The member bears the name of its type, so the type has to be qualified.
    Service::LeagueId LeagueId{};
    bool IsOnline = false;

    void Fields(FieldList field) override;
};

/// One league with its table.
struct LeagueData : Record {
    LeagueId Id{};
    int64_t EndTime = 0;
    bool IsEnable = false;
    std::vector<LeagueUserData> Users;

    void Fields(FieldList field) override;
};

struct FindOpponentData : Record {
    std::string UserId;
    Service::LeagueId LeagueId{};
    int32_t Power = 0;
    int64_t XP = 0;

    void Fields(FieldList field) override;
};

struct OpponentData : Record {
    Bytes Data;
    std::string UserId;

    void Fields(FieldList field) override;
};

// Place and Reward stay 0 until they are filled in, and League stays None.
struct LeagueRewardData : Record {
    LeagueId League{};
    int32_t Place = 0;
    int32_t Reward = 0;
    bool Taked = false;

    void Fields(FieldList field) override;
};

// Keeps the division before and after the season, and the player's own reward apart from the
// squad's.
struct DivisionRewardData : Record {
    DivisionId NewDivision{};
    DivisionId PreDivision{};
    int32_t SquadPlace = 0;
    int32_t UserReward = 0;
    int32_t SquadReward = 0;
    int32_t UserPoints = 0;
    std::string SquadId;
    std::string SquadName;
    int32_t SquadIcon = 0;
    bool Taked = false;

    void Fields(FieldList field) override;
};

struct InviteFriendRewardData : Record {
    int32_t Count = 0;
    bool Taked = false;

    void Fields(FieldList field) override;
};

/// All that waits for a player to claim it.
struct RewardData : Record {
    LeagueRewardData League;
    DivisionRewardData Division;
    InviteFriendRewardData InviteFriend;

    void Fields(FieldList field) override;
};

}  // namespace Ovrel::Service
